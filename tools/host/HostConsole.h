#pragma once

#include <juce_core/juce_core.h>

#include <iostream>

// Prints "orbela-host: message" on stderr.
inline void printHostMessage(const juce::String& message)
{
    std::cerr << "orbela-host: " << message << std::endl;
}

// Prints one line of a command's output on stdout at once, for a program reading it as it comes.
inline void printHostLine(const juce::String& line)
{
    std::cout << line << std::endl;
}
