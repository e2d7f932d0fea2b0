#pragma once

#include "processor/OrbelaProcessor.h"

#include <cmath>
#include <cstdint>
#include <vector>

// A processor driven the way a host drives it, with the parameters' raw values set directly.
class EngineHarness
{
public:
    explicit EngineHarness(int channels = 2)
    {
        if (channels == 1)
        {
            juce::AudioProcessor::BusesLayout mono;
            mono.inputBuses.add(juce::AudioChannelSet::mono());
            mono.outputBuses.add(juce::AudioChannelSet::mono());
            processor.setBusesLayout(mono);
        }
    }

    // Sets a parameter's live value, in its own units (percent, dB, place index).
    void set(const char* id, float value) { processor.paramValues.at(id)->store(value); }

    void prepare(double fs) { processor.prepareToPlay(fs, 512); }

    // Processes the whole buffer in place, in blocks of at most blockSize samples.
    void run(juce::AudioBuffer<float>& buffer, int blockSize)
    {
        juce::MidiBuffer midi;
        for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
        {
            const int length = std::min(blockSize, buffer.getNumSamples() - start);
            juce::AudioBuffer<float> block(buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, length);
            processor.processBlock(block, midi);
        }
    }

    const PlaceEngine& engine() const { return processor.engine; }

    OrbelaProcessor processor;
};

// Uniform noise of the given peak, a different sequence per channel and per seed.
inline juce::AudioBuffer<float> noiseBuffer(int channels, int samples, float peak, std::uint32_t seed = 1)
{
    juce::AudioBuffer<float> buffer(channels, samples);
    std::uint32_t state = seed;
    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < samples; ++i)
        {
            state = state * 1664525u + 1013904223u;
            const float uniform = static_cast<float>(state >> 8) / 16777216.0f;
            buffer.setSample(ch, i, peak * (2.0f * uniform - 1.0f));
        }
    return buffer;
}

// The same sine of the given amplitude on every channel.
inline juce::AudioBuffer<float> sineBuffer(int channels, int samples, double hz, double fs, float amplitude)
{
    juce::AudioBuffer<float> buffer(channels, samples);
    const double w = 2.0 * 3.14159265358979323846 * hz / fs;
    for (int i = 0; i < samples; ++i)
        for (int ch = 0; ch < channels; ++ch)
            buffer.setSample(ch, i, amplitude * static_cast<float>(std::sin(w * static_cast<double>(i))));
    return buffer;
}

// True when both buffers hold the same bits in their first channels.
inline bool bitIdentical(const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int channels)
{
    for (int ch = 0; ch < channels; ++ch)
        if (std::memcmp(a.getReadPointer(ch), b.getReadPointer(ch),
                        sizeof(float) * static_cast<std::size_t>(a.getNumSamples())) != 0)
            return false;
    return true;
}
