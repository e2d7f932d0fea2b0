#pragma once

#include "catalogue/PlaceProfile.h"
#include "engine/DelayLine.h"
#include "engine/FastMath.h"
#include "engine/OnePole.h"
#include "engine/Oscillator.h"
#include "engine/StageFade.h"
#include "engine/StereoSample.h"
#include "engine/StereoSvf.h"
#include "engine/Svf.h"
#include "engine/SvfRamp.h"
#include "engine/UpdateRamp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>

// The stages that make the signal sound as if it came out of a device or through a medium, in
// chain order. Each stage keeps its own state, takes its coefficients from the current profile at
// every coefficient update, and runs only while its controlling field is past its threshold
// (`active`); a skipped stage keeps its state untouched. A stage crosses its threshold over a short
// fade (`fade`) and, turned on from fully faded out, starts from cleared state; while the profile
// glides, its settings move sample by sample (`glide`) rather than at every update.

// Tape and record pitch wobble: both channels pass a delay line whose length a slow, lopsided wow
// (0.55 Hz) and a fast flutter (6.5 Hz) modulate.
struct WowFlutter
{
    PerChannel<DelayLine> wobbleLines;
    std::array<Oscillator, 2> wobblePhase; // wow, flutter
    float wowMs = 0.0f;
    float flutterMs = 0.0f;
    UpdateRamp wowRamp;      // the depths sample by sample while they glide
    UpdateRamp flutterRamp;
    float rate = 48000.0f;
    bool active = false;
    StageFade fade;

    // Sizes the lines for 30 ms at fs (Hz) and sets the two oscillator rates.
    void prepare(double fs)
    {
        rate = static_cast<float>(fs);
        for (DelayLine& line : wobbleLines)
            line.resize(static_cast<int>(0.03 * fs) + 4);
        wobblePhase[0].increment = 3.45576f / rate;
        wobblePhase[1].increment = 40.840797f / rate;
    }

    // Zeroes the lines and both phases.
    void reset() noexcept
    {
        for (DelayLine& line : wobbleLines)
            line.clear();
        for (Oscillator& oscillator : wobblePhase)
            oscillator.phase = 0.0f;
        settle();
    }

    // The next depths apply at once.
    void settle() noexcept
    {
        wowRamp.reset();
        flutterRamp.reset();
    }

    // Takes the wow and flutter depths (ms) of the profile.
    void update(const PlaceProfile& p) noexcept
    {
        wowMs = p.wowMs;
        flutterMs = p.flutterMs;
        active = wowMs > 0.001f || flutterMs > 0.001f;
        if (fade.want(active))
            reset();
        wowRamp.set(wowMs);
        flutterRamp.set(flutterMs);
    }

    // Delays both channels of a run (at most samplesPerUpdate samples) by the modulated time, with
    // the depths moving sample by sample while they glide.
    void process(float* left, float* right, int count) noexcept
    {
        if (wowRamp.moving() || flutterRamp.moving())
            for (int n = 0; n < count; ++n)
                process(left[n], right[n], wowRamp.next(), flutterRamp.next());
        else
            processAtRest(left, right, count);
    }

    // Delays both channels by the modulated time for depths in ms; the line is written before it
    // is read.
    void process(float& left, float& right, float wow, float flutter) noexcept
    {
        const float p0 = wobblePhase[0].advance();
        const float p1 = wobblePhase[1].advance();
        delayThrough(left, right, delayFor(p0, p1, wow, flutter));
    }

private:
    // The delay in samples at wow phase p0 and flutter phase p1 (T is float or Float4, lane for
    // lane the same bits). 2.7 times the wrapped phase: the wow curve jumps slightly at each wrap.
    template <typename T>
    T delayFor(T p0, T p1, float wow, float flutter) const noexcept
    {
        const T m0 = 1.6f + 1.3f * fastSine(p0) + 0.3f * fastSine(2.7f * p0);
        const T m1 = 0.12f + 0.09f * fastSine(p1);
        const T delay = (wow * m0 + flutter * m1) * 0.001f * rate + 1.0f;
        if constexpr (std::is_same_v<T, float>)
            return std::max(delay, 1.0f);
        else
            return select(delay < 1.0f, Float4 { 1.0f, 1.0f, 1.0f, 1.0f }, delay);
    }

