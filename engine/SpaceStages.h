#pragma once

#include "catalogue/PlaceProfile.h"
#include "engine/DelayLine.h"
#include "engine/DeviceStages.h"
#include "engine/OnePole.h"
#include "engine/ReverbNetwork.h"
#include "engine/SplitLag.h"
#include "engine/StereoSample.h"

#include <algorithm>
#include <array>
#include <cstddef>

// The stages that put the device's sound in a space, in chain order. The signal pair (L, R) from
// the device stages passes the large reverb, the muffling, the leak and the low bell; the width
// and direct level stage then starts the accumulator, to which the slap, the early reflections
// and room tail, the small reverb and the echo add, and which the air low-pass closes.
// Each stage below keeps its state, its coefficients and its threshold flag together; the flags
// and coefficients are set at every coefficient update, and a skipped stage keeps its state.
struct SpaceStages
{
    static constexpr std::size_t earlyTapCount = 7;

    // Large reverb: the reverberation of the place where the source plays. It goes in before the
    // muffling, the low bell, the width and the direct level, so all of them shape it too.
    ReverbNetwork reverbA;
    float reverbALevel = 0.0f;
    bool largeReverbActive = false;

    // Muffling of a wall or a door: a one-pole slope, bending to a two-pole slope as dullSlope
    // goes from 0 to 1.
    PerChannel<OnePole> dullFirst;
    PerChannel<OnePole> dullSecond;
    float dullSlope = 0.0f;
    bool mufflingActive = false;

    // Leak: the thin midrange (about 250 Hz to 5 kHz) that gets past the wall, taken before the
    // muffling and added after it.
    PerChannel<OnePole> leakLow;
    PerChannel<OnePole> leakBand;
    float leakLevel = 0.0f;
    bool leakActive = false;

    // Low bell: the low resonance of the room.
    Bell bell3;

    // Width and direct level: the mid/side balance, and the share of the direct sound in the
    // accumulator.
    float stereoWidth = 1.0f;
    float directLevel = 1.0f;

    // Slap: a 2.8 ms copy of each channel, as of a hard surface right behind the speaker.
    PerChannel<DelayLine> slapLines;
    float slapDelay = 1.0f;  // samples
    float slapLag = 1.0f;    // read lag after the write
    float slapGain = 0.0f;   // slapLevel x directLevel
    bool slapActive = false;

    // Early reflections: seven alternating taps per side at different spacings, darkened by a
    // one-pole. Room tail: a pair of damped feedback combs fed by the reflections.
    DelayLine earlyLineL;
    DelayLine earlyLineR;
    PerChannel<OnePole> earlyDamp;
    std::array<SplitLag, earlyTapCount> earlyLagL {};
    std::array<SplitLag, earlyTapCount> earlyLagR {};
    float earlyUnit = 1.0f;  // samples
    float earlyLevel = 0.0f;
    bool reflectionsActive = false;
    PerChannel<DelayLine> tailLines;
    PerChannel<OnePole> tailDamp;
    float tailDelay = 8.0f;  // samples
    PerChannel<float> tailLag {};
    float tailGain = 0.0f;   // tailLevel x 0.5
    bool tailActive = false;

    // Small reverb: the reverberation of the listener's side, added after the direct level and
    // not muffled.
    ReverbNetwork reverbB;
    float reverbBLevel = 0.0f;
    bool smallReverbActive = false;

    // Echo: two lines that cross their feedback, a short one and one 37 % longer, darkened at
    // 2.5 kHz on every pass.
    PerChannel<DelayLine> echoLines;
    PerChannel<OnePole> echoDamp;
    float echoDelay = 1.0f;  // samples
    PerChannel<float> echoLag {};
    float echoLevel = 0.0f;
    float echoFeedback = 0.0f;
    bool echoActive = false;

    // Air: the loss of highs with distance, on the whole accumulator.
    PerChannel<OnePole> airLowPass;
    bool airActive = false;

    // Prepares both reverbs, sizes every line and designs the fixed one-poles for fs (Hz).
    void prepare(double fs);

    // Zeroes every line, filter state and both reverbs.
    void reset() noexcept;

    // Recomputes every stage's coefficients, lags and threshold from the current profile at fs (Hz).
    void update(const PlaceProfile& p, double fs) noexcept;

    // A run of count samples of the device stages' output through the active space stages: left
    // and right become the widened direct pair, acc the accumulator that the noise stages
    // continue. The stage settings must hold for the whole run; each stage takes it in turn.
    void process(float* left, float* right, StereoSample* acc, int count) noexcept
    {
        if (largeReverbActive)
            addLargeReverb(left, right, count);
        for (int n = 0; n < count; ++n)
        {
            const StereoSample direct = widen(shapeChannel(left[n], 0), shapeChannel(right[n], 1));
            left[n] = direct.left;
            right[n] = direct.right;
            acc[n] = { direct.left * directLevel, direct.right * directLevel };
        }
        if (slapActive)
            for (int n = 0; n < count; ++n)
                addSlap({ left[n], right[n] }, acc[n]);
        if (reflectionsActive)
            for (int n = 0; n < count; ++n)
                addReflections({ left[n], right[n] }, acc[n]);
        if (smallReverbActive)
            addSmallReverb(left, right, acc, count);
        if (echoActive)
            for (int n = 0; n < count; ++n)
                addEcho({ left[n], right[n] }, acc[n]);
        if (airActive)
            for (int n = 0; n < count; ++n)
                applyAir(acc[n]);
    }

