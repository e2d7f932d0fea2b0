#pragma once

#include <juce_core/juce_core.h>

#include <iostream>

// Prints "orbela-render: message" on stderr.
inline void printError(const juce::String& message)
{
    std::cerr << "orbela-render: " << message << std::endl;
}

// Prints "orbela-render: warning: message" on stderr.
inline void printWarning(const juce::String& message)
{
    printError("warning: " + message);
}
