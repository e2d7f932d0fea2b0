#pragma once

#include <juce_core/juce_core.h>

#include <iostream>

// Prints "orbela-host: message" on stderr.
inline void printHostMessage(const juce::String& message)
{
    std::cerr << "orbela-host: " << message << std::endl;
}
