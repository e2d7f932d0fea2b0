#pragma once

#include "catalogue/PlaceProfile.h"
#include "engine/DelayLine.h"
#include "engine/FastMath.h"
#include "engine/OnePole.h"
#include "engine/Oscillator.h"
#include "engine/StereoSample.h"
#include "engine/Svf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

// The stages that make the signal sound as if it came out of a device or through a medium, in
// chain order. Each stage keeps its own state, takes its coefficients from the current profile at
// every coefficient update, and runs only while its controlling field is past its threshold
// (`active`); a skipped stage keeps its state untouched.

// Tape and record pitch wobble: both channels pass a delay line whose length a slow, lopsided wow
// (0.55 Hz) and a fast flutter (6.5 Hz) modulate.
struct WowFlutter
{
    PerChannel<DelayLine> wobbleLines;
    std::array<Oscillator, 2> wobblePhase; // wow, flutter
    float wowMs = 0.0f;
    float flutterMs = 0.0f;
    float rate = 48000.0f;
    bool active = false;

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
    }

    // Takes the wow and flutter depths (ms) of the profile.
    void update(const PlaceProfile& p) noexcept
    {
        wowMs = p.wowMs;
        flutterMs = p.flutterMs;
        active = wowMs > 0.001f || flutterMs > 0.001f;
    }

    // Delays both channels by the modulated time; the line is written before it is read.
    void process(float& left, float& right) noexcept
    {
        const float p0 = wobblePhase[0].advance();
        const float p1 = wobblePhase[1].advance();
        // 2.7 times the wrapped phase: the wow curve jumps slightly at each wrap.
        const float m0 = 1.6f + 1.3f * fastSine(p0) + 0.3f * fastSine(2.7f * p0);
        const float m1 = 0.12f + 0.09f * fastSine(p1);
        const float delay = std::max((wowMs * m0 + flutterMs * m1) * 0.001f * rate + 1.0f, 1.0f);
        wobbleLines[0].write(left);
        left = wobbleLines[0].read(delay);
        wobbleLines[1].write(right);
        right = wobbleLines[1].read(delay);
    }
};

// Fourth-order high-pass of a small speaker or a telephone line, with a resonant second section.
struct HighPass
{
    PerChannel<std::array<Svf, 2>> sections;
    bool active = false;

    // Designs both channels at the profile's cutoff (log2 Hz) and resonance.
    void update(const PlaceProfile& p, double fs) noexcept
    {
        active = p.highPassHz > 3.5f;
        const float hz = Svf::profileHz(std::exp2(p.highPassHz), fs);
        const float secondK = 1.0f / (p.highPassQ * 1.3066f / 0.7071f);
        for (auto& channel : sections)
        {
            channel[0].design(hz, Svf::butterworthFirstK, fs);
            channel[1].design(hz, secondK, fs);
        }
    }

    // Zeroes the filter states.
    void reset() noexcept
    {
        for (auto& channel : sections)
            for (Svf& section : channel)
                section.reset();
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
    bool active = false;

    // Designs both channels for a frequency in log2 Hz, a gain in dB and a Q.
    void update(float log2Hz, float gainDb, float q, double fs) noexcept
    {
        active = std::abs(gainDb) > 0.01f;
        const float hz = Svf::profileHz(std::exp2(log2Hz), fs);
        for (Svf& filter : filters)
            filter.designBell(hz, gainDb, q, fs);
    }

    // Zeroes the filter states.
    void reset() noexcept
    {
        for (Svf& filter : filters)
            filter.reset();
    }

    // One sample of channel ch through the bell.
    float process(float x, std::size_t ch) noexcept { return filters[ch].tick(x).bell; }
};

// Fourth-order Butterworth low-pass: the top end a device or line cannot reproduce.
struct LowPass
{
    PerChannel<std::array<Svf, 2>> sections;
    bool active = false;

    // Designs both channels at the profile's cutoff (log2 Hz), kept under 0.45 fs.
    void update(const PlaceProfile& p, double fs) noexcept
    {
        active = p.lowPassHz < 14.3f;
        const float hz = Svf::profileHz(std::min(std::exp2(p.lowPassHz), 0.45f * static_cast<float>(fs)), fs);
        for (auto& channel : sections)
        {
            channel[0].design(hz, Svf::butterworthFirstK, fs);
            channel[1].design(hz, Svf::butterworthSecondK, fs);
        }
    }

