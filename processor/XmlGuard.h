#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

// Saved states and the settings file come from outside. JUCE's XML parser recurses once per nested
// element, so a hostile text nested deeply enough would overflow the stack; such a text is refused
// before it reaches the parser. Our own documents nest two levels deep.
inline constexpr int kMaxXmlNesting = 32;

// True when the element nesting of the UTF-8 text never goes deeper than kMaxXmlNesting.
bool hasShallowXmlNesting(std::string_view utf8);

// Parses the UTF-8 text as XML when its nesting is shallow; null when it is deep or does not parse.
std::unique_ptr<juce::XmlElement> parseGuardedXml(std::string_view utf8);
