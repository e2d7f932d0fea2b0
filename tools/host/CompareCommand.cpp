#include "tools/host/CompareCommand.h"

#include "tools/host/AudioFileIo.h"
#include "tools/host/BlockProcessing.h"
#include "tools/host/HostConsole.h"
#include "tools/host/HostedInstance.h"
#include "tools/host/MusicLikeSignal.h"
#include "tools/host/PluginLoader.h"
#include "tools/host/ReferenceReverb.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

namespace
{
constexpr double kSynthesisedSampleRate = 48000.0;
constexpr double kShortestCpuSeconds = 1.0e-9;

// One processor in the comparison and the CPU time of each of its rounds, in seconds.
struct Contender
{
    juce::AudioProcessor& processor;
    juce::String name;
    std::vector<double> cpuSeconds;
};

// The middle value, or the mean of the two middle ones when the count is even.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

juce::Result loadInput(const HostOptions& options, AudioFileContents& input)
{
    if (options.synthesisedSeconds)
    {
        const auto length = static_cast<int>(std::lround(*options.synthesisedSeconds * kSynthesisedSampleRate));
        input.samples = makeMusicLikeSignal(kSynthesisedSampleRate, length);
        input.sampleRate = kSynthesisedSampleRate;
        return juce::Result::ok();
    }
    if (const auto read = readAudioFile(options.input, input); read.failed())
        return read;
    if (input.samples.getNumSamples() == 0)
        return juce::Result::fail("'" + options.input.getFullPathName() + "' holds no audio");
    return juce::Result::ok();
}

// Runs the whole input through the processor once, from a fresh copy, and records the CPU seconds.
void timeOneRound(Contender& contender, const juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& work,
                  int blockSize)
{
    for (int channel = 0; channel < input.getNumChannels(); ++channel)
        work.copyFrom(channel, 0, input, channel, 0, input.getNumSamples());
    contender.cpuSeconds.push_back(processInBlocks(contender.processor, work, blockSize));
}

juce::String secondsText(double seconds)
{
    return juce::String(seconds, 4) + " s";
}

double ratioOf(double oursSeconds, double referenceSeconds)
{
    return oursSeconds / std::max(referenceSeconds, kShortestCpuSeconds);
}

juce::String realTimeText(double audioSeconds, double cpuSeconds)
{
    return juce::String(juce::roundToInt(audioSeconds / std::max(cpuSeconds, kShortestCpuSeconds))) + "x real time";
}

void printSettings(const HostOptions& options, const AudioFileContents& input, const juce::String& pluginName)
{
    juce::String settings;
    for (const auto& setting : options.parameters)
        settings << " --" << setting.id << " " << juce::String(setting.value);
    const auto room = ReferenceReverb::largeRoom();
    std::cout << pluginName << " (" << nameOf(options.format) << settings << ") against JUCE's reverb (room size "
              << room.roomSize << ", damping " << room.damping << ", wet " << room.wetLevel << ", dry "
              << room.dryLevel << ", width " << room.width << ")\n"
              << juce::String(input.samples.getNumSamples() / input.sampleRate, 2) << " s of "
              << input.samples.getNumChannels() << "-channel audio at " << input.sampleRate << " Hz, blocks of "
              << options.blockSize << ", " << options.rounds << " rounds, thread CPU time of the block loop"
              << std::endl;
}
} // namespace

HostExitCode runCompare(const HostOptions& options)
{
    AudioFileContents input;
    if (const auto loaded = loadInput(options, input); loaded.failed())
    {
        printHostMessage(loaded.getErrorMessage());
        return HostExitCode::failure;
    }

    PluginLoader loader;
    auto instance = openHostedInstance(loader, options, input.sampleRate);
    if (instance == nullptr)
        return HostExitCode::failure;
    if (const auto applied = applyPlainSettings(*instance, options.format, options.parameters); applied.failed())
    {
        printHostMessage(applied.getErrorMessage());
        return HostExitCode::usageError;
    }

    ReferenceReverb reference;
    Contender ours { *instance, loader.description().name, {} };
    Contender theirs { reference, "reverb", {} };
    const int numChannels = input.samples.getNumChannels();
    for (auto* contender : { &ours, &theirs })
    {
        // As a host plays, so that neither takes an offline path.
        if (! prepareForChannels(contender->processor, numChannels, input.sampleRate, options.blockSize, false))
        {
            printHostMessage(contender->name + " refused a " + juce::String(numChannels) + "-channel layout");
            return HostExitCode::failure;
        }
    }

    printSettings(options, input, ours.name);
    juce::AudioBuffer<float> work(numChannels, input.samples.getNumSamples());
    for (int round = 0; round < options.rounds; ++round)
    {
        // Taking turns to go first spreads what the first of a pair pays (caches, clock changes).
        const bool oursFirst = round % 2 == 0;
        Contender& first = oursFirst ? ours : theirs;
        Contender& second = oursFirst ? theirs : ours;
        timeOneRound(first, input.samples, work, options.blockSize);
        timeOneRound(second, input.samples, work, options.blockSize);

        const double oursSeconds = ours.cpuSeconds.back();
        const double theirsSeconds = theirs.cpuSeconds.back();
        std::cout << "round " << round + 1 << " (" << first.name << " first): " << ours.name << " "
                  << secondsText(oursSeconds) << ", reverb " << secondsText(theirsSeconds) << ", ratio "
                  << juce::String(ratioOf(oursSeconds, theirsSeconds), 2) << std::endl;
    }
    ours.processor.releaseResources();
    theirs.processor.releaseResources();

    std::vector<double> ratios;
    for (std::size_t i = 0; i < ours.cpuSeconds.size(); ++i)
        ratios.push_back(ratioOf(ours.cpuSeconds[i], theirs.cpuSeconds[i]));
    const double audioSeconds = input.samples.getNumSamples() / input.sampleRate;
    const double oursMedian = median(ours.cpuSeconds);
    const double theirsMedian = median(theirs.cpuSeconds);
    std::cout << "median: " << ours.name << " " << secondsText(oursMedian) << " ("
              << realTimeText(audioSeconds, oursMedian) << "), reverb " << secondsText(theirsMedian) << " ("
              << realTimeText(audioSeconds, theirsMedian) << "), ratio " << juce::String(median(ratios), 2)
              << std::endl;
    return HostExitCode::ok;
}