    // Zeroes the filter states.
    void reset() noexcept
    {
        for (auto& channel : sections)
            for (Svf& section : channel)
                section.reset();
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
    bool active = false;

    // Designs the DC blockers for fs (Hz).
    void prepare(double fs) noexcept
    {
        for (OnePole& filter : dcBlock)
            filter.design(15.0f, fs);
    }

    // Zeroes the DC blockers.
    void reset() noexcept
    {
        for (OnePole& filter : dcBlock)
            filter.reset();
    }

    // Sets the curve for the profile's drive amount (0..1).
    void update(const PlaceProfile& p) noexcept
    {
        const float amount = p.driveAmount;
        active = amount > 0.001f;
        driveGain = 1.0f + 10.0f * (amount * amount);
        driveBias = 0.12f * amount;
        // The same tanh as the sample loop, so that silence comes out exactly as silence.
        driveOffset = fastTanh(driveBias * driveGain);
        driveNorm = 0.3f / (fastTanh((driveBias + 0.3f) * driveGain) - driveOffset);
    }

    // The saturating curve alone, before the DC blocker.
    float shape(float x) const noexcept
    {
        return (fastTanh((x + driveBias) * driveGain) - driveOffset) * driveNorm;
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
    bool active = false;

    // Sets gain and blend for the profile's clip amount (0..1).
    void update(const PlaceProfile& p) noexcept
    {
        active = p.clipAmount > 0.001f;
        clipGain = 1.0f + 14.0f * p.clipAmount;
        blend = std::min(1.5f * p.clipAmount, 1.0f);
    }

    // One clipped sample.
    float process(float x) const noexcept
    {
        const float t = std::clamp(x * clipGain, -0.3f, 0.3f);
        return x + (t - x) * blend;
    }
};

// Short feedback comb of 0.45 ms darkened at 5 kHz: the ring of a horn or a plastic enclosure,
// with resonances at multiples of about 2.2 kHz.
struct Box
{
    PerChannel<DelayLine> boxLines;
    PerChannel<OnePole> boxDamp;
    float boxDelay = 1.0f;
    float boxAmount = 0.0f;
    bool active = false;

    // Sizes the lines for 10 ms at fs (Hz), designs the dampers and sets the comb delay.
    void prepare(double fs)
    {
        for (DelayLine& line : boxLines)
            line.resize(static_cast<int>(0.01 * fs) + 4);
        for (OnePole& filter : boxDamp)
            filter.design(5000.0f, fs);
        boxDelay = std::max(0.00045f * static_cast<float>(fs), 1.0f);
    }

    // Zeroes the lines and the dampers.
    void reset() noexcept
    {
        for (DelayLine& line : boxLines)
            line.clear();
        for (OnePole& filter : boxDamp)
            filter.reset();
    }

    // Takes the profile's box amount (0..1), which sets the loop gain.
    void update(const PlaceProfile& p) noexcept
    {
        boxAmount = p.boxAmount;
        active = boxAmount > 0.001f;
    }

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
    float compEnvelope = 0.0f;
    float compRatio = 1.0f;
    float reduction = 0.0f; // 1 - 1/ratio: the share of the overshoot (dB) that is taken off
    bool active = false;

    // Sets the attack and release coefficients for fs (Hz).
    void prepare(double fs) noexcept
    {
        compAttack = OnePole::timeCoefficient(0.003f, fs);
        compRelease = OnePole::timeCoefficient(0.12f, fs);
    }

    // Zeroes the envelope.
    void reset() noexcept { compEnvelope = 0.0f; }

    // Sets the ratio for the profile's compression amount (0..1).
    void update(const PlaceProfile& p) noexcept
    {
        active = p.compAmount > 0.001f;
        compRatio = 1.0f + 6.0f * p.compAmount;
        reduction = 1.0f - 1.0f / compRatio;
    }

    // Longest run that process takes at once.
    static constexpr int maxRun = 16;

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
            followed += (peak - followed) * (peak > followed ? compAttack : compRelease);
            envelope[n] = followed;
        }
        compEnvelope = followed;

        // The level over the threshold, counted in doublings rather than dB: 18 dB is 2.99 of
        // them, and the gain 10^(-reduction x dB / 20) is 2^(-reduction x doublings). Below the
        // threshold the gain is exactly 1, which leaves the samples as they are.
        constexpr float thresholdDoublings = 2.98973521f;
        const Float4 floor { 1e-9f, 1e-9f, 1e-9f, 1e-9f };
        const Float4 unity { 1.0f, 1.0f, 1.0f, 1.0f };
        alignas(16) float gain[maxRun];
        for (int n = 0; n < count; n += 4)
        {
            const Float4 followedLevel = loadFloat4(&envelope[n]);
            const Float4 level = fastLog2(select(followedLevel < floor, floor, followedLevel)) + thresholdDoublings;
            storeFloat4(&gain[n], select(level > 0.0f, fastExp2(-reduction * level), unity));
        }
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
    float codecRateCached = -1.0f;
    bool active = false;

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
        codecRateCached = -1.0f;
    }

