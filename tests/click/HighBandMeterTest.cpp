#include "tools/click/HighBandMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
constexpr double fs = 48000.0;
constexpr int changeAt = 24000;  // the change under test starts half a second in

// One second of a 220 Hz sine at -12 dBFS on both channels, with sample i scaled by gain(i).
juce::AudioBuffer<float> toneWith(const std::function<float(int)>& gain)
{
    juce::AudioBuffer<float> tone(2, 48000);
    for (int i = 0; i < tone.getNumSamples(); ++i)
    {
        const float x = 0.25118864f * static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * 220.0 * i / fs)) * gain(i);
        tone.setSample(0, i, x);
        tone.setSample(1, i, x);
    }
    return tone;
}

// What the measure makes of a tone whose level changes at the change in a given way.
TEST(HighBandMeter, FlagsCutsButNotSmoothChanges)
{
    struct Case
    {
        const char* what;
        std::function<float(int)> gain;
        bool clicks;
    };
    const auto after = [](int i) { return i >= changeAt; };
    const Case cases[] = {
        { "steady tone", [](int) { return 1.0f; }, false },
        { "drop to half in one sample", [&](int i) { return after(i) ? 0.5f : 1.0f; }, true },
        { "drop to half over 20 ms", [&](int i) { return 1.0f - 0.5f * std::clamp((i - changeAt) / 960.0f, 0.0f, 1.0f); }, false },
        { "one sample missing 20 ms later", [&](int i) { return i == changeAt + 960 ? 0.0f : 1.0f; }, true },
        { "drop to -100 dBFS in one sample", [&](int i) { return after(i) ? 1e-5f : 1.0f; }, true },
        { "a tone at -112 dBFS cut off, under the floor", [&](int i) { return after(i) ? 0.0f : 1e-5f; }, false },
    };
    for (const Case& c : cases)
    {
        const HighBandMeter meter(toneWith(c.gain), fs);
        const ClickScore score = meter.score({ changeAt, changeAt });
        EXPECT_EQ(score.excessDb > 6.0, c.clicks) << c.what << ": " << score.excessDb << " dB";
    }
}

TEST(HighBandMeter, TakesTheLouderSteadyStateAroundASweep)
{
    // The same click (one missing sample, at the same phase of the tone: 2400 samples are 11 of
    // its periods) during a sweep, and again in the steady state after it: the second raises the
    // reference, so the first no longer counts.
    const int sweepEnd = changeAt + 6000;
    const int clickDuring = changeAt + 1255;  // near a trough of the tone
    const int clickAfter = clickDuring + 7 * 2400;
    const HighBandMeter quiet(toneWith([&](int i) { return i == clickDuring ? 0.0f : 1.0f; }), fs);
    const HighBandMeter loudAfter(toneWith([&](int i) { return i == clickDuring || i == clickAfter ? 0.0f : 1.0f; }), fs);
    EXPECT_GT(quiet.score({ changeAt, sweepEnd }).excessDb, 6.0);
    EXPECT_LT(loudAfter.score({ changeAt, sweepEnd }).excessDb, 6.0);
}
} // namespace
