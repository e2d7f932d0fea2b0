#pragma once

#include "catalogue/PlaceProfile.h"
#include "engine/DelayLine.h"
#include "engine/DeviceStages.h"
#include "engine/OnePole.h"
#include "engine/ReverbNetwork.h"
#include "engine/SplitLag.h"
#include "engine/StageFade.h"
#include "engine/StereoOnePole.h"
#include "engine/StereoSample.h"
#include "engine/StereoSvf.h"
#include "engine/UpdateRamp.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

// The stages that put the device's sound in a space, in chain order. The signal pair (L, R) from
// the device stages passes the large reverb, the muffling, the leak and the low bell; the width
// and direct level stage then starts the accumulator, to which the slap, the early reflections
// and room tail, the small reverb and the echo add, and which the air low-pass closes.
// Each stage below keeps its state, its coefficients and its threshold flag together; the flags
// and coefficients are set at every coefficient update, and a skipped stage keeps its state.
// Every stage crosses its threshold over a short fade: the filters in the signal's path are
// crossfaded with their input, the stages that add to the accumulator fade their input in and
// out; a stage that turns on from fully faded out starts from cleared state. While the profile
// glides, the gains, filter coefficients and delays move sample by sample, and the long delays
// no faster than maxReadSpeed.
struct SpaceStages
{
    static constexpr std::size_t earlyTapCount = 7;

    // Gains of the early taps, alternating in sign and falling off.
    static constexpr std::array<float, earlyTapCount> earlyTapGain { 0.85f, -0.7f, 0.62f, -0.5f, 0.42f, -0.33f, 0.27f };

    // Lags of the early taps in units of earlyUnit; the right side is spaced wider than the left.
    static constexpr std::array<float, earlyTapCount> earlyTapsLeft { 2.1f, 4.3f, 6.2f, 8.9f, 11.7f, 15.3f, 19.8f };
    static constexpr std::array<float, earlyTapCount> earlyTapsRight { 2.9f, 5.1f, 7.4f, 9.8f, 13.1f, 16.9f, 21.4f };

    // Large reverb: the reverberation of the place where the source plays. It goes in before the
    // muffling, the low bell, the width and the direct level, so all of them shape it too.
    ReverbNetwork reverbA;
    float reverbALevel = 0.0f;
    bool largeReverbActive = false;
    StageFade largeReverbFade;

    // Muffling of a wall or a door: a one-pole slope, bending to a two-pole slope as dullSlope
    // goes from 0 to 1.
    PerChannel<OnePole> dullFirst;
    PerChannel<OnePole> dullSecond;
    float dullSlope = 0.0f;
    float dullCoefficient = 0.0f;  // of both poles and both channels
    bool mufflingActive = false;
    StageFade mufflingFade;

    // Leak: the thin midrange (about 250 Hz to 5 kHz) that gets past the wall, taken before the
    // muffling and added after it.
    PerChannel<OnePole> leakLow;
    PerChannel<OnePole> leakBand;
    float leakLevel = 0.0f;
    bool leakActive = false;
    StageFade leakFade;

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
    StageFade slapFade;

    // Early reflections: seven alternating taps per side at different spacings, darkened by a
    // one-pole. Room tail: a pair of damped feedback combs fed by the reflections.
    DelayLine earlyLineL;
    DelayLine earlyLineR;
    PerChannel<OnePole> earlyDamp;
    float earlyDampCoefficient = 0.0f;
    std::array<SplitLag, earlyTapCount> earlyLagL {};
    std::array<SplitLag, earlyTapCount> earlyLagR {};
    float earlyUnit = 1.0f;  // samples
    UpdateRamp earlyUnitRamp { maxReadSpeed / earlyTapsRight.back() };  // the spacing, sample by sample
    float earlyLevel = 0.0f;
    bool reflectionsActive = false;
    StageFade reflectionsFade;
    PerChannel<DelayLine> tailLines;
    PerChannel<OnePole> tailDamp;
    float tailDelay = 8.0f;  // samples
    PerChannel<float> tailLag {};
    UpdateRamp tailRamp { maxReadSpeed / 1.09f };
    float tailGain = 0.0f;   // tailLevel x 0.5
    bool tailActive = false;
    StageFade tailFade;

