/*
 * Sends each printed line to its stream or, while a HoldOutput lives on the calling thread, into
 * that holder's HeldOutput, whose release() writes the lines out later.
 */
#include "tools/render/Console.h"

#include <iostream>

namespace
{
thread_local HeldOutput* heldOnThisThread = nullptr;

void print(Stream stream, const juce::String& line)
{
    if (heldOnThisThread != nullptr)
        heldOnThisThread->add(stream, line);
    else
        (stream == Stream::out ? std::cout : std::cerr) << line << std::endl;
}
} // namespace

void HeldOutput::add(Stream stream, const juce::String& line)
{
    lines.emplace_back(stream, line);
}

void HeldOutput::release()
{
    for (const auto& [stream, line] : lines)
        (stream == Stream::out ? std::cout : std::cerr) << line << std::endl;
    lines.clear();
}

HoldOutput::HoldOutput(HeldOutput& held) : previous(heldOnThisThread)
{
    heldOnThisThread = &held;
}

HoldOutput::~HoldOutput()
{
    // Restoring the earlier target instead of null lets holders nest: when an inner one ends,
    // lines go to the outer again.
    heldOnThisThread = previous;
}

void printLine(const juce::String& line)
{
    print(Stream::out, line);
}

void printError(const juce::String& message)
{
    print(Stream::err, "orbela-render: " + message);
}

void printWarning(const juce::String& message)
{
    printError("warning: " + message);
}
