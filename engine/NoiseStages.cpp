/*
 * Prepares the noise stages for the per-sample process, which reads the flags, levels and
 * increments set here. prepare must run before update, which uses the rate and per-sample chances
 * stored by it. update turns a profile into thresholds and on/off flags, and reset ends in settle,
 * so the first update after either treats the radio link as starting fresh.
 */
#include "engine/NoiseStages.h"

void NoiseStages::prepare(double fs) noexcept
{
    rate = static_cast<float>(fs);
    for (Svf& section : rattleLow)
        section.design(Svf::fixedHz(140.0f, fs), 1.4142271f, fs);
    rattleBand.design(Svf::fixedHz(1500.0f, fs), 0.8333333f, fs);
    squelchFilter.design(Svf::fixedHz(2200.0f, fs), 1.25f, fs);
    washFilter.design(Svf::fixedHz(1300.0f, fs), 2.0f, fs);
    hissHighPass.design(900.0f, fs);

    // Chance per sample: at 48 kHz 9 / 48000 = 0.0001875, so a crackleRate of 1 averages nine
    // crackles a second.
    crackleChance = 9.0f / rate;
    washPhase.increment = 1.068144f / rate;
    fadePhase[0].increment = 1.9477919f / rate;
    fadePhase[1].increment = 0.8168159f / rate;
    // At 48 kHz the burst is 6720 samples; detectSpeech also takes a third of it, 2240, as the
    // quiet that ends speech.
    burstLength = static_cast<int>(0.14 * fs);
    beepLength = static_cast<int>(0.25 * fs);
    beepFade = 0.004f * rate;
    dropoutChance = 0.8f / rate;
    dropoutSmooth = OnePole::timeCoefficient(0.004f, fs);
    dropoutFade.prepare(fs);
    rattleFade.prepare(fs);
}

void NoiseStages::reset() noexcept
{
    for (Svf* filter : { &rattleLow[0], &rattleLow[1], &rattleBand, &squelchFilter, &washFilter })
        filter->reset();
    hissHighPass.reset();
    rumbleLowPass.reset();
    crackleState = 0.0f;
    washDrift = 0.0f;
    for (Oscillator* oscillator : { &washPhase, &fadePhase[0], &fadePhase[1], &beepPhase, &tremoloPhase })
        oscillator->phase = 0.0f;
    talking = false;
    silentCount = 0;
    burstLeft = 0;
    beepLeft = 0;
    dropoutLeft = 0;
    dropoutGain = 1.0f;
    noise.seed();
    settle();
}

void NoiseStages::settle() noexcept
{
    radioStartsFresh = true;
    radioJoining = false;
    dropoutFade.reset();
    rattleFade.reset();
}

void NoiseStages::update(const PlaceProfile& p, double fs) noexcept
{
    rattleLevel = p.rattleLevel;
    rattleActive = rattleLevel > 0.001f;
    if (rattleFade.want(rattleActive))
        for (Svf* filter : { &rattleLow[0], &rattleLow[1], &rattleBand })
            filter->reset();

    crackleThreshold = p.crackleRate * crackleChance;
    hissLevel = p.hissLevel;
    rumbleLevel = p.rumbleLevel;
    rumbleLowPass.design(p.rumbleHz, fs);
    // Keeps the rumble about as loud whatever its cutoff.
    rumbleGain = (p.rumbleHz / 60.0f + 1.0f) * 0.5f * std::sqrt(p.rumbleHz > 10.0f ? 22.0f / p.rumbleHz : 2.2f);
    washLevel = p.washLevel;
    washActive = washLevel > 0.001f;
    fadeScale = 0.35f * p.fadeDepth;
    fading = p.fadeDepth < 0.0f || p.fadeDepth > 0.0f;
    bedActive = hissLevel > 0.001f || p.crackleRate > 0.001f || p.fadeDepth > 0.001f || rumbleLevel > 0.001f
                || washActive;

    squelchLevel = p.squelchLevel;
    beepLevel = p.beepLevel;
    beepActive = beepLevel > 0.001f;
    // Read before the flag is overwritten: only a change from off to on, outside a fresh start,
    // makes addRadioLink adopt the talk state it finds.
    const bool radioWasActive = radioActive;
    radioActive = squelchLevel > 0.001f || beepActive;
    if (radioActive && ! radioWasActive && ! radioStartsFresh)
        radioJoining = true;
    // Cleared even while the link is off, so turning it on at a later update counts as joining.
    radioStartsFresh = false;

    tremoloDepth = p.tremoloDepth;
    tremoloActive = tremoloDepth > 0.001f;
    tremoloPhase.increment = p.tremoloHz * 6.2832f / rate;

    dropoutThreshold = p.dropoutRate * dropoutChance;
    dropoutActive = p.dropoutRate > 0.001f;
    if (dropoutFade.want(dropoutActive))
    {
        // A countdown left from an earlier mute would otherwise carry on.
        dropoutLeft = 0;
        dropoutGain = 1.0f;
    }
}
