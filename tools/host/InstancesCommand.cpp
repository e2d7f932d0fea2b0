/*
 * Measures a number of plug-in instances that exist side by side. Every instance is created, given
 * its settings and prepared before the first one processes anything, so a failure ends the command
 * without partial results. The instances then run one after another on the calling thread, their
 * CPU times are added up, and one summary line is printed while all of them are still alive.
 */
#include "tools/host/InstancesCommand.h"

#include "tools/host/BlockProcessing.h"
#include "tools/host/HostConsole.h"
#include "tools/host/PluginLoader.h"
#include "tools/host/ThreadCpuClock.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int kChannels = 2;
constexpr float kNoiseLevel = 0.25f;

// Runs numSamples of white noise through the processor one block at a time, so the host's own
// memory does not grow with the length. Returns the thread CPU time of the processing, in seconds.
double runNoiseThrough(juce::AudioProcessor& processor, int numSamples, int blockSize, juce::Random& random)
{
    juce::AudioBuffer<float> block(kChannels, blockSize);
    juce::MidiBuffer midi;
    double cpuSeconds = 0.0;
    for (int start = 0; start < numSamples; start += blockSize)
    {
        // The last block holds only what is left: 1000 samples in blocks of 512 run as 512 and
        // then 488.
        const int length = std::min(blockSize, numSamples - start);
        // The final true lets the buffer keep its allocation when it shrinks, so the short last
        // block does not reallocate.
        block.setSize(kChannels, length, false, false, true);
        for (int channel = 0; channel < kChannels; ++channel)
        {
            for (int i = 0; i < length; ++i)
                block.setSample(channel, i, kNoiseLevel * (2.0f * random.nextFloat() - 1.0f));
        }
        // The clock is read only after the noise has been written, which keeps the cost of
        // generating it out of the result.
        const double started = threadCpuSeconds();
        processor.processBlock(block, midi);
        cpuSeconds += threadCpuSeconds() - started;
        // A processor may leave MIDI output in the buffer; without the clear it would come back as
        // input with the next block.
        midi.clear();
    }
    return cpuSeconds;
}
} // namespace

HostExitCode runInstances(const HostOptions& options)
{
    // Declared before the instances, so on every return path they are destroyed first and the
    // loader after them.
    PluginLoader loader;
    if (const auto opened = loader.open(options.format, options.bundle); opened.failed())
    {
        printHostMessage(opened.getErrorMessage());
        return HostExitCode::failure;
    }

    std::vector<std::unique_ptr<juce::AudioPluginInstance>> instances;
    for (int i = 0; i < options.instanceCount; ++i)
    {
        juce::String error;
        auto instance = loader.createInstance(kSampleRate, options.blockSize, error);
        if (instance == nullptr)
        {
            printHostMessage("instance " + juce::String(i + 1) + ": " + error);
            return HostExitCode::failure;
        }
        // An unknown parameter id comes from the command line, hence a usage error rather than a
        // failure.
        if (const auto applied = applyPlainSettings(*instance, options.format, options.parameters); applied.failed())
        {
            printHostMessage(applied.getErrorMessage());
            return HostExitCode::usageError;
        }
        if (! prepareForChannels(*instance, kChannels, kSampleRate, options.blockSize, false))
        {
            printHostMessage("the plug-in refused a stereo layout");
            return HostExitCode::failure;
        }
        instances.push_back(std::move(instance));
    }

    const auto numSamples = static_cast<int>(std::lround(options.seconds * kSampleRate));
    // The fixed seed repeats the same noise on every run. The instances share the generator, so
    // each one gets a different stretch of it.
    juce::Random random(1);
    double cpuSeconds = 0.0;
    for (auto& instance : instances)
        cpuSeconds += runNoiseThrough(*instance, numSamples, options.blockSize, random);

    const double audioSeconds = numSamples / kSampleRate;
    std::cout << instances.size() << " " << nameOf(options.format) << " instance(s) of "
              << loader.description().name << ", " << juce::String(audioSeconds, 2) << " s of audio each, "
              << juce::String(cpuSeconds, 4) << " s of thread CPU time in all" << std::endl;

    for (auto& instance : instances)
        instance->releaseResources();
    instances.clear();
    return HostExitCode::ok;
}
