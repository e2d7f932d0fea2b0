#pragma once

#include "tools/render/RenderOptions.h"

// The outcome of parsing: the options, or why the command line cannot be used (error not empty).
struct ParsedCommandLine
{
    RenderOptions options;
    juce::String error;
};

// Parses the arguments that follow the program name; relative paths resolve against the working
// folder. Places are resolved here, so an unknown place is a usage error.
ParsedCommandLine parseCommandLine(const juce::StringArray& arguments);

// The text that `--help` prints.
juce::String helpText();
