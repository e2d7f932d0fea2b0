#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// The language every painter of the editor draws in: 0 Spanish, anything else English. The Ui
// copies the processor's language here, so the whole editor switches on the same frame.
extern int uiLanguage;

// The typeface every text of the editor asks for, and its style names by weight.
inline constexpr const char* kUiFontFamily = "Avenir Next";
inline constexpr std::array<const char*, 4> kUiFontStyles { "Ultra Light", "Regular", "Medium", "Demi Bold" };

// The editor's one font: "Avenir Next" in weight 0 (Ultra Light), 1 (Regular), 2 (Medium) or
// 3 (Demi Bold), other weights clamped; height in editor units, kerning as a fraction of the height.
juce::Font uiFont(int weight, float height, float kerning);

// The English text of a Spanish label while uiLanguage is English; the label itself in Spanish or
// when it has no translation.
juce::String tr(const juce::String& spanish);

// The one of a Spanish/English pair of UTF-8 names that uiLanguage selects.
juce::String inUiLanguage(const char* spanish, const char* english);

// text in capitals, accented Latin letters included (á → Á, ñ → Ñ) whatever the C library's locale.
juce::String upperCase(const juce::String& text);
