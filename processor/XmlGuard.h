#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

// Saved states and the settings file come from outside. JUCE's XML parser recurses once per nested
// element, so a hostile text nested deeply enough would overflow the stack; such a text is refused
// before it reaches the parser. Our own documents nest two levels deep.
inline constexpr int kMaxXmlNesting = 32;

// True when the text, up to its first NUL, is well-formed UTF-8 (JUCE's parser reads past the
// end of a text with a broken sequence), its element nesting never goes deeper than
// kMaxXmlNesting, no processing instruction follows the leading declaration (one inside an
// element can send JUCE's parser into an endless loop), every '&' starts a well-formed
// reference (JUCE's parser reads past the end of a broken one) and no document type is declared
// (JUCE expands its entities without bound).
bool isSafeXmlText(std::string_view utf8);

// Parses the text as XML when it is safe to; null when it is not or does not parse.
std::unique_ptr<juce::XmlElement> parseGuardedXml(std::string_view utf8);
