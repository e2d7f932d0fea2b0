/*
 * Checks how typed text is resolved to a place and how a place's output file is named. Lookup has
 * three outcomes: one index, no match (-1 and no candidates), or an ambiguous match (-1 with the
 * candidates listed). The last two tests walk the whole place table, so a new or renamed place is
 * covered without a new case.
 */
#include "tools/render/PlaceLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
struct LookupCase
{
    const char* typed;
    int place;
};

TEST(RenderPlaceLookup, FindsPlacesByIndexOrNameIgnoringCaseAccentsAndSpacing)
{
    const LookupCase cases[] = {
        { "10", 10 },
        { "07", 7 },
        { "99", 99 },
        { "THROUGH THE WALL", 10 },
        { "A TRAVÉS DE LA PARED", 10 },
        { "a traves de la pared", 10 },
        { "traves de la pared", 10 },
        { "  through   the wall ", 10 },
        { "Audifonos del de al lado", 55 },
        { "house party at a friends", 5 },
        { "House party at a friend\xe2\x80\x99s", 5 },
        { "tin-can phone", 97 },
        { "70s studio tape", 78 },
        { "gramofono de 1920", 74 },
        // "Soñando" folds to a word run inside "Sonando en el carro"; the whole name wins.
        { "Soñando", 90 },
        { "sonando", 90 },
        { "sonando en el carro", 40 },
    };
    // The literals hold UTF-8 bytes, so they are decoded explicitly; accented names would
    // otherwise be misread before the lookup saw them.
    for (const auto& c : cases)
        EXPECT_EQ(findPlace(juce::String::fromUTF8(c.typed)).index, c.place) << c.typed;
}

TEST(RenderPlaceLookup, RejectsTextThatNamesNoSinglePlace)
{
    // "wall of sound" shares a word with "Through the wall", yet one common word is not enough to
    // offer a candidate.
    for (const char* typed : { "100", "-1", "", "   ", "atlantis", "wall of sound" })
    {
        const auto match = findPlace(juce::String::fromUTF8(typed));
        EXPECT_EQ(match.index, -1) << typed;
        EXPECT_TRUE(match.candidates.empty()) << typed;
    }

    // Several names contain this word, so no index is chosen and the candidates are returned,
    // place 70 (Old AM radio) among them.
    const auto radio = findPlace("radio");
    EXPECT_EQ(radio.index, -1);
    EXPECT_GE(radio.candidates.size(), 2u);
    EXPECT_NE(std::find(radio.candidates.begin(), radio.candidates.end(), 70), radio.candidates.end());
}

// Guards against a name that also occurs inside a longer one: typed in full, it must resolve to
// its own place and not come back as ambiguous.
TEST(RenderPlaceLookup, EveryNameFindsItsOwnPlace)
{
    const auto& table = placeTable();
    for (int index = 0; index < kNumPlaces; ++index)
    {
        const auto& entry = table[static_cast<std::size_t>(index)];
        EXPECT_EQ(findPlace(juce::String::fromUTF8(entry.nameEs)).index, index) << entry.nameEs;
        EXPECT_EQ(findPlace(juce::String::fromUTF8(entry.nameEn)).index, index) << entry.nameEn;
    }
}

TEST(RenderPlaceLookup, FileStemsAreIndexAndEnglishSlug)
{
    // The index is padded to two digits, and an apostrophe vanishes without leaving a hyphen:
    // "friend's" becomes "friends".
    EXPECT_EQ(placeFileStem(0), "00-middle-of-the-dance-floor");
    EXPECT_EQ(placeFileStem(5), "05-house-party-at-a-friends");
    EXPECT_EQ(placeFileStem(10), "10-through-the-wall");
    EXPECT_EQ(placeFileStem(68), "68-drive-thru-order-box");
    EXPECT_EQ(placeFileStem(74), "74-1920s-gramophone");

    std::set<juce::String> stems;
    for (int index = 0; index < kNumPlaces; ++index)
    {
        const auto stem = placeFileStem(index);
        EXPECT_TRUE(stem.containsOnly("0123456789abcdefghijklmnopqrstuvwxyz-")) << stem;
        EXPECT_FALSE(stem.contains("--") || stem.endsWith("-")) << stem;
        stems.insert(stem);
    }
    // A set drops duplicates, so a full count means no two places share a file name.
    EXPECT_EQ(stems.size(), static_cast<std::size_t>(kNumPlaces));
}
} // namespace
