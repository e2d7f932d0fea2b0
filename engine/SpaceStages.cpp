/*
 * Turns a place profile into the settings of the space stages and keeps their state in order
 * between runs. At each update the profile becomes levels, lags, coefficients and on/off flags;
 * the flags then drive the fades, and the ramps receive their new targets. process in the header
 * reads the results run by run, taking its gains from runGains, which setGains and advanceGains
 * fill. prepare has to come first, since it sizes the lines that the lags point into.
 */
#include "engine/SpaceStages.h"

#include <cmath>
#include <initializer_list>

namespace
{
void clearAll(std::initializer_list<PerChannel<OnePole>*> filters) noexcept
{
    for (auto* pair : filters)
        for (OnePole& filter : *pair)
            filter.reset();
}

void clearAll(std::initializer_list<DelayLine*> lines) noexcept
{
    for (DelayLine* line : lines)
        line->clear();
}

// A delay stage back from silence: empty lines, quiet damping, and its delay at the latest setting.
void clearDelayStage(DelayLine& left, DelayLine& right, PerChannel<OnePole>& damping, UpdateRamp& delay) noexcept
{
    clearAll({ &left, &right });
    clearAll({ &damping });
    // With the ramp reset, the set that follows in update takes the new delay at once, as there is
    // no old sound to glide.
    delay.reset();
}
} // namespace

void SpaceStages::prepare(double fs)
{
    reverbA.prepare(fs);
    reverbB.prepare(fs);
    // The furthest tap lies at 21.4 units, so a quarter of a second holds spacings up to about
    // 11.6 ms.
    earlyLineL.resize(static_cast<int>(0.25 * fs) + 4);
    earlyLineR.resize(static_cast<int>(0.25 * fs) + 4);
    for (std::size_t ch = 0; ch < 2; ++ch)
    {
        // The second line is 1.37 times the echo time, which leaves room for echoes of about 0.91
        // s.
        echoLines[ch].resize(static_cast<int>(1.25 * fs) + 4);
        slapLines[ch].resize(static_cast<int>(0.02 * fs) + 4);
        // Covers the longest comb: 45 ms times 1.09 is 49.05 ms.
        tailLines[ch].resize(static_cast<int>(0.05 * fs) + 4);
        // These four filters depend on the sample rate alone; update sets the muffling, reflection
        // and air coefficients from the profile.
        leakLow[ch].design(250.0f, fs);
        leakBand[ch].design(5000.0f, fs);
        echoDamp[ch].design(2500.0f, fs);
        tailDamp[ch].design(6000.0f, fs);
    }
    slapDelay = 0.0028f * static_cast<float>(fs);
    slapLag = atLeastOne(slapDelay);
    for (StageFade* fade : fades())
        fade->prepare(fs);
}

// Only the sound and the movement are dropped: the levels, lags and flags held here stay as they
// are until the next update.
void SpaceStages::reset() noexcept
{
    reverbA.clear();
    reverbB.clear();
    earlyLineL.clear();
    earlyLineR.clear();
    bell3.reset();
    for (auto* lines : { &slapLines, &tailLines, &echoLines })
        for (DelayLine& line : *lines)
            line.clear();
    clearAll({ &dullFirst, &dullSecond, &leakLow, &leakBand, &earlyDamp, &tailDamp, &echoDamp, &airLowPass });
    settle();
}

void SpaceStages::settle() noexcept
{
    reverbA.settle();
    reverbB.settle();
    bell3.settle();
    for (StageFade* fade : fades())
        fade->reset();
    for (UpdateRamp* ramp : { &earlyUnitRamp, &tailRamp, &echoRamp })
        ramp->reset();
    for (UpdateRamp* ramp : gains())
        ramp->reset();
}

// The order must match gainSettings and gainRuns entry for entry, because setGains and
// advanceGains pair the three arrays by index. All entries share one type, so a swapped pair would
// still compile and send one stage's gain to another. The last three are filter coefficients that
// glide in the same way.
std::array<UpdateRamp*, 14> SpaceStages::gains() noexcept
{
    GainRamps& r = gainRamps;
    return { &r.reverbALevel, &r.dullSlope,    &r.leakLevel,       &r.stereoWidth,          &r.directLevel,
             &r.slapGain,     &r.earlyLevel,   &r.tailGain,        &r.reverbBLevel,         &r.echoLevel,
             &r.echoFeedback, &r.dullCoefficient, &r.earlyDampCoefficient, &r.airCoefficient };
}

