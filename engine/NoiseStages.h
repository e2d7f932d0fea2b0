#pragma once

#include "catalogue/PlaceProfile.h"
#include "engine/FastMath.h"
#include "engine/Lcg.h"
#include "engine/OnePole.h"
#include "engine/Oscillator.h"
#include "engine/StageFade.h"
#include "engine/StereoSample.h"
#include "engine/Svf.h"

#include <algorithm>
#include <array>
#include <cmath>

// The noises and artefacts that act on the accumulator after the space stages, in chain order:
// rattle, the noise bed of hiss, crackle, rumble and wash with its fading, the squelch and beeps
// of a radio link, tremolo and dropouts. Every random value comes from the one generator `noise`,
// drawn in chain order and only by the stages that run, so a render repeats exactly after a
// reset. The noise bed follows the input's envelope: silence in gives silence out.
// Each stage below keeps its state, its coefficients and its threshold flag together; the flags
// and coefficients are set at every coefficient update, and a skipped stage keeps its state.
struct NoiseStages
{
    // Rattle: bass beyond a threshold makes a band-limited buzz around 1.5 kHz, as of a rattling
    // window, trunk lid or shelf.
    std::array<Svf, 2> rattleLow;
    Svf rattleBand;
    float rattleLevel = 0.0f;
    bool rattleActive = false;
    StageFade rattleFade;  // on the buzz's input: filters started from rest ring past the threshold

    // Noise bed: crackle and hiss above 900 Hz, low-passed rumble and a swelling band of wash,
    // gated by the input's envelope; the fading of a distant station rides on the same stage.
    Lcg noise;
    float crackleState = 0.0f;
    float crackleChance = 0.0f;     // per sample at a crackleRate of 1
    float crackleThreshold = 0.0f;  // crackleRate x crackleChance
    OnePole hissHighPass;
    float hissLevel = 0.0f;
    OnePole rumbleLowPass;
    float rumbleGain = 1.0f;
    float rumbleLevel = 0.0f;
    Svf washFilter;
    Oscillator washPhase;
    float washDrift = 0.0f;
    float washLevel = 0.0f;
    bool washActive = false;
    std::array<Oscillator, 2> fadePhase;
    float fadeScale = 0.0f;  // 0.35 x fadeDepth
    bool fading = false;     // fadeDepth is not exactly 0, so the fade gain can differ from 1
    bool bedActive = false;

    // Radio link: a tone when speech starts; when it stops, a fading noise burst and a lower tone.
    Svf squelchFilter;
    bool talking = false;
    int silentCount = 0;
    int burstLeft = 0;
    int burstLength = 0;  // samples
    float squelchLevel = 0.0f;
    int beepLeft = 0;
    int beepLength = 0;   // samples
    float beepHz = 2525.0f;
    Oscillator beepPhase;
    float beepFade = 1.0f;  // samples of each fade
    float beepLevel = 0.0f;
    bool beepActive = false;
    bool radioActive = false;
    // Turned on while the track plays (a place or control gliding across the threshold), the link
    // takes the talk state it finds: greeting speech that began before it with a beep, or ending
    // the speech it last heard, would sound an event that never happened.
    bool radioJoining = false;
    bool radioStartsFresh = true;  // after a reset or settle, the link starts as on a fresh track

    // Tremolo: the chop of a voice through a fan or a rotor.
    Oscillator tremoloPhase;
    float tremoloDepth = 0.0f;
    bool tremoloActive = false;

    // Dropouts: random mutes of 40 to 180 ms while music plays, with 4 ms smoothing.
    int dropoutLeft = 0;
    float dropoutGain = 1.0f;
    float dropoutChance = 0.0f;     // per sample at a dropoutRate of 1
    float dropoutThreshold = 0.0f;  // dropoutRate x dropoutChance
    float dropoutSmooth = 0.0f;
    bool dropoutActive = false;
    StageFade dropoutFade;  // a mute under way is let go over the fade when the stage turns off

    float rate = 48000.0f;

    // Designs the fixed-frequency filters and sets the rates and lengths that depend on fs (Hz) alone.
    void prepare(double fs) noexcept;

    // Zeroes every state, counter and phase and reseeds the generator; beepHz is set whenever a
    // beep starts, so it is left as it is.
    void reset() noexcept;

    // Keeps every state, but the next update's thresholds apply at once, with no fade.
    void settle() noexcept;

    // Recomputes every stage's coefficients and threshold from the current profile at fs (Hz).
    void update(const PlaceProfile& p, double fs) noexcept;

    // One sample of the accumulator through the active stages, in place; inputEnvelope is the
    // envelope of the untouched input.
    void process(StereoSample& acc, float inputEnvelope) noexcept
    {
        if (rattleFade.running())
            addRattle(acc, rattleFade.full() ? 1.0f : rattleFade.next());
        if (bedActive)
            addNoiseBed(acc, inputEnvelope);
        if (radioActive)
            addRadioLink(acc, inputEnvelope);
        if (tremoloActive)
            applyTremolo(acc);
        if (dropoutFade.running())
        {
            const float gain = nextDropoutGain(inputEnvelope);
            const float faded = dropoutFade.full() ? gain : 1.0f + dropoutFade.next() * (gain - 1.0f);
            acc.left *= faded;
            acc.right *= faded;
        }
    }

private:
    // Only what exceeds +-0.12 of the tripled bass drives the buzz.
    void addRattle(StereoSample& acc, float share) noexcept
    {
        const float mid = share * ((acc.left + acc.right) * 0.5f);
        const float low = rattleLow[1].tick(rattleLow[0].tick(mid).low).low;
        const float v = 3.0f * low;
        const float excess = v - std::clamp(v, -0.12f, 0.12f);
        const float r = rattleLevel * rattleBand.tick(excess).band;
        acc.left += 1.2f * r;
        acc.right += 1.1f * r;
    }

