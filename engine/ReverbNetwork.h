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
#include <cstring>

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

    // Shortest lag of any line or diffuser: longer than a run, so that a run reads only what
    // earlier runs wrote (reached only at sample rates far below 8 kHz).
    static constexpr float shortestLag = maxRun + 1;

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
    // Copies a rows x columns matrix (row r at in + r * inStride) into its transpose (row c at
    // out + c * outStride), four by four where it can: the lines' runs become the samples' rows of
    // eight lines and back.
    static void transposeRun(const float* in, int inStride, float* out, int outStride, int rows, int columns) noexcept
    {
        const int wholeRows = rows & ~3;
        const int wholeColumns = columns & ~3;
        for (int row = 0; row < wholeRows; row += 4)
            for (int column = 0; column < wholeColumns; column += 4)
            {
                const float* from = in + row * inStride + column;
                float* to = out + column * outStride + row;
                Float4 a = loadFloat4(from);
                Float4 b = loadFloat4(from + inStride);
                Float4 c = loadFloat4(from + 2 * inStride);
                Float4 d = loadFloat4(from + 3 * inStride);
                transpose(a, b, c, d);
                storeFloat4(to, a);
                storeFloat4(to + outStride, b);
                storeFloat4(to + 2 * outStride, c);
                storeFloat4(to + 3 * outStride, d);
            }
        if (wholeColumns < columns)
            for (int row = 0; row < wholeRows; ++row)
                for (int column = wholeColumns; column < columns; ++column)
                    out[column * outStride + row] = in[row * inStride + column];
        for (int row = wholeRows; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                out[column * outStride + row] = in[row * inStride + column];
    }

    struct Allpass
    {
        DelayLine line;
        int delay = 1;

        // Schroeder allpass with gain 0.62 over a run in place: flat magnitude, smeared phase.
        // Its delay is longer than any run, so the run reads only what earlier runs wrote.
        void process(float* x, int count) noexcept
        {
            constexpr float gain = 0.62f;
            float delayed[maxRun];
            float v[maxRun];
            line.readRun(delay, delayed, count);
            for (int n = 0; n < count; ++n)
            {
                v[n] = x[n] + gain * delayed[n];
                x[n] = delayed[n] - gain * v[n];
            }
            line.writeRun(v, count);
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
    SplitLag preDelaySplit;  // preDelaySamples split once, for reading a run at a time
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
    const bool preDelayMoving = preDelayRamp.moving();
    if (preDelayMoving || preDelaySplit.whole + count >= preDelay.length())
        for (int n = 0; n < count; ++n)
        {
            preDelay.write((a[n] + b[n]) * 0.5f);
            diffused[n] = preDelay.read(preDelayMoving ? std::max(preDelayRamp.next(), 1.0f) : preDelaySamples);
        }
    else
    {
        float mono[maxRun];
        for (int n = 0; n < count; ++n)
            mono[n] = (a[n] + b[n]) * 0.5f;
        preDelay.writeRun(mono, count);
        preDelay.readWrittenRun(preDelaySplit.whole, preDelaySplit.fraction, diffused, count);
    }
    for (Allpass& diffuser : diffusers)
        diffuser.process(diffused, count);

    // Every line is read before any is written: each delays by exactly its length, and the
    // shortest line is longer than a run, so the run's reads all come first.
    alignas(16) float lineRead[lineCount][maxRun];
    alignas(16) int modulatedWhole[maxRun][4];
    alignas(16) float modulatedFraction[maxRun][4];
    for (int n = 0; n < count; ++n)
    {
        Float4 length = loadFloat4(&baseLength[0]) + modDepth * fastSine(modulation.advance() + modOffset);
        length = select(length < shortestLag, Float4 { shortestLag, shortestLag, shortestLag, shortestLag }, length);
        const Int4 whole = __builtin_convertvector(length, Int4);
        std::memcpy(modulatedWhole[n], &whole, sizeof whole);
        storeFloat4(modulatedFraction[n], length - __builtin_convertvector(whole, Float4));
    }
    alignas(16) float fractionRuns[4][maxRun];
    transposeRun(&modulatedFraction[0][0], 4, &fractionRuns[0][0], maxRun, count, 4);
    // The wobble moves a lag by a thousandth of a sample per sample, so a line nearly always keeps
    // its whole part over the run and reads one span.
    Int4 firstWhole;
    std::memcpy(&firstWhole, modulatedWhole[0], sizeof firstWhole);
    Int4 wholeMoved {};
    for (int n = 1; n < count; ++n)
    {
        Int4 whole;
        std::memcpy(&whole, modulatedWhole[n], sizeof whole);
        wholeMoved |= whole != firstWhole;
    }
    for (int i = 0; i < 4; ++i)
    {
        if (wholeMoved[i] == 0)
            lines.readRun(i, firstWhole[i], fractionRuns[i], lineRead[i], count);
        else
            lines.readRun(i, &modulatedWhole[0][i], 4, fractionRuns[i], lineRead[i], count);
        lines.readRun(i + 4, unmodulatedLag[static_cast<std::size_t>(i)], lineRead[i + 4], count);
    }
    alignas(16) float readRows[maxRun][lineCount];
    transposeRun(&lineRead[0][0], maxRun, &readRows[0][0], lineCount, lineCount, count);

    // The eight lines as one vector of eight lanes (one register where the processor has AVX);
    // each lane's arithmetic is the scalar arithmetic.
    using Lines = float __attribute__((vector_size(32)));
    // Loaded by copying, never passed or returned: a 32-byte vector crossing a call would change
    // the calling convention between the builds with and without AVX.
    Lines damped;
    Lines gain;
    std::memcpy(&damped, &damping[0], sizeof damped);
    std::memcpy(&gain, &decayGain[0], sizeof gain);
    float coef = dampCoef;
    alignas(32) float writeRows[maxRun][lineCount];
    for (int n = 0; n < count; ++n)
    {
        if (settingSamplesLeft > 0)
        {
            // The last step lands exactly on the settings, as a fresh start on them would.
            const bool last = --settingSamplesLeft == 0;
            Lines step;
            std::memcpy(&step, last ? &decayTarget[0] : &decayStep[0], sizeof step);
            gain = last ? step : gain + step;
            coef = last ? dampTarget : coef + dampStep;
        }
        Lines read;
        std::memcpy(&read, &readRows[n][0], sizeof read);
        damped += (read - damped) * coef;
        Lines v = damped * gain;

        // Left from the even lines and right from the odd ones, as pairs in the low lanes of the
        // halves: each lane's sum is taken in the same order as a scalar sum would be.
        const Float4 low = __builtin_shufflevector(v, v, 0, 1, 2, 3);
        const Float4 high = __builtin_shufflevector(v, v, 4, 5, 6, 7);
        const Float4 pair = 0.5f * (((low - __builtin_shufflevector(low, low, 2, 3, 2, 3)) + high)
                                    - __builtin_shufflevector(high, high, 2, 3, 2, 3));
        outLeft[n] = pair[0];
        outRight[n] = pair[1];

        // Sylvester-order Hadamard as three stages of sum-and-difference butterflies: neighbours,
        // lanes two apart, then the two halves. Adding a lane times -1 gives exactly the difference.
        v = __builtin_shufflevector(v, v, 0, 0, 2, 2, 4, 4, 6, 6)
            + __builtin_shufflevector(v, v, 1, 1, 3, 3, 5, 5, 7, 7) * Lines { 1, -1, 1, -1, 1, -1, 1, -1 };
        v = __builtin_shufflevector(v, v, 0, 1, 0, 1, 4, 5, 4, 5)
            + __builtin_shufflevector(v, v, 2, 3, 2, 3, 6, 7, 6, 7) * Lines { 1, 1, -1, -1, 1, 1, -1, -1 };
        v = __builtin_shufflevector(v, v, 0, 1, 2, 3, 0, 1, 2, 3)
            + __builtin_shufflevector(v, v, 4, 5, 6, 7, 4, 5, 6, 7) * Lines { 1, 1, 1, 1, -1, -1, -1, -1 };

        // Even lines take the diffused input, odd lines its opposite.
        const float feed = 0.5f * diffused[n];
        const Lines written = hadamardScale * v + Lines { feed, -feed, feed, -feed, feed, -feed, feed, -feed };
        std::memcpy(&writeRows[n][0], &written, sizeof written);
    }
    alignas(16) float lineWritten[lineCount][maxRun];
    transposeRun(&writeRows[0][0], lineCount, &lineWritten[0][0], maxRun, count, lineCount);
    lines.writeRun(&lineWritten[0][0], maxRun, count);
    std::memcpy(&damping[0], &damped, sizeof damped);
    std::memcpy(&decayGain[0], &gain, sizeof gain);
    dampCoef = coef;
}
