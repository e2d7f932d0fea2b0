#include "processor/SystemLanguage.h"

#if JUCE_MAC
 #include <CoreFoundation/CoreFoundation.h>
#endif

#include <cstdlib>

#if JUCE_MAC
juce::String systemLanguageCode()
{
    const auto locale = CFLocaleCopyCurrent();
    const auto code = static_cast<CFStringRef>(CFLocaleGetValue(locale, kCFLocaleLanguageCode));
    auto result = code != nullptr ? juce::String::fromCFString(code) : juce::String();
    CFRelease(locale);
    return result;
}
#else
juce::String systemLanguageCode()
{
    // gettext's precedence for message texts: LANGUAGE (a colon-separated list), then LC_ALL,
    // LC_MESSAGES and LANG. Values look like "es_MX.UTF-8" or "fr:en"; the code is what comes
    // before the region, the encoding and the modifier.
    for (const char* variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
    {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == 0)
            continue;
        const auto code = juce::String::fromUTF8(value).upToFirstOccurrenceOf(":", false, false)
                              .upToFirstOccurrenceOf("_", false, false)
                              .upToFirstOccurrenceOf(".", false, false)
                              .upToFirstOccurrenceOf("@", false, false);
        if (code.isNotEmpty())
            return code;
    }
    return {};
}
#endif