    void addNoiseBed(StereoSample& acc, float inputEnvelope) noexcept
    {
        const float gate = std::min(12.0f * inputEnvelope, 1.0f);

        if (crackleThreshold > noise.uniform())
        {
            const float sign = 0.25f * noise.bipolar();
            const float size = noise.uniform();
            crackleState += size * size * size * sign;
        }
        crackleState *= 0.6f;

        float x = noise.bipolar() * 0.006f * hissLevel + crackleState;
        x = hissHighPass.tickHighPass(x);
        x += rumbleLowPass.tick(noise.bipolar()) * rumbleGain * rumbleLevel;
        if (washActive)
            x += wash();
        const float bed = x * gate;

        const float fade = fadeGain();
        acc.left = acc.left * fade + bed;
        acc.right = acc.right * fade + bed;
    }

    // Band-passed noise around 1.3 kHz whose level swells slowly and drifts at random.
    float wash() noexcept
    {
        const float phase = washPhase.advance();
        washDrift += (noise.bipolar() - washDrift) * 0.00002f;
        const float swell = 0.25f * fastSine(phase) + 0.6f + 6.0f * washDrift;
        const SvfOutputs filtered = washFilter.tick(noise.bipolar());
        return (filtered.band + 0.3f * filtered.high) * 0.03f * washLevel * std::clamp(swell, 0.2f, 1.2f);
    }

    // Two slow sines (0.31 and 0.13 Hz) pull the gain down by up to 0.35 x fadeDepth. The phases
    // run on while the bed runs; at a depth of exactly 0 the gain is exactly 1 and the sines are
    // skipped.
    float fadeGain() noexcept
    {
        const float f0 = fadePhase[0].advance();
        const float f1 = fadePhase[1].advance();
        if (! fading)
            return 1.0f;
        return 1.0f - fadeScale * (0.25f * fastSine(f0) + 0.5f + 0.25f * fastSine(f1));
    }

    void addRadioLink(StereoSample& acc, float inputEnvelope) noexcept
    {
        if (radioJoining)
        {
            talking = inputEnvelope > 0.03f;
            silentCount = 0;
            burstLeft = 0;
            beepLeft = 0;
            radioJoining = false;
        }
        detectSpeech(inputEnvelope);

        if (burstLeft > 0)
        {
            const SvfOutputs burst = squelchFilter.tick(noise.bipolar());
            const float fadeOut = static_cast<float>(burstLeft) / static_cast<float>(burstLength);
            const float n = (0.2f * burst.high + 0.6f * burst.band) * fadeOut * 0.35f * squelchLevel;
            acc.left += n;
            acc.right += n;
            --burstLeft;
        }

        if (beepLeft > 0 && beepActive)
        {
            const float phase = beepPhase.advance();
            const float edge = static_cast<float>(std::min(beepLength - beepLeft, beepLeft));
            const float ramp = std::min(edge / beepFade, 1.0f);
            const float t = fastSine(phase) * 0.1f * ramp * beepLevel;
            acc.left += t;
            acc.right += t;
            --beepLeft;
        }
    }

    // Speech starts when the envelope passes 0.03 and ends after a third of the burst length
    // under 0.012.
    void detectSpeech(float inputEnvelope) noexcept
    {
        if (talking)
        {
            silentCount = inputEnvelope < 0.012f ? silentCount + 1 : 0;
            if (silentCount > burstLength / 3)
            {
                talking = false;
                burstLeft = burstLength;
                startBeep(2475.0f);
            }
        }
        else if (inputEnvelope > 0.03f)
        {
            talking = true;
            silentCount = 0;
            startBeep(2525.0f);
        }
    }

    // A new beep restarts the countdown and the fade-in from wherever the phase stands.
    void startBeep(float hz) noexcept
    {
        beepLeft = beepLength;
        beepHz = hz;
        beepPhase.increment = beepHz * 6.2832f / rate;
    }

    void applyTremolo(StereoSample& acc) noexcept
    {
        const float s = 0.5f * fastSine(tremoloPhase.advance()) + 0.5f;
        const float gain = 1.0f - tremoloDepth * (s * s);
        acc.left *= gain;
        acc.right *= gain;
    }

    // The dropouts' gain for the next sample.
    float nextDropoutGain(float inputEnvelope) noexcept
    {
        if (dropoutLeft <= 0 && inputEnvelope > 0.02f && dropoutThreshold > noise.uniform())
            dropoutLeft = static_cast<int>(rate * (0.04f + 0.14f * noise.uniform()));
        const float target = dropoutLeft > 0 ? 0.0f : 1.0f;
        dropoutGain += (target - dropoutGain) * dropoutSmooth;
        if (dropoutLeft > 0)
            --dropoutLeft;
        return dropoutGain;
    }
};