    // With the depths at rest: the run's phases, then its delays four samples at a time, then the
    // lines.
    void processAtRest(float* left, float* right, int count) noexcept
    {
        float wowPhases[samplesPerUpdate];
        float flutterPhases[samplesPerUpdate];
        float delays[samplesPerUpdate];
        for (int n = 0; n < count; ++n)
        {
            wowPhases[n] = wobblePhase[0].advance();
            flutterPhases[n] = wobblePhase[1].advance();
        }
        int n = 0;
        for (; n + 4 <= count; n += 4)
            storeFloat4(delays + n, delayFor(loadFloat4(wowPhases + n), loadFloat4(flutterPhases + n), wowMs, flutterMs));
        for (; n < count; ++n)
            delays[n] = delayFor(wowPhases[n], flutterPhases[n], wowMs, flutterMs);
        for (n = 0; n < count; ++n)
            delayThrough(left[n], right[n], delays[n]);
    }

    void delayThrough(float& left, float& right, float delay) noexcept
    {
        wobbleLines[0].write(left);
        left = wobbleLines[0].read(delay);
        wobbleLines[1].write(right);
        right = wobbleLines[1].read(delay);
    }
};

// Takes a two-section design for both channels: at once when it has not moved since the last
// update (or after a reset), else sample by sample through the ramps.
inline void useDesign(const std::array<Svf, 2>& designed, PerChannel<std::array<Svf, 2>>& sections,
                      std::array<SvfRamp, 2>& ramps) noexcept
{
    ramps[0].set(designed[0].coefficients());
    ramps[1].set(designed[1].coefficients());
    if (ramps[0].moving() || ramps[1].moving())
        return;
    for (auto& channel : sections)
        for (std::size_t i = 0; i < 2; ++i)
            channel[i].setCoefficients(designed[i].coefficients());
}

// Moves both channels' sections one sample further along their ramps.
inline void glideSections(PerChannel<std::array<Svf, 2>>& sections, std::array<SvfRamp, 2>& ramps) noexcept
{
    const std::array<Svf::Coefficients, 2> c { ramps[0].next(), ramps[1].next() };
    for (auto& channel : sections)
        for (std::size_t i = 0; i < 2; ++i)
            channel[i].setCoefficients(c[i]);
}

// Two filter sections per channel whose coefficients glide together, and the stage's fade.
struct TwoSections
{
    PerChannel<std::array<Svf, 2>> sections;
    std::array<SvfRamp, 2> ramps;  // one per section
    bool active = false;
    StageFade fade;

    // Zeroes the filter states; the next design applies at once.
    void reset() noexcept
    {
        for (auto& channel : sections)
            for (Svf& section : channel)
                section.reset();
        settle();
    }

    // The next design applies at once.
    void settle() noexcept
    {
        for (SvfRamp& ramp : ramps)
            ramp.reset();
    }

    // True while the coefficients are on their way to the latest design.
    bool gliding() const noexcept { return ramps[0].moving() || ramps[1].moving(); }

    // Moves both channels' coefficients one sample further.
    void glide() noexcept { glideSections(sections, ramps); }
};

// Fourth-order high-pass of a small speaker or a telephone line, with a resonant second section.
struct HighPass : TwoSections
{
    // Designs both channels at the profile's cutoff (log2 Hz) and resonance.
    void update(const PlaceProfile& p, double fs) noexcept
    {
        active = p.highPassHz > 3.5f;
        if (fade.want(active))
            reset();
        const float hz = Svf::profileHz(std::exp2(p.highPassHz), fs);
        const float secondK = 1.0f / (p.highPassQ * 1.3066f / 0.7071f);
        std::array<Svf, 2> designed;
        designed[0].design(hz, Svf::butterworthFirstK, fs);
        designed[1].design(hz, secondK, fs);
        useDesign(designed, sections, ramps);
    }

    // One sample of channel ch through both sections.
    float process(float x, std::size_t ch) noexcept
    {
        auto& s = sections[ch];
        return s[1].tick(s[0].tick(x).high).high;
    }
};

// A peak or dip of the profile's gain (dB) at its frequency, unity gain away from it.
struct Bell
{
    PerChannel<Svf> filters;
    SvfRamp ramp;
    bool active = false;
    StageFade fade;

    // Designs both channels for a frequency in log2 Hz, a gain in dB and a Q.
    void update(float log2Hz, float gainDb, float q, double fs) noexcept
    {
        active = std::abs(gainDb) > 0.01f;
        if (fade.want(active))
            reset();
        const float hz = Svf::profileHz(std::exp2(log2Hz), fs);
        Svf designed;
        designed.designBell(hz, gainDb, q, fs);
        ramp.set(designed.coefficients());
        if (! ramp.moving())
            for (Svf& filter : filters)
                filter.designBell(hz, gainDb, q, fs);
    }

