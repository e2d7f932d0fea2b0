#include "engine/SpaceStages.h"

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

void SpaceStages::update(const PlaceProfile& p) noexcept
{
    stereoWidth = p.stereoWidth;
    directLevel = p.directLevel;
}
