/*
 * Renders a steady sine through the processor in place, so the buffer holds output before the
 * rendered position and untouched tone after it; prepare must come before the first renderUntil.
 */
#include "tools/click/ToneRun.h"

#include <cmath>

namespace
{
constexpr double toneHz = 220.0;
constexpr float toneDb = -12.0f;
} // namespace

// The length is rounded up to whole blocks because renderUntil always processes a full block,
// which would otherwise run past the end.
ToneRun::ToneRun(int totalSamples)
    : buffer(2, (totalSamples + blockSize - 1) / blockSize * blockSize)
{
    const float amplitude = juce::Decibels::decibelsToGain(toneDb);
    const double step = 2.0 * juce::MathConstants<double>::pi * toneHz / sampleRate;
    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const float x = amplitude * static_cast<float>(std::sin(step * i));
        buffer.setSample(0, i, x);
        buffer.setSample(1, i, x);
    }
}

void ToneRun::set(const char* id, float value)
{
    processor.paramValues.at(id)->store(value);
}

void ToneRun::prepare()
{
    processor.prepareToPlay(sampleRate, blockSize);
}

void ToneRun::renderUntil(int until, const std::function<void(int)>& automate)
{
    juce::MidiBuffer midi;
    while (rendered < until && rendered < buffer.getNumSamples())
    {
        // Called before the block is processed, so a value set here already applies to it.
        if (automate)
            automate(rendered);
        juce::AudioBuffer<float> block(buffer.getArrayOfWritePointers(), 2, rendered, blockSize);
        processor.processBlock(block, midi);
        rendered += blockSize;
    }
}