    // Zeroes the filter states; the next design applies at once.
    void reset() noexcept
    {
        for (Svf& filter : filters)
            filter.reset();
        settle();
    }

    // The next design applies at once.
    void settle() noexcept { ramp.reset(); }

    // True while the coefficients are on their way to the latest design.
    bool gliding() const noexcept { return ramp.moving(); }

    // Moves both channels' coefficients one sample further.
    void glide() noexcept
    {
        const Svf::Coefficients c = ramp.next();
        for (Svf& filter : filters)
            filter.setCoefficients(c);
    }

    // One sample of channel ch through the bell.
    float process(float x, std::size_t ch) noexcept { return filters[ch].tick(x).bell; }
};

// Fourth-order Butterworth low-pass: the top end a device or line cannot reproduce.
struct LowPass : TwoSections
{
    // Designs both channels at the profile's cutoff (log2 Hz), kept under 0.45 fs.
    void update(const PlaceProfile& p, double fs) noexcept
    {
        active = p.lowPassHz < 14.3f;
        if (fade.want(active))
            reset();
        const float hz = Svf::profileHz(std::min(std::exp2(p.lowPassHz), 0.45f * static_cast<float>(fs)), fs);
        std::array<Svf, 2> designed;
        designed[0].design(hz, Svf::butterworthFirstK, fs);
        designed[1].design(hz, Svf::butterworthSecondK, fs);
        useDesign(designed, sections, ramps);
    }

    // One sample of channel ch through both sections.
    float process(float x, std::size_t ch) noexcept
    {
        auto& s = sections[ch];
        return s[1].tick(s[0].tick(x).low).low;
    }
};

// Asymmetric tanh saturation of a driven amplifier. The bias adds even harmonics, the offset puts
// silence back at zero, the norm keeps 0.3 at 0.3, and a 15 Hz one-pole removes the DC that the
// asymmetry leaves on loud signals.
struct Drive
{
    PerChannel<OnePole> dcBlock;
    float driveGain = 1.0f;
    float driveBias = 0.0f;
    float driveOffset = 0.0f;
    float driveNorm = 1.0f;
    std::array<UpdateRamp, 4> ramps;  // gain, bias, offset and norm, sample by sample while they glide
    bool active = false;
    StageFade fade;

    // Designs the DC blockers for fs (Hz).
    void prepare(double fs) noexcept
    {
        for (OnePole& filter : dcBlock)
            filter.design(15.0f, fs);
    }

    // Zeroes the DC blockers; the next curve applies at once.
    void reset() noexcept
    {
        for (OnePole& filter : dcBlock)
            filter.reset();
        settle();
    }

    // The next curve applies at once.
    void settle() noexcept
    {
        for (UpdateRamp& ramp : ramps)
            ramp.reset();
    }

    // Sets the curve for the profile's drive amount (0..1).
    void update(const PlaceProfile& p) noexcept
    {
        const float amount = p.driveAmount;
        active = amount > 0.001f;
        if (fade.want(active))
            reset();
        const float gain = 1.0f + 10.0f * (amount * amount);
        const float bias = 0.12f * amount;
        // The same tanh as the sample loop, so that silence comes out exactly as silence.
        const float offset = fastTanh(bias * gain);
        const float norm = 0.3f / (fastTanh((bias + 0.3f) * gain) - offset);
        const std::array<float, 4> values { gain, bias, offset, norm };
        for (std::size_t i = 0; i < ramps.size(); ++i)
            ramps[i].set(values[i]);
        if (! gliding())
        {
            driveGain = gain;
            driveBias = bias;
            driveOffset = offset;
            driveNorm = norm;
        }
    }

    // True while the curve is on its way to the latest setting.
    bool gliding() const noexcept
    {
        return std::any_of(ramps.begin(), ramps.end(), [](const UpdateRamp& ramp) { return ramp.moving(); });
    }

    // Moves the curve one sample further.
    void glide() noexcept
    {
        driveGain = ramps[0].next();
        driveBias = ramps[1].next();
        driveOffset = ramps[2].next();
        driveNorm = ramps[3].next();
    }

    // The saturating curve alone, before the DC blocker (T is float or Float4).
    template <typename T>
    T shape(T x) const noexcept
    {
        return (fastTanh((x + driveBias) * driveGain) - driveOffset) * driveNorm;
    }

