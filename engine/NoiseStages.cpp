#include "engine/NoiseStages.h"

void NoiseStages::prepare(double fs) noexcept
{
    for (Svf& section : rattleLow)
        section.design(Svf::fixedHz(140.0f, fs), 1.4142271f, fs);
    rattleBand.design(Svf::fixedHz(1500.0f, fs), 0.8333333f, fs);
    squelchFilter.design(Svf::fixedHz(2200.0f, fs), 1.25f, fs);
    washFilter.design(Svf::fixedHz(1300.0f, fs), 2.0f, fs);
    hissHighPass.design(900.0f, fs);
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
}
