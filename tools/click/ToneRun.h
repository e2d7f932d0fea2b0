#pragma once

#include "processor/OrbelaProcessor.h"

#include <functional>

// A processor played as a host plays it while automating: 48 kHz, blocks of 256, a 220 Hz sine at
// -12 dBFS on both channels, parameters changed between blocks.
class ToneRun
{
public:
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 256;

    // Room for at least totalSamples of output.
    explicit ToneRun(int totalSamples);

    // Sets a parameter's live value in its own units (percent, dB, place index).
    void set(const char* id, float value);

    // Prepares the processor on the values set so far.
    void prepare();

    // Renders whole blocks until at least `until` samples are out; before each block, automate (if
    // given) receives the block's first sample and may set parameters.
    void renderUntil(int until, const std::function<void(int)>& automate = {});

    // Samples rendered so far: where the next block, and so the next parameter change, starts.
    int position() const noexcept { return rendered; }

    // The output so far (both channels); past position() it still holds the input tone.
    const juce::AudioBuffer<float>& output() const noexcept { return buffer; }

private:
    OrbelaProcessor processor;
    juce::AudioBuffer<float> buffer;
    int rendered = 0;
};
