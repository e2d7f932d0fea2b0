#pragma once

#include "engine/DelayLine.h"
#include "engine/Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>

// Mono-in, stereo-out feedback delay network: pre-delay, four series allpass diffusers, eight
// damped lines mixed by an 8 x 8 Hadamard matrix, and a slow wobble of four line lengths that
// keeps the tail from ringing metallically.
class ReverbNetwork
{
public:
    static constexpr int lineCount = 8;
    static constexpr int diffuserCount = 4;

    struct Output
    {
        float left;
        float right;
    };

    // Sizes every line for the sample rate (Hz), applies the default settings and clears.
    void prepare(double sampleRate);

    // Zeroes the lines, pre-delay, diffusers, damping states and modulation phase.
    void clear() noexcept;

    // Applies size (0..1), decay time (s, RT60), damping cutoff (Hz) and pre-delay (s); the
    // line lengths, decay gains and damping are only recomputed when their settings change.
    void setParameters(float size, float decaySeconds, float dampingHz, float preDelaySeconds) noexcept;

    // One sample step: inputs a and b are summed to mono, the two outputs are decorrelated.
    Output process(float a, float b) noexcept;

    // Slots of each feedback line.
    int lineCapacity() const noexcept { return lines[0].length(); }

    // Slots of the pre-delay ring.
    int preDelayCapacity() const noexcept { return preDelay.length(); }

    // Delay in samples of allpass diffuser index (0..3).
    int diffuserDelay(int index) const noexcept { return diffusers[static_cast<std::size_t>(index)].delay; }

    // Unmodulated length in samples of feedback line index (0..7).
    float lineLength(int index) const noexcept { return baseLength[static_cast<std::size_t>(index)]; }

    // Per-pass gain of feedback line index (0..7) that sets the decay time.
    float lineDecayGain(int index) const noexcept { return decayGain[static_cast<std::size_t>(index)]; }

    // Read lag of the pre-delay in samples (written before it is read, so one more than the delay).
    float preDelayLag() const noexcept { return preDelaySamples; }

private:
    // Replaces (x, y) by (x + y, x - y).
    static void butterfly(float& x, float& y) noexcept
    {
        const float sum = x + y;
        y = x - y;
        x = sum;
    }

    struct Allpass
    {
        DelayLine line;
        int delay = 1;

        // Schroeder allpass with gain 0.62: flat magnitude, smeared phase.
        float tick(float x) noexcept
        {
            constexpr float gain = 0.62f;
            const float delayed = line.readInt(delay);
            const float v = x + gain * delayed;
            line.write(v);
            return delayed - gain * v;
        }
    };

    double fs = 48000.0;
    std::array<DelayLine, lineCount> lines;
    DelayLine preDelay;
    std::array<Allpass, diffuserCount> diffusers;
    std::array<float, lineCount> baseLength {};
    std::array<float, lineCount> decayGain {};
    std::array<float, lineCount> damping {};
    float dampCoef = 0.0f;
    float preDelaySamples = 1.0f;
    float modDepth = 0.0f;
    Oscillator modulation { 0.0f, 0.0f, Oscillator::reverbWrap };
    float cachedSize = -1.0f;
    float cachedDecay = -1.0f;
    float cachedDamp = -1.0f;
};

inline ReverbNetwork::Output ReverbNetwork::process(float a, float b) noexcept
{
    // Phase offsets of the four modulated lines: i x 1.7 rad.
    constexpr float modOffset[4] = { 0.0f * 1.7f, 1.0f * 1.7f, 2.0f * 1.7f, 3.0f * 1.7f };
    constexpr float hadamardScale = 0.35355338f; // 1/sqrt(8): the mixing neither adds nor loses energy

    // Written before it is read, so a lag of p samples is a delay of exactly p - 1.
    preDelay.write((a + b) * 0.5f);
    float diffused = preDelay.read(std::max(preDelaySamples, 1.0f));
    for (Allpass& diffuser : diffusers)
        diffused = diffuser.tick(diffused);

    const float phase = modulation.advance();
    float length[lineCount];
    for (std::size_t i = 0; i < 4; ++i)
        length[i] = std::max(baseLength[i] + modDepth * std::sin(phase + modOffset[i]), 1.0f);
    for (std::size_t i = 4; i < lineCount; ++i)
        length[i] = std::max(baseLength[i], 1.0f);

    // Every line is read before any is written: each delays by exactly its length.
    const float coef = dampCoef;
    float h[lineCount];
    for (std::size_t i = 0; i < lineCount; ++i)
    {
        const float r = lines[i].read(length[i]);
        damping[i] += (r - damping[i]) * coef;
        h[i] = damping[i] * decayGain[i];
    }

    const Output out { 0.5f * (h[0] - h[2] + h[4] - h[6]), 0.5f * (h[1] - h[3] + h[5] - h[7]) };

    // Sylvester-order Hadamard as three stages of sum-and-difference butterflies.
    butterfly(h[0], h[1]);
    butterfly(h[2], h[3]);
    butterfly(h[4], h[5]);
    butterfly(h[6], h[7]);
    butterfly(h[0], h[2]);
    butterfly(h[1], h[3]);
    butterfly(h[4], h[6]);
    butterfly(h[5], h[7]);
    butterfly(h[0], h[4]);
    butterfly(h[1], h[5]);
    butterfly(h[2], h[6]);
    butterfly(h[3], h[7]);

    const float feed = 0.5f * diffused;
    for (std::size_t i = 0; i < lineCount; i += 2)
    {
        lines[i].write(hadamardScale * h[i] + feed);
        lines[i + 1].write(hadamardScale * h[i + 1] - feed);
    }
    return out;
}
