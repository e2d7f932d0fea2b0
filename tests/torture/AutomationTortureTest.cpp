/*
 * Drives the audio chain with extreme input and settings and checks that it stays within the
 * torture limits. The parameterised suite renders each rate and channel count twice through
 * runTorture: the first report is held against the limits and the coverage goals, the second only
 * against the first one's hash. The tail test works on the engine harness instead. It picks its
 * places from the place table by their reverb decay and echo strength, feeds noise, and lets
 * tailSeconds carry on with silence on the same harness.
 */
#include "catalogue/PlaceTable.h"
#include "engine/ParameterTable.h"
#include "tests/engine/EngineHarness.h"
#include "tests/torture/AutomationTorture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace
{
struct TortureCase
{
    double sampleRate;
    int channels;
    double loudSeconds; // shorter at the high rates, so that every case costs about the same
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TortureCase; otherwise a failure shows the raw bytes of the case.
void PrintTo(const TortureCase& c, std::ostream* os)
{
    *os << c.sampleRate << " Hz, " << c.channels << " channel(s), " << c.loudSeconds << " s loud";
}

// GoogleTest accepts only letters, digits and underscores here, and names must be unique. The cast
// to int drops the decimal point: 22050.0 with one channel becomes 22050HzMono. Two cases that
// differ only in loudSeconds would clash.
std::string caseName(const testing::TestParamInfo<TortureCase>& info)
{
    return std::to_string(static_cast<int>(info.param.sampleRate)) + "Hz"
           + (info.param.channels == 1 ? "Mono" : "Stereo");
}

class AutomationTorture : public testing::TestWithParam<TortureCase>
{
};

TEST_P(AutomationTorture, StaysFiniteBoundedAllocationFreeRepeatableAndDiesAway)
{
    const TortureCase& c = GetParam();
    // Rate and channel count are added to the seed, so each case draws its own sequence. Changing
    // this sum or a case's loudSeconds changes the random run, and the coverage checks below may
    // then fail with the processor unchanged.
    const TortureSetup setup { c.sampleRate, c.channels, c.loudSeconds,
                               0x0b3e1a00u + static_cast<std::uint64_t>(c.sampleRate)
                                   + static_cast<std::uint64_t>(c.channels) };
    SCOPED_TRACE("seed " + std::to_string(setup.seed) + " (repeat with runTorture on the same setup)");

    const TortureReport first = runTorture(setup);
    // Fatal, unlike the checks after it: a run stops at its fault, so the remaining figures would
    // describe only part of a pass.
    ASSERT_EQ(first.fault, "");
    EXPECT_LT(first.peak, kTortureCeiling);
    EXPECT_LE(first.decaySeconds, kTortureMaxDecaySeconds);
    EXPECT_EQ(first.heapCalls, 0u) << "the audio thread allocated or freed memory";

    // What the seed is meant to cover: every place, empty blocks and both extreme block lengths.
    EXPECT_EQ(first.placesVisited.count(), 100u);
    EXPECT_GT(first.emptyBlocks, 0);
    EXPECT_EQ(first.smallestBlock, 1);
    EXPECT_EQ(first.largestBlock, 8192);

    const TortureReport second = runTorture(setup);
    EXPECT_EQ(second.outputHash, first.outputHash) << "the same seed rendered differently";
}

INSTANTIATE_TEST_SUITE_P(EveryRate, AutomationTorture,
                         testing::Values(TortureCase { 22050.0, 1, 15.0 }, TortureCase { 22050.0, 2, 15.0 },
                                         TortureCase { 44100.0, 1, 15.0 }, TortureCase { 44100.0, 2, 15.0 },
                                         TortureCase { 48000.0, 1, 15.0 }, TortureCase { 48000.0, 2, 15.0 },
                                         TortureCase { 88200.0, 1, 10.0 }, TortureCase { 88200.0, 2, 10.0 },
                                         TortureCase { 96000.0, 1, 10.0 }, TortureCase { 96000.0, 2, 10.0 },
                                         TortureCase { 176400.0, 1, 6.0 }, TortureCase { 176400.0, 2, 6.0 },
                                         TortureCase { 192000.0, 1, 6.0 }, TortureCase { 192000.0, 2, 6.0 }),
                         caseName);

// Seconds after the input stops until the last output sample at or above -100 dBFS, looking at most
// a little beyond the allowed 30 s.
double tailSeconds(EngineHarness& harness, double fs)
{
    // A tenth of a second, 4410 samples at 44.1 kHz. The factor 10 in the next line relies on it:
    // (30 + 2) * 10 gives 320 blocks, or 32 s.
    const int block = static_cast<int>(fs / 10);
    const int blocks = static_cast<int>((kTortureMaxDecaySeconds + kTortureQuietHoldSeconds) * 10);
    // With -1, a tail that is never audible comes out as 0 s.
    long lastAudible = -1;
    for (int b = 0; b < blocks; ++b)
    {
        // The harness writes its output over the input, so every block needs fresh silence; a
        // reused buffer would feed the last output back in.
        juce::AudioBuffer<float> silence(2, block);
        silence.clear();
        harness.run(silence, block);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < block; ++i)
                if (std::abs(silence.getSample(ch, i)) >= kTortureSilence)
                    lastAudible = static_cast<long>(b) * block + i;
    }
    return static_cast<double>(lastAudible + 1) / fs;
}

TEST(TortureTail, TheLongestRingingPlacesDieAwayWithinThirtySecondsAtTheLargestSettings)
{
    const auto& table = placeTable();
    const auto longestReverb = std::max_element(table.begin(), table.end(), [](const auto& a, const auto& b) {
        return a.profile.reverbADecayS < b.profile.reverbADecayS;
    });
    // The product ranks the places, so strong feedback at a low echo level does not win by itself.
    const auto mostEcho = std::max_element(table.begin(), table.end(), [](const auto& a, const auto& b) {
        return a.profile.echoFeedback * a.profile.echoLevel < b.profile.echoFeedback * b.profile.echoLevel;
    });
    // The distance from the start of the table is the value that the place parameter takes.
    for (const auto place : { longestReverb - table.begin(), mostEcho - table.begin() })
    {
        EngineHarness harness;
        harness.set(ParamId::place, static_cast<float>(place));
        harness.set(ParamId::size, 100.0f);
        harness.set(ParamId::ambience, 200.0f);
        harness.set(ParamId::noise, 200.0f);
        harness.set(ParamId::out, 12.0f);
        harness.prepare(44100.0);
        juce::AudioBuffer<float> loud = noiseBuffer(2, 88200, 2.0f, 5);
        harness.run(loud, 512);

        EXPECT_LE(tailSeconds(harness, 44100.0), kTortureMaxDecaySeconds) << "place " << place;
    }
}
} // namespace
