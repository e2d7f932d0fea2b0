#include "engine/SpaceStages.h"

#include <cmath>

namespace
{
// Lags of the early taps in units of earlyUnit; the right side is spaced wider than the left.
constexpr std::array<float, SpaceStages::earlyTapCount> earlyTapsLeft { 2.1f, 4.3f, 6.2f, 8.9f,
                                                                        11.7f, 15.3f, 19.8f };
constexpr std::array<float, SpaceStages::earlyTapCount> earlyTapsRight { 2.9f, 5.1f, 7.4f, 9.8f,
                                                                         13.1f, 16.9f, 21.4f };

float atLeastOne(float lag) noexcept
{
    return std::max(lag, 1.0f);
}

void designBoth(PerChannel<OnePole>& filters, float hz, double fs) noexcept
{
    for (OnePole& filter : filters)
        filter.design(hz, fs);
}
} // namespace

void SpaceStages::prepare(double fs)
{
    reverbA.prepare(fs);
    reverbB.prepare(fs);
    earlyLineL.resize(static_cast<int>(0.25 * fs) + 4);
    earlyLineR.resize(static_cast<int>(0.25 * fs) + 4);
    for (std::size_t ch = 0; ch < 2; ++ch)
    {
        echoLines[ch].resize(static_cast<int>(1.25 * fs) + 4);
        slapLines[ch].resize(static_cast<int>(0.02 * fs) + 4);
        tailLines[ch].resize(static_cast<int>(0.05 * fs) + 4);
        leakLow[ch].design(250.0f, fs);
        leakBand[ch].design(5000.0f, fs);
        echoDamp[ch].design(2500.0f, fs);
        tailDamp[ch].design(6000.0f, fs);
    }
    slapDelay = 0.0028f * static_cast<float>(fs);
    slapLag = atLeastOne(slapDelay);
}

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
    for (auto* filters :
         { &dullFirst, &dullSecond, &leakLow, &leakBand, &earlyDamp, &tailDamp, &echoDamp, &airLowPass })
        for (OnePole& filter : *filters)
            filter.reset();
}

void SpaceStages::update(const PlaceProfile& p, double fs) noexcept
{
    const float rate = static_cast<float>(fs);

    reverbALevel = p.reverbALevel;
    largeReverbActive = reverbALevel > 0.0005f;
    reverbA.setParameters(0.75f, p.reverbADecayS, 5000.0f, p.reverbAPreMs * 0.001f);

    mufflingActive = p.dullHz < 14.3f;
    dullSlope = p.dullSlope;
    const float dullHz = std::exp2(p.dullHz);
    designBoth(dullFirst, dullHz, fs);
    designBoth(dullSecond, dullHz, fs);

    leakLevel = p.leakLevel;
    leakActive = leakLevel > 0.00001f;

    bell3.update(p.bell3Hz, p.bell3Db, p.bell3Q, fs);

    stereoWidth = p.stereoWidth;
    directLevel = p.directLevel;

    slapGain = p.slapLevel * directLevel;
    slapActive = p.slapLevel > 0.001f;

    earlyLevel = p.earlyLevel;
    tailActive = p.tailLevel > 0.0005f;
    reflectionsActive = earlyLevel > 0.0005f || tailActive;
    earlyUnit = p.earlyMs * 0.001f * rate;
    for (std::size_t tap = 0; tap < earlyTapCount; ++tap)
    {
        earlyLagL[tap] = SplitLag::of(atLeastOne(earlyTapsLeft[tap] * earlyUnit));
        earlyLagR[tap] = SplitLag::of(atLeastOne(earlyTapsRight[tap] * earlyUnit));
    }
    designBoth(earlyDamp, std::exp2(p.earlyDampHz), fs);
    // 6.5 ms of comb per millisecond of spacing, from at least 0.3 ms of spacing, kept to 8
    // samples .. 45 ms.
    const float tailLength = std::max(p.earlyMs, 0.3f) * 0.0065f * rate;
    tailDelay = tailLength < 8.0f ? 8.0f : std::min(tailLength, 0.045f * rate);
    tailLag = { atLeastOne(tailDelay), atLeastOne(1.09f * tailDelay) };
    tailGain = p.tailLevel * 0.5f;

    reverbBLevel = p.reverbBLevel;
    smallReverbActive = reverbBLevel > 0.0005f;
    reverbB.setParameters(0.25f, p.reverbBDecayS, std::exp2(p.reverbBDampHz), 0.004f);

    echoLevel = p.echoLevel;
    echoFeedback = p.echoFeedback;
    echoActive = echoLevel > 0.0005f;
    echoDelay = p.echoMs * 0.001f * rate;
    echoLag = { atLeastOne(echoDelay), atLeastOne(1.37f * echoDelay) };

    airActive = p.airHz < 14.3f;
    designBoth(airLowPass, std::exp2(p.airHz), fs);
}
