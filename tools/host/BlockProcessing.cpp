/*
 * Drives an audio processor the way a host does: set the layout, prepare, then hand over the audio
 * block by block. renderWithTail builds on the other two functions, preparing for offline use and
 * rendering input, tail and latency in one pass. Callers that prepare a processor themselves can
 * use processInBlocks alone, any number of times.
 */
#include "tools/host/BlockProcessing.h"

#include "tools/host/ThreadCpuClock.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Longer tails, such as an infinite one, are cut here.
constexpr double kMaxTailSeconds = 60.0;
} // namespace

bool prepareForChannels(juce::AudioProcessor& processor, int numChannels, double sampleRate, int blockSize,
                        bool nonRealtime)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet(numChannels);
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add(channels);
    layout.outputBuses.add(channels);
    if (! processor.setBusesLayout(layout))
        return false;

    // The mode, rate and block size are set before prepareToPlay, so the processor can consult
    // them while it prepares.
    processor.setNonRealtime(nonRealtime);
    processor.setRateAndBufferSizeDetails(sampleRate, blockSize);
    processor.prepareToPlay(sampleRate, blockSize);
    return true;
}

double processInBlocks(juce::AudioProcessor& processor, juce::AudioBuffer<float>& audio, int blockSize)
{
    const int numChannels = audio.getNumChannels();
    const int length = audio.getNumSamples();
    std::vector<float*> blockChannels(static_cast<std::size_t>(numChannels));
    juce::MidiBuffer midi;

    const double started = threadCpuSeconds();
    for (int start = 0; start < length; start += blockSize)
    {
        for (int channel = 0; channel < numChannels; ++channel)
            blockChannels[static_cast<std::size_t>(channel)] = audio.getWritePointer(channel, start);
        // Wraps pointers into audio without copying, so results land in place. For 1000 samples in
        // blocks of 256 the sizes are 256, 256, 256 and 232.
        juce::AudioBuffer<float> block(blockChannels.data(), numChannels, std::min(blockSize, length - start));
        processor.processBlock(block, midi);
        // A processor may leave MIDI output in the buffer; clearing it keeps that from arriving as
        // input to the next block.
        midi.clear();
    }
    return threadCpuSeconds() - started;
}

std::optional<TimedRender> renderWithTail(juce::AudioProcessor& processor, const juce::AudioBuffer<float>& input,
                                          double sampleRate, int blockSize, std::optional<double> tailSeconds)
{
    const int numChannels = input.getNumChannels();
    if (! prepareForChannels(processor, numChannels, sampleRate, blockSize, true))
        return std::nullopt;

    // Latency and tail are read after preparation, since both may depend on the sample rate.
    const int latency = std::max(0, processor.getLatencySamples());
    const double seconds = tailSeconds.value_or(processor.getTailLengthSeconds());
    // NaN is handled apart because clamp would pass it through to lround; an infinite tail becomes
    // 60 seconds.
    const double tailLength = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, kMaxTailSeconds);
    const auto tail = static_cast<int>(std::lround(tailLength * sampleRate));
    const int outputLength = input.getNumSamples() + tail;

    // The input, then silence, processed in place.
    TimedRender render;
    render.audio.setSize(numChannels, outputLength + latency);
    render.audio.clear();
    for (int channel = 0; channel < numChannels; ++channel)
        render.audio.copyFrom(channel, 0, input, channel, 0, input.getNumSamples());

    render.cpuSeconds = processInBlocks(processor, render.audio, blockSize);
    processor.releaseResources();

    if (latency == 0)
        return render;
    // Drops the delayed start. With 1000 input samples, a tail of 500 and a latency of 64, 1564
    // samples are rendered and samples 64 to 1563 are kept.
    juce::AudioBuffer<float> aligned(numChannels, outputLength);
    for (int channel = 0; channel < numChannels; ++channel)
        aligned.copyFrom(channel, 0, render.audio, channel, latency, outputLength);
    render.audio = std::move(aligned);
    return render;
}
