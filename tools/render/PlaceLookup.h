#pragma once

#include "catalogue/PlaceTable.h"

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

// Lower-case ASCII words of a name joined by single spaces: accents dropped, apostrophes removed,
// any other symbol a word break ("Audífonos del de al lado" gives "audifonos del de al lado").
inline juce::String foldPlaceName(const juce::String& name)
{
    // Base letters of U+00C0..U+00FF; a blank for the two that are not letters (× and ÷).
    static constexpr const char* latin1Letters = "aaaaaaaceeeeiiiidnooooo ouuuuyts"
                                                 "aaaaaaaceeeeiiiidnooooo ouuuuyty";
    std::string folded;
    bool wordBreak = false;
    for (auto cursor = name.getCharPointer(); ! cursor.isEmpty();)
    {
        const juce::juce_wchar c = cursor.getAndAdvance();
        if (c == '\'' || c == 0x2019)
            continue;

        char letter = ' ';
        if (c < 128 && juce::CharacterFunctions::isLetterOrDigit(c))
            letter = static_cast<char>(juce::CharacterFunctions::toLowerCase(c));
        else if (c >= 0xC0 && c <= 0xFF)
            letter = latin1Letters[c - 0xC0];

        if (letter == ' ')
        {
            wordBreak = true;
            continue;
        }
        if (wordBreak && ! folded.empty())
            folded += ' ';
        wordBreak = false;
        folded += letter;
    }
    return juce::String(folded);
}

// File name, without extension, of the render of place index (0..99): "10-through-the-wall".
inline juce::String placeFileStem(int index)
{
    const auto& entry = placeTable()[static_cast<std::size_t>(index)];
    return juce::String(index).paddedLeft('0', 2) + "-"
         + foldPlaceName(juce::String::fromUTF8(entry.nameEn)).replaceCharacter(' ', '-');
}

// Result of looking a place up: its index, or -1 with the places the text could mean.
struct PlaceMatch
{
    int index = -1;
    std::vector<int> candidates;
};

// Finds the place that typed text names: an index ("10"), a whole Spanish or English name, or a
// run of whole words that occurs in exactly one place's names ("traves de la pared"), ignoring
// case and accents.
inline PlaceMatch findPlace(const juce::String& text)
{
    const auto trimmed = text.trim();
    if (trimmed.isNotEmpty() && trimmed.length() <= 2 && trimmed.containsOnly("0123456789"))
        return { trimmed.getIntValue(), {} };

    const auto wanted = foldPlaceName(text);
    if (wanted.isEmpty())
        return {};

    const auto& table = placeTable();
    std::vector<int> partial;
    for (int index = 0; index < kNumPlaces; ++index)
    {
        const auto& entry = table[static_cast<std::size_t>(index)];
        for (const char* name : { entry.nameEs, entry.nameEn })
        {
            const auto folded = foldPlaceName(juce::String::fromUTF8(name));
            if (folded == wanted)
                return { index, {} };
            const bool containsWords = (" " + folded + " ").contains(" " + wanted + " ");
            if (containsWords && (partial.empty() || partial.back() != index))
                partial.push_back(index);
        }
    }
    if (partial.size() == 1)
        return { partial.front(), {} };
    return { -1, partial };
}