    // Small reverb: the reverberation of the listener's side, added after the direct level and
    // not muffled.
    ReverbNetwork reverbB;
    float reverbBLevel = 0.0f;
    bool smallReverbActive = false;
    StageFade smallReverbFade;

    // Echo: two lines that cross their feedback, a short one and one 37 % longer, darkened at
    // 2.5 kHz on every pass.
    PerChannel<DelayLine> echoLines;
    PerChannel<OnePole> echoDamp;
    float echoDelay = 1.0f;  // samples
    PerChannel<float> echoLag {};
    UpdateRamp echoRamp { maxReadSpeed / 1.37f };
    float echoLevel = 0.0f;
    float echoFeedback = 0.0f;
    bool echoActive = false;
    StageFade echoFade;

    // Air: the loss of highs with distance, on the whole accumulator.
    PerChannel<OnePole> airLowPass;
    float airCoefficient = 0.0f;
    bool airActive = false;
    StageFade airFade;

    // Every level and factor above that multiplies a signal, sample by sample while it glides.
    struct GainRamps
    {
        UpdateRamp reverbALevel;
        UpdateRamp dullSlope;
        UpdateRamp leakLevel;
        UpdateRamp stereoWidth;
        UpdateRamp directLevel;
        UpdateRamp slapGain;
        UpdateRamp earlyLevel;
        UpdateRamp tailGain;
        UpdateRamp reverbBLevel;
        UpdateRamp echoLevel;
        UpdateRamp echoFeedback;
        UpdateRamp dullCoefficient;  // the one-pole coefficients of the muffling, reflections and air
        UpdateRamp earlyDampCoefficient;
        UpdateRamp airCoefficient;
    };
    GainRamps gainRamps;

    // Prepares both reverbs, sizes every line and designs the fixed one-poles for fs (Hz).
    void prepare(double fs);

    // Zeroes every line, filter state and both reverbs.
    void reset() noexcept;

    // Keeps every state, but the next update's settings and thresholds apply at once, with no
    // fade or ramp, as after a reset.
    void settle() noexcept;

    // Recomputes every stage's coefficients, lags and threshold from the current profile at fs (Hz).
    void update(const PlaceProfile& p, double fs) noexcept;

