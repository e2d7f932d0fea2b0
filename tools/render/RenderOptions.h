#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

// Process exit status: success, a file that cannot be read or written, a usage error.
enum class ExitCode
{
    ok = 0,
    fileError = 1,
    usageError = 2,
};

// What the command line asks for.
enum class RenderMode
{
    renderFile,
    renderIntoFolder,
    renderDemo,
    renderAll,
    measureLoudness,
    plotResponses,
    listPlaces,
    showHelp,
};

// Sample format of written files: 24-bit WAV, 32-bit float WAV, or the input file's own format.
enum class OutputFormat
{
    wav24,
    wav32f,
    same,
};

// One `--ID VALUE` option: a parameter id and its value in plain units.
struct ParameterSetting
{
    juce::String id;
    float value = 0.0f;
};

// Everything the command line decides, with paths already resolved against the working folder.
struct RenderOptions
{
    RenderMode mode = RenderMode::renderFile;
    std::optional<juce::File> input;  // absent: the demo clip
    std::vector<juce::File> inputs;   // renderIntoFolder: the files to render, each into its own
    juce::File output;                // the output file, or the folder of `--all`, `--plot` or several inputs
    std::optional<int> place;         // absent: the saved state's place, or the default
    std::vector<ParameterSetting> parameters;
    std::optional<juce::File> stateFile;
    int blockSize = 512;
    OutputFormat format = OutputFormat::wav24;
    bool csv = false;                    // `--loudness`: comma-separated rows instead of the table
    std::optional<double> noiseSeconds;  // absent: each measurement's own length of noise
    std::optional<int> jobs;             // worker threads; absent: one per hardware thread
};
