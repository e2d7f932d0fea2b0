#pragma once

#include "tools/host/HostedParameters.h"
#include "tools/host/PluginFormatKind.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

// Process exit status: success, a file or plug-in that cannot be used, a usage error.
enum class HostExitCode
{
    ok = 0,
    failure = 1,
    usageError = 2,
};

// The subcommand the command line asks for.
enum class HostCommand
{
    process,
    instances,
    compare,
    editor,
    showHelp,
};

// What compare times the plug-in against: JUCE's own reverb, or an installed LV2 plug-in.
struct CompareReference
{
    juce::String lv2Uri;  // empty: JUCE's reverb
};

// A window size in pixels.
struct WindowSize
{
    int width = 0;
    int height = 0;
};

// Everything the command line decides, with paths resolved against the working folder.
struct HostOptions
{
    HostCommand command = HostCommand::showHelp;
    PluginFormatKind format = PluginFormatKind::vst3;
    juce::File bundle;
    juce::File input;   // process, compare
    juce::File output;  // process
    int instanceCount = 0;   // instances
    double seconds = 0.0;    // instances: seconds of audio per instance
    int rounds = 7;          // compare
    std::optional<double> synthesisedSeconds;  // compare: music-like input of this length instead of a file
    std::vector<CompareReference> references;  // compare: what to time the plug-in against; none: JUCE's reverb
    std::vector<float> places;                 // compare: one instance of the plug-in per place; none: one
    int blockSize = 512;
    std::optional<double> tailSeconds;  // absent: the tail the plug-in reports
    std::optional<juce::File> stateToLoad;
    std::optional<juce::File> stateToSave;
    std::vector<PlainSetting> parameters;  // in command-line order
    std::optional<WindowSize> windowSize;        // editor: the window's size once it shows
    int reopenCount = 0;                         // editor: closings and reopenings once it shows
    double automationSeconds = 0.0;              // editor: automation from another thread once it shows
    std::optional<double> quitAfterSeconds;      // editor
    std::optional<juce::File> musicToPlay;       // editor: looped in place of the music-like signal
};

// The outcome of parsing: the options, or why the command line cannot be used (error not empty).
struct ParsedHostCommandLine
{
    HostOptions options;
    juce::String error;
};

// Parses the arguments that follow the program name. Parameter ids are not checked here: only the
// loaded plug-in knows them.
ParsedHostCommandLine parseHostCommandLine(const juce::StringArray& arguments);

// The text that `--help` prints.
juce::String hostHelpText();