    // A run of both channels with the curve at rest: the curve four samples at a time, lane for
    // lane the scalar one and with no branch on the level, then each DC blocker in turn.
    void processRun(float* left, float* right, int count) noexcept
    {
        for (std::size_t ch = 0; ch < 2; ++ch)
        {
            float* x = ch == 0 ? left : right;
            int n = 0;
            for (; n + 4 <= count; n += 4)
                storeFloat4(x + n, shape(loadFloat4(x + n)));
            for (; n < count; ++n)
                x[n] = shape(x[n]);
            OnePole& blocker = dcBlock[ch];
            for (n = 0; n < count; ++n)
            {
                const float y = x[n];
                x[n] = y - blocker.tick(y);
            }
        }
    }

    // One sample of channel ch: the curve, then the DC blocker's high-pass.
    float process(float x, std::size_t ch) noexcept
    {
        const float y = shape(x);
        return y - dcBlock[ch].tick(y);
    }
};

// Hard clipping at +-0.3 after a gain, blended in by the clip amount, as of a horn driver.
struct Clip
{
    float clipGain = 1.0f;
    float blend = 0.0f;
    std::array<UpdateRamp, 2> ramps;  // gain and blend, sample by sample while they glide
    bool active = false;
    StageFade fade;

    // The next setting applies at once (the stage keeps no state).
    void settle() noexcept
    {
        for (UpdateRamp& ramp : ramps)
            ramp.reset();
    }

    void reset() noexcept { settle(); }

    // Sets gain and blend for the profile's clip amount (0..1).
    void update(const PlaceProfile& p) noexcept
    {
        active = p.clipAmount > 0.001f;
        if (fade.want(active))
            reset();
        const float gain = 1.0f + 14.0f * p.clipAmount;
        const float share = std::min(1.5f * p.clipAmount, 1.0f);
        ramps[0].set(gain);
        ramps[1].set(share);
        if (! gliding())
        {
            clipGain = gain;
            blend = share;
        }
    }

    // True while gain or blend is on its way to the latest setting.
    bool gliding() const noexcept { return ramps[0].moving() || ramps[1].moving(); }

    // Moves gain and blend one sample further.
    void glide() noexcept
    {
        clipGain = ramps[0].next();
        blend = ramps[1].next();
    }

    // One clipped sample.
    float process(float x) const noexcept
    {
        const float t = std::clamp(x * clipGain, -0.3f, 0.3f);
        return x + (t - x) * blend;
    }

    // The same for either channel.
    float process(float x, std::size_t) const noexcept { return process(x); }
};

// Short feedback comb of 0.45 ms darkened at 5 kHz: the ring of a horn or a plastic enclosure,
// with resonances at multiples of about 2.2 kHz.
struct Box
{
    PerChannel<DelayLine> boxLines;
    PerChannel<OnePole> boxDamp;
    float boxDelay = 1.0f;
    float boxAmount = 0.0f;
    UpdateRamp amountRamp;  // the loop gain sample by sample while it glides
    bool active = false;
    StageFade fade;

    // Sizes the lines for 10 ms at fs (Hz), designs the dampers and sets the comb delay.
    void prepare(double fs)
    {
        for (DelayLine& line : boxLines)
            line.resize(static_cast<int>(0.01 * fs) + 4);
        for (OnePole& filter : boxDamp)
            filter.design(5000.0f, fs);
        boxDelay = std::max(0.00045f * static_cast<float>(fs), 1.0f);
    }

    // Zeroes the lines and the dampers; the next amount applies at once.
    void reset() noexcept
    {
        for (DelayLine& line : boxLines)
            line.clear();
        for (OnePole& filter : boxDamp)
            filter.reset();
        settle();
    }

    // The next amount applies at once.
    void settle() noexcept { amountRamp.reset(); }

    // Takes the profile's box amount (0..1), which sets the loop gain.
    void update(const PlaceProfile& p) noexcept
    {
        active = p.boxAmount > 0.001f;
        if (fade.want(active))
            reset();
        amountRamp.set(p.boxAmount);
        if (! gliding())
            boxAmount = p.boxAmount;
    }

    // True while the amount is on its way to the latest setting.
    bool gliding() const noexcept { return amountRamp.moving(); }

    // Moves the amount one sample further.
    void glide() noexcept { boxAmount = amountRamp.next(); }

    // One sample of channel ch; the line is read before it is written.
    float process(float x, std::size_t ch) noexcept
    {
        const float y = boxLines[ch].read(boxDelay);
        const float s = boxDamp[ch].tick(y);
        const float out = x + s * 0.62f * boxAmount;
        boxLines[ch].write(out);
        return out;
    }
};

