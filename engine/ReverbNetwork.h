#pragma once

#include "engine/DelayLine.h"
#include "engine/FastMath.h"
#include "engine/FeedbackLines.h"
#include "engine/Float4.h"
#include "engine/Oscillator.h"
#include "engine/UpdateRamp.h"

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

    // Keeps every state, but the next settings apply at once instead of gliding there.
    void settle() noexcept;

    // Applies size (0..1), decay time (s, RT60), damping cutoff (Hz) and pre-delay (s); the
    // line lengths, decay gains and damping are only recomputed when their settings change.
    void setParameters(float size, float decaySeconds, float dampingHz, float preDelaySeconds) noexcept;

    // Longest run that process takes at once.
    static constexpr int maxRun = 16;

    // A run of count (at most maxRun) samples: inputs a and b are summed to mono, the two outputs
    // are decorrelated. Each part of the network takes the run in turn, keeping its state in
    // registers; the result is the same as sample by sample.
    void process(const float* a, const float* b, float* outLeft, float* outRight, int count) noexcept;

    // One sample step.
    Output process(float a, float b) noexcept
    {
        Output out;
        process(&a, &b, &out.left, &out.right, 1);
        return out;
    }

    // Slots of each feedback line.
    int lineCapacity() const noexcept { return lines.length(); }

    // Slots of the pre-delay ring.
    int preDelayCapacity() const noexcept { return preDelay.length(); }

    // Delay in samples of allpass diffuser index (0..3).
    int diffuserDelay(int index) const noexcept { return diffusers[static_cast<std::size_t>(index)].delay; }

    // Unmodulated length in samples of feedback line index (0..7).
    float lineLength(int index) const noexcept { return baseLength[static_cast<std::size_t>(index)]; }

    // Per-pass gain of feedback line index (0..7) that sets the decay time (where a glide of the
    // decay time takes it).
    float lineDecayGain(int index) const noexcept { return decayTarget[static_cast<std::size_t>(index)]; }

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
    alignas(16) std::array<float, lineCount> baseLength {};
    alignas(16) std::array<float, lineCount> decayGain {};
    alignas(16) std::array<float, lineCount> damping {};
    std::array<SplitLag, lineCount - 4> unmodulatedLag {}; // lines 4-7
    float dampCoef = 0.0f;
    // While the decay time or the damping glides, the gains and the damping coefficient move to
    // their new settings sample by sample over the samples up to the next update.
    alignas(16) std::array<float, lineCount> decayTarget {};
    alignas(16) std::array<float, lineCount> decayStep {};
    float dampTarget = 0.0f;
    float dampStep = 0.0f;
    int settingSamplesLeft = 0;
    bool settingsJump = true;  // after a clear, the next settings apply at once
    float preDelaySamples = 1.0f;
    UpdateRamp preDelayRamp { maxReadSpeed };  // the pre-delay sample by sample while it glides
    float modDepth = 0.0f;
    Oscillator modulation { 0.0f, 0.0f, Oscillator::reverbWrap };
    float cachedSize = -1.0f;
    float cachedDecay = -1.0f;
    float cachedDamp = -1.0f;
};

inline void ReverbNetwork::process(const float* a, const float* b, float* outLeft, float* outRight,
                                   int count) noexcept
{
    // Phase offsets of the four modulated lines: i x 1.7 rad.
    constexpr Float4 modOffset { 0.0f * 1.7f, 1.0f * 1.7f, 2.0f * 1.7f, 3.0f * 1.7f };
    constexpr float hadamardScale = 0.35355338f; // 1/sqrt(8): the mixing neither adds nor loses energy

    // Written before it is read, so a lag of p samples is a delay of exactly p - 1.
    float diffused[maxRun];
    const float preDelayLag = std::max(preDelaySamples, 1.0f);
    const bool preDelayMoving = preDelayRamp.moving();
    for (int n = 0; n < count; ++n)
    {
        preDelay.write((a[n] + b[n]) * 0.5f);
        diffused[n] = preDelay.read(preDelayMoving ? std::max(preDelayRamp.next(), 1.0f) : preDelayLag);
    }
    for (Allpass& diffuser : diffusers)
        for (int n = 0; n < count; ++n)
            diffused[n] = diffuser.tick(diffused[n]);

    Float4 modulatedLength[maxRun];
    for (int n = 0; n < count; ++n)
    {
        const Float4 length = loadFloat4(&baseLength[0]) + modDepth * fastSine(modulation.advance() + modOffset);
        modulatedLength[n] = select(length < 1.0f, Float4 { 1.0f, 1.0f, 1.0f, 1.0f }, length);
    }

    Float4 dampedLow = loadFloat4(&damping[0]);
    Float4 dampedHigh = loadFloat4(&damping[4]);
    Float4 gainLow = loadFloat4(&decayGain[0]);
    Float4 gainHigh = loadFloat4(&decayGain[4]);
    float coef = dampCoef;
    for (int n = 0; n < count; ++n)
    {
        if (settingSamplesLeft > 0)
        {
            // The last step lands exactly on the settings, as a fresh start on them would.
            const bool last = --settingSamplesLeft == 0;
            gainLow = last ? loadFloat4(&decayTarget[0]) : gainLow + loadFloat4(&decayStep[0]);
            gainHigh = last ? loadFloat4(&decayTarget[4]) : gainHigh + loadFloat4(&decayStep[4]);
            coef = last ? dampTarget : coef + dampStep;
        }
        // Every line is read before any is written: each delays by exactly its length.
        Float4 readLow;
        Float4 readHigh;
        for (int i = 0; i < 4; ++i)
        {
            readLow[i] = lines.read(i, SplitLag::of(modulatedLength[n][i]));
            readHigh[i] = lines.read(i + 4, unmodulatedLag[static_cast<std::size_t>(i)]);
        }
        dampedLow += (readLow - dampedLow) * coef;
        dampedHigh += (readHigh - dampedHigh) * coef;
        Float4 low = dampedLow * gainLow;
        Float4 high = dampedHigh * gainHigh;

        outLeft[n] = 0.5f * (low[0] - low[2] + high[0] - high[2]);
        outRight[n] = 0.5f * (low[1] - low[3] + high[1] - high[3]);

        // Sylvester-order Hadamard as three stages of sum-and-difference butterflies.
        low = butterflyPairs(butterflyNeighbours(low));
        high = butterflyPairs(butterflyNeighbours(high));
        const Float4 sum = low + high;
        const Float4 difference = low - high;

        // Even lines take the diffused input, odd lines its opposite.
        const float feed = 0.5f * diffused[n];
        const Float4 feedSigned { feed, -feed, feed, -feed };
        lines.write(hadamardScale * sum + feedSigned, hadamardScale * difference + feedSigned);
    }
    storeFloat4(&damping[0], dampedLow);
    storeFloat4(&damping[4], dampedHigh);
    storeFloat4(&decayGain[0], gainLow);
    storeFloat4(&decayGain[4], gainHigh);
    dampCoef = coef;
}
