/*
 * Runs one offline render from options to exit code: it reads the input, opens an instance at the
 * input's sample rate, restores a state if one is given, applies the settings, renders with the
 * tail, writes the audio and, if asked, saves the state. The first step that fails ends the run
 * with nothing later attempted. The same instance goes through all the steps, so the state saved
 * at the end is the one it holds after processing.
 */
#include "tools/host/ProcessCommand.h"

#include "tools/host/AudioFileIo.h"
#include "tools/host/BlockProcessing.h"
#include "tools/host/HostConsole.h"
#include "tools/host/HostedInstance.h"
#include "tools/host/PluginLoader.h"
#include "tools/host/StateFiles.h"

#include <algorithm>

namespace
{
juce::String describeSpeed(double audioSeconds, double cpuSeconds)
{
    // The floor of one nanosecond keeps the division finite when the clock saw no CPU time. 10 s
    // of audio in 0.05 s gives 200x.
    const double speed = audioSeconds / std::max(cpuSeconds, 1.0e-9);
    return juce::String(audioSeconds, 2) + " s of audio in " + juce::String(cpuSeconds, 4)
         + " s of thread CPU time (" + juce::String(juce::roundToInt(speed)) + "x real time)";
}
} // namespace

HostExitCode runProcess(const HostOptions& options)
{
    AudioFileContents source;
    if (const auto read = readAudioFile(options.input, source); read.failed())
    {
        printHostMessage(read.getErrorMessage());
        return HostExitCode::failure;
    }

    // Declared before instance so that it is destroyed after it, as the loader has to outlive what
    // it makes.
    PluginLoader loader;
    auto instance = openHostedInstance(loader, options, source.sampleRate);
    if (instance == nullptr)
        return HostExitCode::failure;

    if (options.stateToLoad)
    {
        if (const auto loaded = readStateFile(*instance, *options.stateToLoad); loaded.failed())
        {
            printHostMessage(loaded.getErrorMessage());
            return HostExitCode::failure;
        }
    }
    // Comes after the state is loaded, so that settings given in the options win over the values
    // in the state file.
    if (const auto applied = applyPlainSettings(*instance, options.format, options.parameters); applied.failed())
    {
        printHostMessage(applied.getErrorMessage());
        return HostExitCode::usageError;
    }

    const auto rendered = renderWithTail(*instance, source.samples, source.sampleRate, options.blockSize,
                                         options.tailSeconds);
    if (! rendered)
    {
        printHostMessage("the plug-in refused a " + juce::String(source.samples.getNumChannels())
                         + "-channel layout");
        return HostExitCode::failure;
    }
    if (const auto written = writeFloatWav(options.output, rendered->audio, source.sampleRate); written.failed())
    {
        printHostMessage(written.getErrorMessage());
        return HostExitCode::failure;
    }
    if (options.stateToSave)
    {
        if (const auto saved = writeStateFile(*instance, *options.stateToSave); saved.failed())
        {
            printHostMessage(saved.getErrorMessage());
            return HostExitCode::failure;
        }
    }

    // Measured on the rendered audio rather than the input, so it matches what was written.
    const double seconds = rendered->audio.getNumSamples() / source.sampleRate;
    printHostMessage(nameOf(options.format) + " " + loader.description().name + ": "
                     + describeSpeed(seconds, rendered->cpuSeconds));
    return HostExitCode::ok;
}