    // Takes the profile's mix and rate; the filter is redesigned only when the rate moves by
    // more than 1 Hz.
    void update(const PlaceProfile& p, double fs) noexcept
    {
        active = p.codecMix > 0.001f;
        codecMix = p.codecMix;
        codecStep = p.codecHz / static_cast<float>(fs);
        if (std::abs(p.codecHz - codecRateCached) > 1.0f)
        {
            const float hz = Svf::profileHz(0.45f * p.codecHz, fs);
            for (auto& channel : codecLowPass)
            {
                channel[0].design(hz, Svf::butterworthFirstK, fs);
                channel[1].design(hz, Svf::butterworthSecondK, fs);
            }
            codecRateCached = p.codecHz;
        }
    }

    // Holds new companded values when the phase wraps, then blends each channel with its
    // smoothed held value.
    void process(float& left, float& right) noexcept
    {
        codecPhase += codecStep;
        if (codecPhase >= 1.0f)
        {
            codecPhase -= 1.0f;
            codecHeld = { muLaw(left), muLaw(right) };
        }
        left = blendHeld(left, 0);
        right = blendHeld(right, 1);
    }

private:
    float blendHeld(float x, std::size_t ch) noexcept
    {
        auto& s = codecLowPass[ch];
        const float smoothed = s[1].tick(s[0].tick(codecHeld[ch]).low).low;
        return x + (smoothed - x) * codecMix;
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

    // Recomputes every stage's coefficients and threshold from the current profile.
    void update(const PlaceProfile& p, double fs) noexcept;

    // A run of count samples through the active stages, in place. The stage settings must hold for
    // the whole run; each stage takes the run in turn, which keeps its state in registers.
    void process(float* left, float* right, int count) noexcept
    {
        if (wobble.active)
            for (int n = 0; n < count; ++n)
                wobble.process(left[n], right[n]);
        if (highPass.active)
            runPerChannel(left, right, count, [this](float x, std::size_t ch) { return highPass.process(x, ch); });
        if (bell1.active)
            runPerChannel(left, right, count, [this](float x, std::size_t ch) { return bell1.process(x, ch); });
        if (bell2.active)
            runPerChannel(left, right, count, [this](float x, std::size_t ch) { return bell2.process(x, ch); });
        if (lowPass.active)
            runPerChannel(left, right, count, [this](float x, std::size_t ch) { return lowPass.process(x, ch); });
        if (drive.active)
            runPerChannel(left, right, count, [this](float x, std::size_t ch) { return drive.process(x, ch); });
        if (clip.active)
            runPerChannel(left, right, count, [this](float x, std::size_t) { return clip.process(x); });
        if (box.active)
            runPerChannel(left, right, count, [this](float x, std::size_t ch) { return box.process(x, ch); });
        if (compressor.active)
            compressor.process(left, right, count);
        if (codec.active)
            for (int n = 0; n < count; ++n)
                codec.process(left[n], right[n]);
    }

    // One stereo sample through the active stages, in place.
    void process(float& left, float& right) noexcept { process(&left, &right, 1); }

private:
    // Both channels of a run through one per-channel stage, sample by sample.
    template <typename Stage>
    static void runPerChannel(float* left, float* right, int count, Stage stage) noexcept
    {
        for (int n = 0; n < count; ++n)
        {
            left[n] = stage(left[n], 0);
            right[n] = stage(right[n], 1);
        }
    }
};
