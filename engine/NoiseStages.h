#pragma once

#include "engine/Lcg.h"
#include "engine/OnePole.h"
#include "engine/Oscillator.h"
#include "engine/Svf.h"

#include <array>

// The noises and artefacts that act on the accumulator after the space stages: rattle, the noise
// bed of hiss, crackle, rumble and wash with its fading, the squelch and beeps of a radio link,
// tremolo and dropouts. Every random value comes from the one generator `noise`, drawn in chain
// order, so a render repeats exactly after a reset.
struct NoiseStages
{
    std::array<Svf, 2> rattleLow;
    Svf rattleBand;
    Svf squelchFilter;
    Svf washFilter;
    OnePole hissHighPass;
    OnePole rumbleLowPass;
    float crackleState = 0.0f;
    Oscillator washPhase;
    float washDrift = 0.0f;
    std::array<Oscillator, 2> fadePhase;
    bool talking = false;
    int silentCount = 0;
    int burstLeft = 0;
    int beepLeft = 0;
    float beepHz = 2525.0f;
    Oscillator beepPhase;
    Oscillator tremoloPhase;
    int dropoutLeft = 0;
    float dropoutGain = 1.0f;
    Lcg noise;

    // Designs the fixed-frequency filters for fs (Hz).
    void prepare(double fs) noexcept;

    // Zeroes every state, counter and phase and reseeds the generator; beepHz is set whenever a
    // beep starts, so it is left as it is.
    void reset() noexcept;
};
