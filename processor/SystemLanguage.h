#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Asks the operating system for the user's language code ("es", "en", "fr" ...): the current
// locale's language on macOS, the POSIX locale environment elsewhere.
using SystemLanguageSource = std::function<juce::String()>;

// The language code of the user's locale, or an empty string when none is set.
juce::String systemLanguageCode();
