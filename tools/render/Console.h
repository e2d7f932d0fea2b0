#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

// The two streams a line can be printed on.
enum class Stream
{
    out,
    err,
};

// The lines one task prints while it runs on a worker thread, kept in the order they came so that
// they can be printed after those of the tasks before it.
class HeldOutput
{
public:
    // Keeps one line (without its newline) for stream.
    void add(Stream stream, const juce::String& line);

    // Prints the kept lines on stdout and stderr in the order they came, and forgets them.
    void release();

private:
    std::vector<std::pair<Stream, juce::String>> lines;
};

// While it lives, what this thread prints through the functions below goes into held instead.
class HoldOutput
{
public:
    explicit HoldOutput(HeldOutput& held);
    ~HoldOutput();

    HoldOutput(const HoldOutput&) = delete;
    HoldOutput& operator=(const HoldOutput&) = delete;

private:
    HeldOutput* previous;
};

// Prints a line on stdout.
void printLine(const juce::String& line);

// Prints "orbela-render: message" on stderr.
void printError(const juce::String& message);

// Prints "orbela-render: warning: message" on stderr.
void printWarning(const juce::String& message);