// Hard-knee peak compressor, one gain for both channels: threshold -18 dBFS, ratio 1:1 to 7:1,
// 3 ms attack, 120 ms release, no make-up gain.
struct Compressor
{
    float compAttack = 0.0f;
    float compRelease = 0.0f;
    float gentleAttack = 0.0f;  // while a switch is under way
    float attack = 0.0f;        // the one in use
    float compEnvelope = 0.0f;
    float compRatio = 1.0f;
    float reduction = 0.0f; // 1 - 1/ratio: the share of the overshoot (dB) that is taken off
    UpdateRamp reductionRamp;  // the reduction sample by sample while it glides
    bool active = false;
    StageFade fade;

    // Longest run that process takes at once.
    static constexpr int maxRun = 16;

    // The attack and release of whole runs of 0..maxRun samples, for the skipped stage's follower.
    std::array<float, maxRun + 1> runAttack {};
    std::array<float, maxRun + 1> runRelease {};

    // Sets the attack and release coefficients for fs (Hz).
    void prepare(double fs) noexcept
    {
        compAttack = OnePole::timeCoefficient(0.003f, fs);
        compRelease = OnePole::timeCoefficient(0.12f, fs);
        gentleAttack = OnePole::timeCoefficient(0.03f, fs);
        attack = compAttack;
        for (std::size_t samples = 0; samples <= maxRun; ++samples)
        {
            runAttack[samples] = 1.0f - std::pow(1.0f - compAttack, static_cast<float>(samples));
            runRelease[samples] = 1.0f - std::pow(1.0f - compRelease, static_cast<float>(samples));
        }
    }

    // Zeroes the envelope; the next ratio applies at once.
    void reset() noexcept
    {
        compEnvelope = 0.0f;
        settle();
    }

    // The next ratio applies at once, and the attack is the usual one.
    void settle() noexcept
    {
        reductionRamp.reset();
        attack = compAttack;
    }

    // Sets the ratio for the profile's compression amount (0..1).
    void update(const PlaceProfile& p) noexcept
    {
        active = p.compAmount > 0.001f;
        // The envelope is followed while the stage is skipped, so it is kept when it returns.
        if (fade.want(active))
            settle();
        compRatio = 1.0f + 6.0f * p.compAmount;
        reduction = 1.0f - 1.0f / compRatio;
        reductionRamp.set(reduction);
    }

    // While the profile is far from its target (a place switch or a jump of a control), the
    // envelope attacks over 30 ms instead of 3: the level reaching the compressor can rise by tens
    // of dB within a few cycles as a high-pass glides down, and a 3 ms attack would bend every
    // half-cycle of that rise, where neither place compresses the signal so. Called once per
    // coefficient update; the attack comes back to 3 ms over about 50 ms, as an envelope left
    // behind by the gentle one would otherwise be caught up in a few cycles all the same.
    void attackGently(bool gently) noexcept
    {
        if (gently)
            attack = gentleAttack;
        else if (attack < compAttack)
            attack = std::min(attack * 1.016f, compAttack);
    }

    // While the stage is skipped, its envelope still follows the signal, coarsely: one step per
    // run towards the run's peak. Turned on from a cleared or a stale envelope, the compressor
    // would attack in bursts at every peak while its envelope caught up.
    void followWhileSkipped(const float* left, const float* right, int count) noexcept
    {
        float peak = 0.0f;
        for (int n = 0; n < count; ++n)
            peak = std::max(peak, std::max(std::abs(left[n]), std::abs(right[n])));
        const auto index = static_cast<std::size_t>(count);
        compEnvelope += (peak - compEnvelope) * (peak > compEnvelope ? runAttack[index] : runRelease[index]);
    }