    // A run of count samples of the device stages' output through the active space stages: left
    // and right become the widened direct pair, acc the accumulator that the noise stages
    // continue. The stage settings must hold for the whole run; each stage takes it in turn.
    void process(float* left, float* right, StereoSample* acc, int count) noexcept
    {
        if (gainsMoving)
            advanceGains(count);
        const RunGains& g = runGains;
        float fadedLeft[ReverbNetwork::maxRun];
        float fadedRight[ReverbNetwork::maxRun];

        if (largeReverbFade.full())
            addLargeReverb(left, right, left, right, g.reverbALevel, count);
        else if (largeReverbFade.running())
        {
            fadeInput(largeReverbFade, left, right, fadedLeft, fadedRight, count);
            addLargeReverb(fadedLeft, fadedRight, left, right, g.reverbALevel, count);
        }

        if (mufflingFade.steady() && leakFade.steady() && bell3.fade.steady() && ! bell3.gliding() && ! g.dullMoving)
        {
            shapeAtRest(left, right, g, count);
            for (int n = 0; n < count; ++n)
                startAccumulator({ left[n], right[n] }, g, n, left, right, acc);
        }
        else
            for (int n = 0; n < count; ++n)
                startAccumulator(shapeWhileChanging(left[n], right[n], g, n), g, n, left, right, acc);

        if (slapFade.full())
            for (int n = 0; n < count; ++n)
                addSlap({ left[n], right[n] }, g.slapGain[n], acc[n]);
        else if (slapFade.running())
            for (int n = 0; n < count; ++n)
            {
                const float share = slapFade.next();
                addSlap({ share * left[n], share * right[n] }, g.slapGain[n], acc[n]);
            }

        if (reflectionsFade.steady() && tailFade.steady() && ! earlyUnitRamp.moving() && ! tailRamp.moving()
            && ! g.earlyDampMoving)
        {
            if (reflectionsActive)
                addSteadyReflections(left, right, g, acc, count);
        }
        else
            for (int n = 0; n < count; ++n)
                addReflections<true>({ left[n], right[n] }, g, n, acc[n]);

        if (smallReverbFade.full())
            addSmallReverb(left, right, g.reverbBLevel, acc, count);
        else if (smallReverbFade.running())
        {
            fadeInput(smallReverbFade, left, right, fadedLeft, fadedRight, count);
            addSmallReverb(fadedLeft, fadedRight, g.reverbBLevel, acc, count);
        }

        if (echoFade.full() && ! echoRamp.moving() && echoRunFits(count))
            addSteadyEcho(left, right, g, acc, count);
        else if (echoFade.full())
            for (int n = 0; n < count; ++n)
                addEcho({ left[n], right[n] }, g, n, acc[n]);
        else if (echoFade.running())
            for (int n = 0; n < count; ++n)
            {
                const float share = echoFade.next();
                addEcho({ share * left[n], share * right[n] }, g, n, acc[n]);
            }

        if (airFade.full() && ! g.airMoving)
            for (int n = 0; n < count; ++n)
                applyAir(acc[n]);
        else if (airFade.running())
            for (int n = 0; n < count; ++n)
            {
                if (g.airMoving)
                    setBoth({ &airLowPass }, g.airCoefficient[n]);
                const float share = shareOf(airFade);
                const StereoSample dry = acc[n];
                applyAir(acc[n]);
                if (share < 1.0f)
                    acc[n] = { dry.left + share * (acc[n].left - dry.left), dry.right + share * (acc[n].right - dry.right) };
            }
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
    StereoSample widen(float left, float right) const noexcept { return widen(left, right, stereoWidth); }

    // A delay-line lag of at least one slot.
    static float atLeastOne(float lag) noexcept { return std::max(lag, 1.0f); }

    // Read lags of the two tail lines for a comb length in samples; the right one is 9 % longer.
    static PerChannel<float> tailLagsOf(float delay) noexcept { return { atLeastOne(delay), atLeastOne(1.09f * delay) }; }

    // Read lags of the two echo lines for an echo time in samples; the second is 37 % longer.
    static PerChannel<float> echoLagsOf(float delay) noexcept { return { atLeastOne(delay), atLeastOne(1.37f * delay) }; }

private:
    // The gains for each sample of one run.
    struct RunGains
    {
        float reverbALevel[ReverbNetwork::maxRun];
        float dullSlope[ReverbNetwork::maxRun];
        float leakLevel[ReverbNetwork::maxRun];
        float stereoWidth[ReverbNetwork::maxRun];
        float directLevel[ReverbNetwork::maxRun];
        float slapGain[ReverbNetwork::maxRun];
        float earlyLevel[ReverbNetwork::maxRun];
        float tailGain[ReverbNetwork::maxRun];
        float reverbBLevel[ReverbNetwork::maxRun];
        float echoLevel[ReverbNetwork::maxRun];
        float echoFeedback[ReverbNetwork::maxRun];
        float dullCoefficient[ReverbNetwork::maxRun];
        float earlyDampCoefficient[ReverbNetwork::maxRun];
        float airCoefficient[ReverbNetwork::maxRun];
        bool dullMoving;
        bool earlyDampMoving;
        bool airMoving;
    };

    // The gains of every sample of the current run: the settings throughout while they hold, the
    // ramps' values while they glide.
    RunGains runGains {};
    bool gainsMoving = false;

    std::array<StageFade*, 10> fades() noexcept;
    std::array<UpdateRamp*, 14> gains() noexcept;
    std::array<float*, 14> gainRuns() noexcept;
    std::array<float, 14> gainSettings() const noexcept;
    void followThresholds() noexcept;
    void setGains() noexcept;
    void advanceGains(int count) noexcept;

    // Sets one coefficient on both channels of each pair of one-poles.
    static void setBoth(std::initializer_list<PerChannel<OnePole>*> pairs, float coefficient) noexcept
    {
        for (PerChannel<OnePole>* pair : pairs)
            for (OnePole& filter : *pair)
                filter.setCoefficient(coefficient);
    }

    static StereoSample widen(float left, float right, float width) noexcept
    {
        const float mid = (left + right) * 0.5f;
        const float side = (left - right) * 0.5f * width;
        return { mid + side, mid - side };
    }

    // The input scaled sample by sample by a fade under way.
    static void fadeInput(StageFade& fade, const float* left, const float* right, float* fadedLeft,
                          float* fadedRight, int count) noexcept
    {
        for (int n = 0; n < count; ++n)
        {
            const float share = fade.next();
            fadedLeft[n] = share * left[n];
            fadedRight[n] = share * right[n];
        }
    }

    // Share of a stage in the next sample: 1 while fully on, 0 while off, the fade's step between.
    static float shareOf(StageFade& fade) noexcept
    {
        if (fade.full())
            return 1.0f;
        return fade.running() ? fade.next() : 0.0f;
    }

    // The reverb of inLeft and inRight added into left and right.
    void addLargeReverb(const float* inLeft, const float* inRight, float* left, float* right, const float* level,
                        int count) noexcept
    {
        float wetLeft[ReverbNetwork::maxRun];
        float wetRight[ReverbNetwork::maxRun];
        reverbA.process(inLeft, inRight, wetLeft, wetRight, count);
        for (int n = 0; n < count; ++n)
        {
            left[n] += level[n] * wetLeft[n];
            right[n] += level[n] * wetRight[n];
        }
    }

    // Muffling, leak and low bell of a run of both channels, in place, with none of them fading or
    // gliding: the two channels as one vector, each lane taking the steps of the filters it stands
    // for.
    void shapeAtRest(float* left, float* right, const RunGains& g, int count) noexcept
    {
        StereoOnePole first(dullFirst[0], dullFirst[1]);
        StereoOnePole second(dullSecond[0], dullSecond[1]);
        StereoOnePole low(leakLow[0], leakLow[1]);
        StereoOnePole band(leakBand[0], leakBand[1]);
        StereoSvf bell(bell3.filters[0], bell3.filters[1]);
        for (int n = 0; n < count; ++n)
        {
            const Float4 x { left[n], right[n], 0.0f, 0.0f };
            Float4 y = x;
            if (mufflingActive)
            {
                const Float4 s1 = first.tick(x);
                const Float4 s2 = second.tick(s1);
                y = s1 + (s2 - s1) * g.dullSlope[n];
            }
            if (leakActive)
                y = y + g.leakLevel[n] * band.tick(x - low.tick(x));
            if (bell3.active)
                y = bell.tick(y).bell;
            left[n] = y[0];
            right[n] = y[1];
        }
        first.storeStates(dullFirst[0], dullFirst[1]);
        second.storeStates(dullSecond[0], dullSecond[1]);
        low.storeStates(leakLow[0], leakLow[1]);
        band.storeStates(leakBand[0], leakBand[1]);
        bell.storeStates(bell3.filters[0], bell3.filters[1]);
    }

    // Width and direct level of sample n of the shaped pair: the widened pair replaces the
    // signal, and its direct share starts the accumulator.
    static void startAccumulator(StereoSample shaped, const RunGains& g, int n, float* left, float* right,
                                 StereoSample* acc) noexcept
    {
        const StereoSample direct = widen(shaped.left, shaped.right, g.stereoWidth[n]);
        left[n] = direct.left;
        right[n] = direct.right;
        acc[n] = { direct.left * g.directLevel[n], direct.right * g.directLevel[n] };
    }

    // Muffling, leak and low bell of both channels while one of them fades in or out or glides:
    // the muffling and the bell crossfaded with their input, the leak's input faded.
    StereoSample shapeWhileChanging(float left, float right, const RunGains& g, int n) noexcept
    {
        if (g.dullMoving)
            setBoth({ &dullFirst, &dullSecond }, g.dullCoefficient[n]);
        const float muffling = shareOf(mufflingFade);
        const float leak = shareOf(leakFade);
        const float bell = shareOf(bell3.fade);
        if (bell3.gliding())
            bell3.glide();
        float channel[2] = { left, right };
        for (std::size_t ch = 0; ch < 2; ++ch)
        {
            const float x = channel[ch];
            float y = x;
            if (mufflingFade.running())
            {
                const float s1 = dullFirst[ch].tick(x);
                const float s2 = dullSecond[ch].tick(s1);
                y = x + muffling * (s1 + (s2 - s1) * g.dullSlope[n] - x);
            }
            if (leakFade.running())
            {
                const float in = leak * x;
                const float low = leakLow[ch].tick(in);
                y = y + g.leakLevel[n] * leakBand[ch].tick(in - low);
            }
            if (bell3.fade.running())
                y = y + bell * (bell3.process(y, ch) - y);
            channel[ch] = y;
        }
        return { channel[0], channel[1] };
    }

    // Written before it is read: a delay of slapLag - 1 samples.
    void addSlap(const StereoSample& direct, float gain, StereoSample& acc) noexcept
    {
        slapLines[0].write(direct.left);
        slapLines[1].write(direct.right);
        acc.left += gain * slapLines[0].read(slapLag);
        acc.right += gain * slapLines[1].read(slapLag);
    }

    // The taps are read after the write; the tail lines are read before theirs. While either fades,
    // its input is scaled by its share; while the spacing or the damping glides, they move sample by
    // sample.
    template <bool changing>
    void addReflections(const StereoSample& direct, const RunGains& g, int n, StereoSample& acc) noexcept
    {
        const float share = changing ? shareOf(reflectionsFade) : 1.0f;
        if (changing && ! reflectionsFade.running())
            return;
        earlyLineL.write(share * (0.7f * direct.left + 0.3f * direct.right));
        earlyLineR.write(share * (0.7f * direct.right + 0.3f * direct.left));
        float sumL = 0.0f;
        float sumR = 0.0f;
        if (changing && earlyUnitRamp.moving())
            sumTapsWhileSpacingGlides(sumL, sumR);
        else
            for (std::size_t tap = 0; tap < earlyTapCount; ++tap)
            {
                sumL += earlyTapGain[tap] * earlyLagL[tap].readFrom(earlyLineL);
                sumR += earlyTapGain[tap] * earlyLagR[tap].readFrom(earlyLineR);
            }
        addEarlyAndTail<changing>(sumL, sumR, g, n, acc);
    }

    // The damped sums of the taps as reflections, and the room tail they feed.
    template <bool changing>
    void addEarlyAndTail(float sumL, float sumR, const RunGains& g, int n, StereoSample& acc) noexcept
    {
        if (changing && g.earlyDampMoving)
            setBoth({ &earlyDamp }, g.earlyDampCoefficient[n]);
        const float erL = earlyDamp[0].tick(0.5f * sumL);
        const float erR = earlyDamp[1].tick(0.5f * sumR);
        acc.left += g.earlyLevel[n] * erL;
        acc.right += g.earlyLevel[n] * erR;

        if (changing ? tailFade.running() : tailActive)
        {
            const float tailShare = changing ? shareOf(tailFade) : 1.0f;
            const PerChannel<float> lag = changing && tailRamp.moving() ? tailLagsOf(tailRamp.next()) : tailLag;
            const float sL = tailDamp[0].tick(tailLines[0].read(lag[0]));
            const float sR = tailDamp[1].tick(tailLines[1].read(lag[1]));
            tailLines[0].write(tailShare * erL + 0.6f * sL);
            tailLines[1].write(tailShare * erR + 0.6f * sR);
            acc.left += g.tailGain[n] * sL;
            acc.right += g.tailGain[n] * sR;
        }
    }

    // addReflections<false> over a run: the run is written into the early lines first and each tap
    // then read over the whole run, summed in the same order sample by sample.
    void addSteadyReflections(const float* left, const float* right, const RunGains& g, StereoSample* acc,
                              int count) noexcept
    {
        const int longest = std::max(earlyLagL.back().whole, earlyLagR.back().whole) + 1;
        if (longest + count >= earlyLineL.length())
        {
            for (int n = 0; n < count; ++n)
                addReflections<false>({ left[n], right[n] }, g, n, acc[n]);
            return;
        }
        float inL[ReverbNetwork::maxRun];
        float inR[ReverbNetwork::maxRun];
        for (int n = 0; n < count; ++n)
        {
            inL[n] = 0.7f * left[n] + 0.3f * right[n];
            inR[n] = 0.7f * right[n] + 0.3f * left[n];
        }
        earlyLineL.writeRun(inL, count);
        earlyLineR.writeRun(inR, count);
        float sumL[ReverbNetwork::maxRun] = {};
        float sumR[ReverbNetwork::maxRun] = {};
        float tap[ReverbNetwork::maxRun];
        for (std::size_t t = 0; t < earlyTapCount; ++t)
        {
            earlyLineL.readWrittenRun(earlyLagL[t].whole, earlyLagL[t].fraction, tap, count);
            for (int n = 0; n < count; ++n)
                sumL[n] += earlyTapGain[t] * tap[n];
            earlyLineR.readWrittenRun(earlyLagR[t].whole, earlyLagR[t].fraction, tap, count);
            for (int n = 0; n < count; ++n)
                sumR[n] += earlyTapGain[t] * tap[n];
        }
        for (int n = 0; n < count; ++n)
            addEarlyAndTail<false>(sumL[n], sumR[n], g, n, acc[n]);
    }

    // The taps at the spacing of the next sample, while it glides.
    void sumTapsWhileSpacingGlides(float& sumL, float& sumR) noexcept;

    // Fed with the direct pair.
    void addSmallReverb(const float* left, const float* right, const float* level, StereoSample* acc,
                        int count) noexcept
    {
        float wetLeft[ReverbNetwork::maxRun];
        float wetRight[ReverbNetwork::maxRun];
        reverbB.process(left, right, wetLeft, wetRight, count);
        for (int n = 0; n < count; ++n)
        {
            acc[n].left += level[n] * wetLeft[n];
            acc[n].right += level[n] * wetRight[n];
        }
    }

    // Both lines are read before either is written, each fed with the other's damped repeat.
    void addEcho(const StereoSample& direct, const RunGains& g, int n, StereoSample& acc) noexcept
    {
        const PerChannel<float> lag = echoRamp.moving() ? echoLagsOf(echoRamp.next()) : echoLag;
        const float s0 = echoDamp[0].tick(echoLines[0].read(lag[0]));
        const float s1 = echoDamp[1].tick(echoLines[1].read(lag[1]));
        const StereoSample fed = mixEcho(direct, s0, s1, g, n, acc);
        echoLines[0].write(fed.left);
        echoLines[1].write(fed.right);
    }

    // The damped repeats s0 and s1 of sample n into the accumulator; returns what the two lines
    // take in: the direct pair, each side with the other line's repeat.
    static StereoSample mixEcho(const StereoSample& direct, float s0, float s1, const RunGains& g, int n,
                                StereoSample& acc) noexcept
    {
        acc.left += g.echoLevel[n] * (0.55f * s0 + 0.2f * s1);
        acc.right += g.echoLevel[n] * (0.45f * s1 + 0.2f * s0);
        return { direct.left + g.echoFeedback[n] * s1, direct.right + g.echoFeedback[n] * s0 };
    }

    // Whether the echo lines, at rest, can take a run's reads before its writes: each lag longer
    // than the run and short enough that the run's writes leave what it reads alone.
    bool echoRunFits(int count) const noexcept
    {
        const int longest = static_cast<int>(std::max(echoLag[0], echoLag[1])) + 1;
        const int shortest = static_cast<int>(std::min(echoLag[0], echoLag[1]));
        return shortest >= count && longest + count < echoLines[0].length();
    }

    // addEcho over a run with the lags at rest: the run's reads first, then its writes.
    void addSteadyEcho(const float* left, const float* right, const RunGains& g, StereoSample* acc, int count) noexcept
    {
        float read0[ReverbNetwork::maxRun];
        float read1[ReverbNetwork::maxRun];
        const SplitLag lag0 = SplitLag::of(echoLag[0]);
        const SplitLag lag1 = SplitLag::of(echoLag[1]);
        echoLines[0].readRun(lag0.whole, lag0.fraction, read0, count);
        echoLines[1].readRun(lag1.whole, lag1.fraction, read1, count);
        float written0[ReverbNetwork::maxRun];
        float written1[ReverbNetwork::maxRun];
        for (int n = 0; n < count; ++n)
        {
            const float s0 = echoDamp[0].tick(read0[n]);
            const float s1 = echoDamp[1].tick(read1[n]);
            const StereoSample fed = mixEcho({ left[n], right[n] }, s0, s1, g, n, acc[n]);
            written0[n] = fed.left;
            written1[n] = fed.right;
        }
        echoLines[0].writeRun(written0, count);
        echoLines[1].writeRun(written1, count);
    }

    void applyAir(StereoSample& acc) noexcept
    {
        acc.left = airLowPass[0].tick(acc.left);
        acc.right = airLowPass[1].tick(acc.right);
    }
};
