#include "tools/click/HighBandMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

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

// A place's own random events against the same run without the change: a crackle (a decaying
// burst) that falls on the same samples in both runs is the place's own, while a cut at the change,
// or a crackle only the changed run has, still counts, however the unchanged run crackles elsewhere.
TEST(HighBandMeter, ExcusesOnlyWhatTheUnchangedRunAlsoDoes)
{
    const auto crackleAt = [](int at) {
        return [at](int i) { return i >= at && i < at + 40 ? 0.25f * std::pow(0.6f, static_cast<float>(i - at)) : 0.0f; };
    };
    const auto withCrackles = [](const std::function<float(int)>& gain, std::vector<std::function<float(int)>> crackles) {
        juce::AudioBuffer<float> render = toneWith(gain);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < render.getNumSamples(); ++i)
                for (const auto& crackle : crackles)
                    render.getWritePointer(ch)[i] += crackle(i);
        return render;
    };
    const auto steady = [](int) { return 1.0f; };
    const auto cut = [](int i) { return i >= changeAt ? 0.5f : 1.0f; };
    const int during = changeAt + 1500;  // 31 ms after the change, in the watched stretch
    const int elsewhere = changeAt + 3000;
    struct Case
    {
        const char* what;
        juce::AudioBuffer<float> changed;
        juce::AudioBuffer<float> unchanged;
        bool clicks;
    };
    const Case cases[] = {
        { "the same crackle in both", withCrackles(steady, { crackleAt(during) }), withCrackles(steady, { crackleAt(during) }), false },
        { "a cut, crackles in both", withCrackles(cut, { crackleAt(during) }), withCrackles(steady, { crackleAt(during) }), true },
        { "a cut, a crackle elsewhere in the unchanged run", withCrackles(cut, {}), withCrackles(steady, { crackleAt(elsewhere) }), true },
        { "a crackle the unchanged run lacks", withCrackles(steady, { crackleAt(during) }), withCrackles(steady, { crackleAt(elsewhere) }), true },
    };
    for (const Case& c : cases)
    {
        const HighBandMeter meter(c.changed, fs);
        const HighBandMeter unchanged(c.unchanged, fs);
        OwnSound own;
        own.held = { { &unchanged } };
        const ClickScore score = meter.score({ changeAt, changeAt }, own);
        EXPECT_EQ(score.excessDb > 6.0, c.clicks) << c.what << ": " << score.excessDb << " dB";
    }

    // Events that cannot be lined up are held against the loudest window of the place alone.
    const HighBandMeter crackling(withCrackles(steady, { crackleAt(during) }), fs);
    const HighBandMeter alone(withCrackles(steady, { crackleAt(elsewhere) }), fs);
    OwnSound own;
    own.loudestAloneDb = alone.loudestDb(changeAt + 2400, 2400);
    EXPECT_GT(crackling.score({ changeAt, changeAt }).excessDb, 6.0);
    EXPECT_LE(crackling.score({ changeAt, changeAt }, own).excessDb, 6.0);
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