    // A run of count (at most maxRun) samples: follows the larger channel's peak and turns both
    // channels down by the same gain. The envelope goes sample by sample; the gains, which
    // depend on nothing but the envelope, four at a time.
    void process(float* left, float* right, int count) noexcept
    {
        alignas(16) float envelope[maxRun] = {};
        float followed = compEnvelope;
        for (int n = 0; n < count; ++n)
        {
            const float peak = std::max(std::abs(left[n]), std::abs(right[n]));
            followed += (peak - followed) * (peak > followed ? attack : compRelease);
            envelope[n] = followed;
        }
        compEnvelope = followed;

        // The level over the threshold, counted in doublings rather than dB: 18 dB is 2.99 of
        // them, and the gain 10^(-reduction x dB / 20) is 2^(-reduction x doublings). Below the
        // threshold the gain is exactly 1, which leaves the samples as they are.
        constexpr float thresholdDoublings = 2.98973521f;
        const Float4 floor { 1e-9f, 1e-9f, 1e-9f, 1e-9f };
        const Float4 unity { 1.0f, 1.0f, 1.0f, 1.0f };
        alignas(16) float reductionAt[maxRun];
        const bool gliding = reductionRamp.moving();
        if (gliding)
        {
            reductionRamp.fill(reductionAt, count);
            std::fill(reductionAt + count, reductionAt + maxRun, reduction);
        }
        alignas(16) float gain[maxRun];
        for (int n = 0; n < count; n += 4)
        {
            const Float4 followedLevel = loadFloat4(&envelope[n]);
            const Float4 level = fastLog2(select(followedLevel < floor, floor, followedLevel)) + thresholdDoublings;
            const Float4 taken = gliding ? -loadFloat4(&reductionAt[n]) * level : -reduction * level;
            storeFloat4(&gain[n], select(level > 0.0f, fastExp2(taken), unity));
        }
        if (! fade.full())
            for (int n = 0; n < count; ++n)
                gain[n] = 1.0f + fade.next() * (gain[n] - 1.0f);
        for (int n = 0; n < count; ++n)
        {
            left[n] *= gain[n];
            right[n] *= gain[n];
        }
    }

    // One sample of both channels.
    void process(float& left, float& right) noexcept { process(&left, &right, 1); }
};

// Lo-fi voice codec: both channels are mu-law companded and held codecHz times per second, then
// smoothed by a fourth-order low-pass at 0.45 codecHz, and mixed in by codecMix.
struct Codec
{
    PerChannel<std::array<Svf, 2>> codecLowPass;
    PerChannel<float> codecHeld {};
    float codecPhase = 1.0f;
    float codecStep = 0.0f;
    float codecMix = 0.0f;
    UpdateRamp mixRamp;                // the mix sample by sample while it glides
    std::array<SvfRamp, 2> lowPassRamps;  // a redesigned filter, sample by sample, one per section
    float codecRateCached = -1.0f;
    bool active = false;
    StageFade fade;

    // 8-bit mu-law (mu 255) with 127 levels per polarity: compress, quantise, expand.
    static float muLaw(float x) noexcept
    {
        const auto sign = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
        constexpr float ln256 = 5.54517744f;
        const float v = std::clamp(x, -1.0f, 1.0f);
        const float y = sign(v) * std::log(1.0f + 255.0f * std::abs(v)) / ln256;
        const float q = std::round(y * 127.0f) / 127.0f;
        return sign(q) * (std::exp2(8.0f * std::abs(q)) - 1.0f) / 255.0f;
    }

    // Starts a fresh hold at the next sample and forgets the filter design.
    void reset() noexcept
    {
        for (auto& channel : codecLowPass)
            for (Svf& section : channel)
                section.reset();
        codecHeld = {};
        codecPhase = 1.0f;
        settle();
    }

    // The next mix and filter design apply at once.
    void settle() noexcept
    {
        codecRateCached = -1.0f;
        mixRamp.reset();
        for (SvfRamp& ramp : lowPassRamps)
            ramp.reset();
    }

    // Takes the profile's mix and rate; the filter is redesigned only when the rate moves by
    // more than 1 Hz.
    void update(const PlaceProfile& p, double fs) noexcept
    {
        active = p.codecMix > 0.001f;
        if (fade.want(active))
            reset();
        mixRamp.set(p.codecMix);
        if (! mixRamp.moving())
            codecMix = p.codecMix;
        codecStep = p.codecHz / static_cast<float>(fs);
        if (std::abs(p.codecHz - codecRateCached) > 1.0f)
        {
            const float hz = Svf::profileHz(0.45f * p.codecHz, fs);
            std::array<Svf, 2> designed;
            designed[0].design(hz, Svf::butterworthFirstK, fs);
            designed[1].design(hz, Svf::butterworthSecondK, fs);
            useDesign(designed, codecLowPass, lowPassRamps);
            codecRateCached = p.codecHz;
        }
    }

