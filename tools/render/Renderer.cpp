/*
 * Renders a whole buffer offline by laying the input and enough silence for tail and latency into
 * one buffer, processing that in place, and cutting the latency off the front. The order matters:
 * the layout is set before prepareToPlay, and latency and tail are read after it, since a
 * processor may settle them there. blockSize must be positive, or the block loop would not
 * advance.
 */
#include "tools/render/Renderer.h"

#include <cmath>
#include <vector>

namespace
{
bool setMatchingLayout(juce::AudioProcessor& processor, int numChannels)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet(numChannels);
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add(channels);
    layout.outputBuses.add(channels);
    return processor.setBusesLayout(layout);
}
} // namespace

std::optional<juce::AudioBuffer<float>> renderThrough(juce::AudioProcessor& processor,
                                                      const juce::AudioBuffer<float>& input,
                                                      double sampleRate, int blockSize, Tail tail,
                                                      const ProgressCallback& onProgress)
{
    const int numChannels = input.getNumChannels();
    if (! setMatchingLayout(processor, numChannels))
        return std::nullopt;

    processor.setNonRealtime(true);
    processor.setRateAndBufferSizeDetails(sampleRate, blockSize);
    processor.prepareToPlay(sampleRate, blockSize);

    const int latency = std::max(0, processor.getLatencySamples());
    const auto tailLength
        = tail == Tail::rendered ? static_cast<int>(std::lround(processor.getTailLengthSeconds() * sampleRate)) : 0;
    const int outputLength = input.getNumSamples() + tailLength;
    // The extra samples push the delayed end of the output out of the processor. With 48000 input
    // samples, a 96000-sample tail and a latency of 100, 144100 are processed and 144000 returned.
    const int totalLength = outputLength + latency;

    // The input, then silence; processed in place block by block.
    juce::AudioBuffer<float> audio(numChannels, totalLength);
    audio.clear();
    for (int channel = 0; channel < numChannels; ++channel)
        audio.copyFrom(channel, 0, input, channel, 0, input.getNumSamples());

    juce::MidiBuffer midi;
    std::vector<float*> blockChannels(static_cast<std::size_t>(numChannels));
    for (int start = 0; start < totalLength; start += blockSize)
    {
        // The last block may be shorter but never longer than prepared for: 1000 samples in blocks
        // of 512 run as 512 and 488.
        const int length = std::min(blockSize, totalLength - start);
        for (int channel = 0; channel < numChannels; ++channel)
            blockChannels[static_cast<std::size_t>(channel)] = audio.getWritePointer(channel, start);
        // This buffer only refers to the channel pointers, so the processor writes its result
        // straight into audio.
        juce::AudioBuffer<float> block(blockChannels.data(), numChannels, length);
        processor.processBlock(block, midi);
        // Drops events the processor may have emitted, which would otherwise come back as input to
        // the next block.
        midi.clear();
        if (onProgress)
            onProgress(static_cast<float>(start + length) / static_cast<float>(totalLength));
    }
    processor.releaseResources();

    if (latency == 0)
        return audio;
    juce::AudioBuffer<float> output(numChannels, outputLength);
    for (int channel = 0; channel < numChannels; ++channel)
        output.copyFrom(channel, 0, audio, channel, latency, outputLength);
    return output;
}