std::array<float, 14> SpaceStages::gainSettings() const noexcept
{
    return { reverbALevel, dullSlope,  leakLevel,    stereoWidth,  directLevel,
             slapGain,     earlyLevel, tailGain,     reverbBLevel, echoLevel,
             echoFeedback, dullCoefficient, earlyDampCoefficient, airCoefficient };
}

std::array<float*, 14> SpaceStages::gainRuns() noexcept
{
    RunGains& g = runGains;
    return { g.reverbALevel, g.dullSlope,    g.leakLevel,    g.stereoWidth,     g.directLevel,
             g.slapGain,     g.earlyLevel,   g.tailGain,     g.reverbBLevel,    g.echoLevel,
             g.echoFeedback, g.dullCoefficient, g.earlyDampCoefficient, g.airCoefficient };
}

// Takes the gains of the latest update: a gain that holds fills its run once, here; one that glides
// fills it run by run.
void SpaceStages::setGains() noexcept
{
    const std::array<float, 14> settings = gainSettings();
    const std::array<UpdateRamp*, 14> ramps = gains();
    const std::array<float*, 14> runs = gainRuns();
    // Holds until the next update; process calls advanceGains only while it is true.
    gainsMoving = false;
    for (std::size_t i = 0; i < ramps.size(); ++i)
    {
        // The target has to be set first, as moving is judged against it. A gain that holds fills
        // all maxRun slots, whatever the length of the runs to come.
        ramps[i]->set(settings[i]);
        if (ramps[i]->moving())
            gainsMoving = true;
        else
            std::fill_n(runs[i], ReverbNetwork::maxRun, settings[i]);
    }
    runGains.dullMoving = gainRamps.dullCoefficient.moving();
    runGains.earlyDampMoving = gainRamps.earlyDampCoefficient.moving();
    runGains.airMoving = gainRamps.airCoefficient.moving();
    // Settled coefficients apply at once; moving ones sample by sample in the run.
    if (! runGains.dullMoving)
        setBoth({ &dullFirst, &dullSecond }, dullCoefficient);
    if (! runGains.earlyDampMoving)
        setBoth({ &earlyDamp }, earlyDampCoefficient);
    if (! runGains.airMoving)
        setBoth({ &airLowPass }, airCoefficient);
}

// Runs at the head of process, before any stage reads runGains. A gain that held at the last
// update is skipped, since setGains has filled its run.
void SpaceStages::advanceGains(int count) noexcept
{
    const std::array<UpdateRamp*, 14> ramps = gains();
    const std::array<float*, 14> runs = gainRuns();
    for (std::size_t i = 0; i < ramps.size(); ++i)
        if (ramps[i]->moving())
            ramps[i]->fill(runs[i], count);
}

void SpaceStages::sumTapsWhileSpacingGlides(float& sumL, float& sumR) noexcept
{
    // One ramp step per sample serves all the taps, so their proportions hold while the spacing
    // moves: at a unit of 200 samples the first taps lie at 420 and 580. Calling this more than
    // once per sample would speed up the glide.
    const float unit = earlyUnitRamp.next();
    for (std::size_t tap = 0; tap < earlyTapCount; ++tap)
    {
        sumL += earlyTapGain[tap] * SplitLag::of(atLeastOne(earlyTapsLeft[tap] * unit)).readFrom(earlyLineL);
        sumR += earlyTapGain[tap] * SplitLag::of(atLeastOne(earlyTapsRight[tap] * unit)).readFrom(earlyLineR);
    }
}

// The order is free here, as prepare and settle treat every fade alike.
std::array<StageFade*, 10> SpaceStages::fades() noexcept
{
    return { &largeReverbFade, &mufflingFade, &leakFade, &bell3.fade, &slapFade,
             &reflectionsFade, &tailFade, &smallReverbFade, &echoFade, &airFade };
}

// A stage that turns on from fully faded out starts from cleared state.
void SpaceStages::followThresholds() noexcept
{
    // A skipped stage keeps its old contents, which would sound again on its return without this
    // clearing. A stage caught while still fading out is not cleared, because its sound is still
    // being heard.
    if (largeReverbFade.want(largeReverbActive))
        reverbA.clear();
    if (mufflingFade.want(mufflingActive))
        clearAll({ &dullFirst, &dullSecond });
    if (leakFade.want(leakActive))
        clearAll({ &leakLow, &leakBand });
    if (slapFade.want(slapActive))
        clearAll({ &slapLines[0], &slapLines[1] });
    if (reflectionsFade.want(reflectionsActive))
        clearDelayStage(earlyLineL, earlyLineR, earlyDamp, earlyUnitRamp);
    if (tailFade.want(tailActive))
        clearDelayStage(tailLines[0], tailLines[1], tailDamp, tailRamp);
    if (smallReverbFade.want(smallReverbActive))
        reverbB.clear();
    if (echoFade.want(echoActive))
        clearDelayStage(echoLines[0], echoLines[1], echoDamp, echoRamp);
    if (airFade.want(airActive))
        clearAll({ &airLowPass });
}