    // A run of both channels: holds new companded values whenever the phase wraps, then blends
    // each channel with its smoothed held value; while the mix or the filter glides, or the stage
    // fades, they move sample by sample.
    void process(float* left, float* right, int count) noexcept
    {
        if (fade.full() && ! mixRamp.moving() && ! lowPassRamps[0].moving() && ! lowPassRamps[1].moving())
        {
            for (int n = 0; n < count; ++n)
                processSample(left[n], right[n], codecMix);
            return;
        }
        for (int n = 0; n < count; ++n)
        {
            if (mixRamp.moving())
                codecMix = mixRamp.next();
            if (lowPassRamps[0].moving() || lowPassRamps[1].moving())
                glideSections(codecLowPass, lowPassRamps);
            processSample(left[n], right[n], fade.full() ? codecMix : fade.next() * codecMix);
        }
    }

private:
    void processSample(float& left, float& right, float mix) noexcept
    {
        codecPhase += codecStep;
        if (codecPhase >= 1.0f)
        {
            codecPhase -= 1.0f;
            codecHeld = { muLaw(left), muLaw(right) };
        }
        left = blendHeld(left, 0, mix);
        right = blendHeld(right, 1, mix);
    }

    float blendHeld(float x, std::size_t ch, float mix) noexcept
    {
        auto& s = codecLowPass[ch];
        const float smoothed = s[1].tick(s[0].tick(codecHeld[ch]).low).low;
        return x + (smoothed - x) * mix;
    }
};

// The device stages in chain order: wow and flutter; per channel high-pass, two bells, low-pass,
// drive, clip and box; then the compressor and the codec on both channels together.
struct DeviceStages
{
    WowFlutter wobble;
    HighPass highPass;
    Bell bell1;
    Bell bell2;
    LowPass lowPass;
    Drive drive;
    Clip clip;
    Box box;
    Compressor compressor;
    Codec codec;

    // Sizes the lines and designs the fixed filters and times for fs (Hz).
    void prepare(double fs);

    // Clears every state and restarts the phases and the codec hold.
    void reset() noexcept;

    // Keeps every state, but the next update's settings and thresholds apply at once, with no
    // fade or ramp, as after a reset.
    void settle() noexcept;

    // Recomputes every stage's coefficients and threshold from the current profile.
    void update(const PlaceProfile& p, double fs) noexcept;

    // A run of count (at most samplesPerUpdate) samples through the active stages, in place. The
    // stage settings must hold for the whole run; each stage takes the run in turn, which keeps its
    // state in registers.
    void process(float* left, float* right, int count) noexcept
    {
        if (wobble.fade.full())
            wobble.process(left, right, count);
        else if (wobble.fade.running())
            runWobbleFaded(left, right, count);
        if (atRest(highPass) && atRest(bell1) && atRest(bell2) && atRest(lowPass))
            runFiltersAtRest(left, right, count);
        else
        {
            runPerChannel(highPass, left, right, count);
            runPerChannel(bell1, left, right, count);
            runPerChannel(bell2, left, right, count);
            runPerChannel(lowPass, left, right, count);
        }
        runPerChannel(drive, left, right, count);
        runPerChannel(clip, left, right, count);
        runPerChannel(box, left, right, count);
        if (compressor.fade.running())
            compressor.process(left, right, count);
        else
            compressor.followWhileSkipped(left, right, count);
        if (codec.fade.running())
            codec.process(left, right, count);
    }

    // One stereo sample through the active stages, in place.
    void process(float& left, float& right) noexcept { process(&left, &right, 1); }

private:
    std::array<StageFade*, 10> fades() noexcept;

    // True while a stage's settings are on their way to the latest update.
    template <typename Stage>
    static bool gliding(const Stage& stage) noexcept
    {
        if constexpr (requires { stage.gliding(); })
            return stage.gliding();
        else
            return false;
    }

    // Off, or fully on with its settings where the last update put them: no fade, no glide.
    template <typename Stage>
    static bool atRest(const Stage& stage) noexcept
    {
        return ! stage.fade.running() || (stage.fade.full() && ! gliding(stage));
    }

    // The filter stages when each is off or at rest, as nearly always: the running ones in one
    // loop, both channels as one vector, so that their recurrences overlap instead of each stage
    // waiting out its own.
    void runFiltersAtRest(float* left, float* right, int count) noexcept
    {
        const int running = (highPass.fade.running() ? highPassRuns : 0) | (bell1.fade.running() ? bell1Runs : 0)
                            | (bell2.fade.running() ? bell2Runs : 0) | (lowPass.fade.running() ? lowPassRuns : 0);
        // Calls the loop built for this set of running stages: direct calls, which the AVX2 build
        // of the chain inlines, where a table of function pointers would leave it the plain build.
        [&]<int... sets>(std::integer_sequence<int, sets...>) {
            static_cast<void>(((running == sets && (runFilters<sets>(left, right, count), true)) || ...));
        }(std::make_integer_sequence<int, 16> {});
    }