    // One stereo sample of the device stages' output through the active space stages; returns the
    // accumulator that the noise stages continue.
    StereoSample process(float left, float right) noexcept
    {
        StereoSample acc;
        process(&left, &right, &acc, 1);
        return acc;
    }

    // Width stage alone: the pair with its side signal scaled by stereoWidth (L', R').
    StereoSample widen(float left, float right) const noexcept
    {
        const float mid = (left + right) * 0.5f;
        const float side = (left - right) * 0.5f * stereoWidth;
        return { mid + side, mid - side };
    }

private:
    void addLargeReverb(float* left, float* right, int count) noexcept
    {
        float wetLeft[ReverbNetwork::maxRun];
        float wetRight[ReverbNetwork::maxRun];
        reverbA.process(left, right, wetLeft, wetRight, count);
        for (int n = 0; n < count; ++n)
        {
            left[n] += reverbALevel * wetLeft[n];
            right[n] += reverbALevel * wetRight[n];
        }
    }

    // Muffling, leak and low bell of one channel.
    float shapeChannel(float x, std::size_t ch) noexcept
    {
        float y = x;
        if (mufflingActive)
        {
            const float s1 = dullFirst[ch].tick(x);
            const float s2 = dullSecond[ch].tick(s1);
            y = s1 + (s2 - s1) * dullSlope;
        }
        if (leakActive)
        {
            const float low = leakLow[ch].tick(x);
            y = y + leakLevel * leakBand[ch].tick(x - low);
        }
        if (bell3.active)
            y = bell3.process(y, ch);
        return y;
    }

    // Written before it is read: a delay of slapLag - 1 samples.
    void addSlap(const StereoSample& direct, StereoSample& acc) noexcept
    {
        slapLines[0].write(direct.left);
        slapLines[1].write(direct.right);
        acc.left += slapGain * slapLines[0].read(slapLag);
        acc.right += slapGain * slapLines[1].read(slapLag);
    }

    // The taps are read after the write; the tail lines are read before theirs.
    void addReflections(const StereoSample& direct, StereoSample& acc) noexcept
    {
        static constexpr std::array<float, earlyTapCount> tapGain { 0.85f, -0.7f, 0.62f, -0.5f,
                                                                    0.42f, -0.33f, 0.27f };
        earlyLineL.write(0.7f * direct.left + 0.3f * direct.right);
        earlyLineR.write(0.7f * direct.right + 0.3f * direct.left);
        float sumL = 0.0f;
        float sumR = 0.0f;
        for (std::size_t tap = 0; tap < earlyTapCount; ++tap)
        {
            sumL += tapGain[tap] * earlyLagL[tap].readFrom(earlyLineL);
            sumR += tapGain[tap] * earlyLagR[tap].readFrom(earlyLineR);
        }
        const float erL = earlyDamp[0].tick(0.5f * sumL);
        const float erR = earlyDamp[1].tick(0.5f * sumR);
        acc.left += earlyLevel * erL;
        acc.right += earlyLevel * erR;

        if (tailActive)
        {
            const float sL = tailDamp[0].tick(tailLines[0].read(tailLag[0]));
            const float sR = tailDamp[1].tick(tailLines[1].read(tailLag[1]));
            tailLines[0].write(erL + 0.6f * sL);
            tailLines[1].write(erR + 0.6f * sR);
            acc.left += tailGain * sL;
            acc.right += tailGain * sR;
        }
    }

    // Fed with the direct pair.
    void addSmallReverb(const float* left, const float* right, StereoSample* acc, int count) noexcept
    {
        float wetLeft[ReverbNetwork::maxRun];
        float wetRight[ReverbNetwork::maxRun];
        reverbB.process(left, right, wetLeft, wetRight, count);
        for (int n = 0; n < count; ++n)
        {
            acc[n].left += reverbBLevel * wetLeft[n];
            acc[n].right += reverbBLevel * wetRight[n];
        }
    }

    // Both lines are read before either is written, each fed with the other's damped repeat.
    void addEcho(const StereoSample& direct, StereoSample& acc) noexcept
    {
        const float s0 = echoDamp[0].tick(echoLines[0].read(echoLag[0]));
        const float s1 = echoDamp[1].tick(echoLines[1].read(echoLag[1]));
        echoLines[0].write(direct.left + echoFeedback * s1);
        echoLines[1].write(direct.right + echoFeedback * s0);
        acc.left += echoLevel * (0.55f * s0 + 0.2f * s1);
        acc.right += echoLevel * (0.45f * s1 + 0.2f * s0);
    }

    void applyAir(StereoSample& acc) noexcept
    {
        acc.left = airLowPass[0].tick(acc.left);
        acc.right = airLowPass[1].tick(acc.right);
    }
};