void SpaceStages::update(const PlaceProfile& p, double fs) noexcept
{
    const float rate = static_cast<float>(fs);

    reverbALevel = p.reverbALevel;
    largeReverbActive = reverbALevel > 0.0005f;

    // The profile holds log2 of hertz: 14.3 is about 20.2 kHz, and a value of 10 would be 1024 Hz.
    // At or above the limit the stage is off.
    mufflingActive = p.dullHz < 14.3f;
    dullSlope = p.dullSlope;
    const float dullHz = std::exp2(p.dullHz);
    dullCoefficient = OnePole::frequencyCoefficient(dullHz, fs);

    leakLevel = p.leakLevel;
    leakActive = leakLevel > 0.00001f;

    bell3.update(p.bell3Hz, p.bell3Db, p.bell3Q, fs);

    stereoWidth = p.stereoWidth;
    directLevel = p.directLevel;

    // The slap is fed with the widened pair before the direct level is applied, so that level is
    // multiplied in here. The flag looks at slapLevel alone.
    slapGain = p.slapLevel * directLevel;
    slapActive = p.slapLevel > 0.001f;

    earlyLevel = p.earlyLevel;
    tailActive = p.tailLevel > 0.0005f;
    // The tail is fed by the damped reflections and runs inside their stage, so it keeps that
    // stage on even when earlyLevel is zero.
    reflectionsActive = earlyLevel > 0.0005f || tailActive;
    earlyUnit = p.earlyMs * 0.001f * rate;
    for (std::size_t tap = 0; tap < earlyTapCount; ++tap)
    {
        // Lags at the final spacing, read once the glide is over. With 4 ms at 48 kHz the unit is
        // 192 samples, and the first left tap lies at 403.2.
        earlyLagL[tap] = SplitLag::of(atLeastOne(earlyTapsLeft[tap] * earlyUnit));
        earlyLagR[tap] = SplitLag::of(atLeastOne(earlyTapsRight[tap] * earlyUnit));
    }
    earlyDampCoefficient = OnePole::frequencyCoefficient(std::exp2(p.earlyDampHz), fs);
    // 6.5 ms of comb per millisecond of spacing, from at least 0.3 ms of spacing, kept to 8
    // samples .. 45 ms.
    const float tailLength = std::max(p.earlyMs, 0.3f) * 0.0065f * rate;
    // A spacing of 4 ms at 48 kHz gives 1248 samples, or 26 ms; the upper limit takes hold from
    // about 6.9 ms.
    tailDelay = tailLength < 8.0f ? 8.0f : std::min(tailLength, 0.045f * rate);
    tailLag = tailLagsOf(tailDelay);
    tailGain = p.tailLevel * 0.5f;

    reverbBLevel = p.reverbBLevel;
    smallReverbActive = reverbBLevel > 0.0005f;

    echoLevel = p.echoLevel;
    echoFeedback = p.echoFeedback;
    echoActive = echoLevel > 0.0005f;
    echoDelay = p.echoMs * 0.001f * rate;
    // An echo of 300 ms at 48 kHz gives lags of 14400 and 19728 samples.
    echoLag = echoLagsOf(echoDelay);

    airActive = p.airHz < 14.3f;
    airCoefficient = OnePole::frequencyCoefficient(std::exp2(p.airHz), fs);

    // A stage that starts again does so on cleared state and takes its delays at once.
    followThresholds();
    // The sizes are constants, so the line lengths stay put from update to update while the decay
    // and pre-delay follow the profile.
    reverbA.setParameters(0.75f, p.reverbADecayS, 5000.0f, p.reverbAPreMs * 0.001f);
    reverbB.setParameters(0.25f, p.reverbBDecayS, std::exp2(p.reverbBDampHz), 0.004f);
    earlyUnitRamp.set(earlyUnit);
    tailRamp.set(tailDelay);
    echoRamp.set(echoDelay);
    // Comes last because it reads the levels and coefficients assigned above.
    setGains();
}
