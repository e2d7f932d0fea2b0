/*
 * Answers font requests for kUiFontFamily with embedded typefaces when the system has no such
 * family. The constructor looks for the family once, builds the four weights and then installs
 * itself as the default look-and-feel; the destructor takes itself out again. Both end by clearing
 * the typeface cache, since a cached font would be used without a new lookup.
 */
#include "editor/EditorLookAndFeel.h"

#include "editor/UiText.h"

#include "EmbeddedFonts.h"

namespace
{
juce::Typeface::Ptr embedded(const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor(data, static_cast<size_t>(size));
}
} // namespace

EditorLookAndFeel::EditorLookAndFeel()
    : avenirInstalled(juce::Font::findAllTypefaceNames().contains(kUiFontFamily)),
      manrope { embedded(EmbeddedFonts::ManropeExtraLight_ttf, EmbeddedFonts::ManropeExtraLight_ttfSize),
                embedded(EmbeddedFonts::ManropeRegular_ttf, EmbeddedFonts::ManropeRegular_ttfSize),
                embedded(EmbeddedFonts::ManropeMedium_ttf, EmbeddedFonts::ManropeMedium_ttfSize),
                embedded(EmbeddedFonts::ManropeSemiBold_ttf, EmbeddedFonts::ManropeSemiBold_ttfSize) }
{
    juce::LookAndFeel::setDefaultLookAndFeel(this);
    // Fonts resolved before this look-and-feel took over would keep JUCE's own substitute.
    juce::Typeface::clearTypefaceCache();
}

EditorLookAndFeel::~EditorLookAndFeel()
{
    // Another look-and-feel may have become the default since, and that one must stay.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == this)
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    juce::Typeface::clearTypefaceCache();
}

juce::Typeface::Ptr EditorLookAndFeel::getTypefaceForFont(const juce::Font& font)
{
    // The loop index links both arrays, so they must keep the same order of weights. A style that
    // matches none falls through to JUCE.
    if (! avenirInstalled && font.getTypefaceName() == kUiFontFamily)
        for (size_t weight = 0; weight < kUiFontStyles.size(); ++weight)
            if (font.getTypefaceStyle() == kUiFontStyles[weight])
                return manrope[weight];
    return LookAndFeel_V4::getTypefaceForFont(font);
}