    // The bits of a set of running filter stages.
    static constexpr int highPassRuns = 1;
    static constexpr int bell1Runs = 2;
    static constexpr int bell2Runs = 4;
    static constexpr int lowPassRuns = 8;

    // The run through the stages in the set running, each section's two channels as one vector
    // whose states are handed back at the end; the stages not in the set are left untouched.
    template <int running>
    void runFilters(float* left, float* right, int count) noexcept
    {
        if constexpr (running != 0)
        {
            auto& hp = highPass.sections;
            auto& lp = lowPass.sections;
            StereoSvf highPass0(hp[0][0], hp[1][0]);
            StereoSvf highPass1(hp[0][1], hp[1][1]);
            StereoSvf bell1Section(bell1.filters[0], bell1.filters[1]);
            StereoSvf bell2Section(bell2.filters[0], bell2.filters[1]);
            StereoSvf lowPass0(lp[0][0], lp[1][0]);
            StereoSvf lowPass1(lp[0][1], lp[1][1]);
            for (int n = 0; n < count; ++n)
            {
                Float4 x { left[n], right[n], 0.0f, 0.0f };
                if constexpr ((running & highPassRuns) != 0)
                    x = highPass1.tick(highPass0.tick(x).high).high;
                if constexpr ((running & bell1Runs) != 0)
                    x = bell1Section.tick(x).bell;
                if constexpr ((running & bell2Runs) != 0)
                    x = bell2Section.tick(x).bell;
                if constexpr ((running & lowPassRuns) != 0)
                    x = lowPass1.tick(lowPass0.tick(x).low).low;
                left[n] = x[0];
                right[n] = x[1];
            }
            if constexpr ((running & highPassRuns) != 0)
            {
                highPass0.storeStates(hp[0][0], hp[1][0]);
                highPass1.storeStates(hp[0][1], hp[1][1]);
            }
            if constexpr ((running & bell1Runs) != 0)
                bell1Section.storeStates(bell1.filters[0], bell1.filters[1]);
            if constexpr ((running & bell2Runs) != 0)
                bell2Section.storeStates(bell2.filters[0], bell2.filters[1]);
            if constexpr ((running & lowPassRuns) != 0)
            {
                lowPass0.storeStates(lp[0][0], lp[1][0]);
                lowPass1.storeStates(lp[0][1], lp[1][1]);
            }
        }
    }

    // Both channels of a run through one per-channel stage, sample by sample: as it always runs
    // while it is fully on and settled; otherwise with its settings moved on every sample and,
    // while its fade is under way, crossfaded with its input.
    template <typename Stage>
    static void runPerChannel(Stage& stage, float* left, float* right, int count) noexcept
    {
        if (! stage.fade.running())
            return;
        if (stage.fade.full() && ! gliding(stage))
        {
            if constexpr (requires { stage.processRun(left, right, count); })
                stage.processRun(left, right, count);
            else
                for (int n = 0; n < count; ++n)
                {
                    left[n] = stage.process(left[n], 0);
                    right[n] = stage.process(right[n], 1);
                }
            return;
        }
        for (int n = 0; n < count; ++n)
        {
            if constexpr (requires { stage.glide(); })
                if (stage.gliding())
                    stage.glide();
            const float share = stage.fade.full() ? 1.0f : stage.fade.next();
            const float l = stage.process(left[n], 0);
            const float r = stage.process(right[n], 1);
            left[n] = share >= 1.0f ? l : left[n] + share * (l - left[n]);
            right[n] = share >= 1.0f ? r : right[n] + share * (r - right[n]);
        }
    }

    // The wobble crossfaded with its input while its fade is under way.
    void runWobbleFaded(float* left, float* right, int count) noexcept
    {
        float delayedLeft[samplesPerUpdate];
        float delayedRight[samplesPerUpdate];
        std::copy_n(left, count, delayedLeft);
        std::copy_n(right, count, delayedRight);
        wobble.process(delayedLeft, delayedRight, count);
        for (int n = 0; n < count; ++n)
        {
            const float share = wobble.fade.next();
            left[n] += share * (delayedLeft[n] - left[n]);
            right[n] += share * (delayedRight[n] - right[n]);
        }
    }
};
