#pragma once

#include "engine/DelayLine.h"
#include "engine/FastMath.h"
#include "engine/FeedbackLines.h"
#include "engine/Float4.h"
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
    int lineCapacity() const noexcept { return lines.length(); }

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
    // The sum-and-difference butterflies of one Hadamard stage inside a vector: pairs of
    // neighbours (stride 1) or of lanes two apart (stride 2). Adding a lane times -1 gives exactly
    // the difference.
    static Float4 butterflyNeighbours(Float4 v) noexcept
    {
        const Float4 first = __builtin_shufflevector(v, v, 0, 0, 2, 2);
        const Float4 second = __builtin_shufflevector(v, v, 1, 1, 3, 3);
        return first + second * Float4 { 1.0f, -1.0f, 1.0f, -1.0f };
    }

    static Float4 butterflyPairs(Float4 v) noexcept
    {
        const Float4 first = __builtin_shufflevector(v, v, 0, 1, 0, 1);
        const Float4 second = __builtin_shufflevector(v, v, 2, 3, 2, 3);
        return first + second * Float4 { 1.0f, 1.0f, -1.0f, -1.0f };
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
    FeedbackLines lines;
    DelayLine preDelay;
    std::array<Allpass, diffuserCount> diffusers;
    std::array<float, lineCount> baseLength {};
    alignas(16) std::array<float, lineCount> decayGain {};
    alignas(16) std::array<float, lineCount> damping {};
    std::array<SplitLag, lineCount - 4> unmodulatedLag {}; // lines 4-7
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

    // Every line is read before any is written: each delays by exactly its length.
    const float phase = modulation.advance();
    alignas(16) float read[lineCount];
    for (std::size_t i = 0; i < 4; ++i)
    {
        const float length = std::max(baseLength[i] + modDepth * fastSine(phase + modOffset[i]), 1.0f);
        read[i] = lines.read(static_cast<int>(i), SplitLag::of(length));
    }
    for (std::size_t i = 4; i < lineCount; ++i)
        read[i] = lines.read(static_cast<int>(i), unmodulatedLag[i - 4]);

    Float4 dampedLow = loadFloat4(&damping[0]);
    Float4 dampedHigh = loadFloat4(&damping[4]);
    dampedLow += (loadFloat4(&read[0]) - dampedLow) * dampCoef;
    dampedHigh += (loadFloat4(&read[4]) - dampedHigh) * dampCoef;
    storeFloat4(&damping[0], dampedLow);
    storeFloat4(&damping[4], dampedHigh);
    Float4 low = dampedLow * loadFloat4(&decayGain[0]);
    Float4 high = dampedHigh * loadFloat4(&decayGain[4]);

    const Output out { 0.5f * (low[0] - low[2] + high[0] - high[2]), 0.5f * (low[1] - low[3] + high[1] - high[3]) };

    // Sylvester-order Hadamard as three stages of sum-and-difference butterflies.
    low = butterflyPairs(butterflyNeighbours(low));
    high = butterflyPairs(butterflyNeighbours(high));
    const Float4 sum = low + high;
    const Float4 difference = low - high;

    // Even lines take the diffused input, odd lines its opposite.
    const float feed = 0.5f * diffused;
    const Float4 feedSigned { feed, -feed, feed, -feed };
    lines.write(hadamardScale * sum + feedSigned, hadamardScale * difference + feedSigned);
    return out;
}
