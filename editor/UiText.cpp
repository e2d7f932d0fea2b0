/*
 * Supplies the editor's font and its texts in the language uiLanguage selects. A Spanish label is
 * its own key: tr hands it back in Spanish and otherwise looks it up in one fixed table, while
 * inUiLanguage picks from a pair its caller brings. Both read uiLanguage at the moment of the
 * call, so a string kept from earlier does not follow a language change.
 */
#include "editor/UiText.h"

#include <algorithm>
#include <map>

int uiLanguage = 0;

namespace
{
// The table is built on the first lookup and then shared by reference. Lookups are exact, accents
// and case included, so a label must be spelt as here to be translated.
const std::map<juce::String, juce::String>& englishLabels()
{
    static const std::map<juce::String, juce::String> labels = [] {
        const std::pair<const char*, const char*> pairs[] {
            { "ESTUDIO", "STUDIO" },
            { "LUGARES", "PLACES" },
            { "AVANZADO", "ADVANCED" },
            { "RESTABLECER", "RESET" },
            { "LISTO", "DONE" },
            { "ESPACIO", "SPACE" },
            { "PARED", "WALL" },
            { "BOCINA", "SPEAKER" },
            { "DETALLES", "DETAILS" },
            { "AMBIENTE", "AMBIENCE" },
            { "TAMAÑO", "SIZE" },
            { "DISTANCIA", "DISTANCE" },
            { "ANCHO", "WIDTH" },
            { "BRILLO", "BRIGHTNESS" },
            { "GRAVES", "BASS" },
            { "FUGA", "LEAK" },
            { "CORTE GRAVE", "LOW CUT" },
            { "PRESENCIA", "PRESENCE" },
            { "DISTORSIÓN", "DRIVE" },
            { "COMPRESIÓN", "COMPRESSION" },
            { "TRAQUETEO", "RATTLE" },
            { "RUIDO", "NOISE" },
            { "SALIDA", "OUTPUT" },
        };
        std::map<juce::String, juce::String> map;
        for (const auto& [spanish, english] : pairs)
            map.emplace(juce::String::fromUTF8(spanish), juce::String::fromUTF8(english));
        return map;
    }();
    return labels;
}
} // namespace

juce::Font uiFont(int weight, float height, float kerning)
{
    // The clamp comes before the cast, which would turn a negative weight into a huge index: -1
    // gives 0 and 7 gives 3.
    const auto style = kUiFontStyles[static_cast<size_t>(std::clamp(weight, 0, 3))];
    juce::Font font(juce::FontOptions(kUiFontFamily, style, height));
    font.setExtraKerningFactor(kerning);
    return font;
}

juce::String tr(const juce::String& spanish)
{
    if (uiLanguage == 0)
        return spanish;
    const auto& labels = englishLabels();
    const auto found = labels.find(spanish);
    return found != labels.end() ? found->second : spanish;
}

juce::String inUiLanguage(const char* spanish, const char* english)
{
    return juce::String::fromUTF8(uiLanguage == 0 ? spanish : english);
}

juce::String upperCase(const juce::String& text)
{
    // towupper, which JUCE's toUpperCase uses, leaves accented letters alone in the "C" locale that
    // hosts usually run in; the Latin-1 lower-case letters sit exactly 0x20 above their capitals.
    juce::String upper;
    upper.preallocateBytes(text.getNumBytesAsUTF8() + 1);
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        // á (0xe1) becomes Á (0xc1). 0xf7 is the division sign, not a letter, and ÿ (0xff) is left
        // to toUpperCase because its capital lies outside Latin-1.
        const auto isLatin1Lower = c >= 0xe0 && c <= 0xfe && c != 0xf7;
        upper += juce::String::charToString(isLatin1Lower ? c - 0x20 : juce::CharacterFunctions::toUpperCase(c));
    }
    return upper;
}
