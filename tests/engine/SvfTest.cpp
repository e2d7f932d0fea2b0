/*
 * Checks the filter from outside: a tone is fed in and its gain measured, or single output samples
 * are compared with known values. toneGainDb calls the filter once per sample, so its states carry
 * over from one call to the next, and a second measurement needs a reset or a fresh filter.
 * Parameterised suites run the bell, the fourth-order passes and the frequency limits over tables
 * of cases. The last test steps two scalar sections beside the two-channel version and demands
 * identical bits.
 */
#include "engine/StereoSvf.h"
#include "engine/Svf.h"
#include "tests/engine/ToneGain.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>

namespace
{
constexpr double fs = 48000.0;

TEST(Svf, LowOutputIsThreeDecibelsDownAtItsCutoff)
{
    Svf filter;
    filter.design(1000.0f, 1.4142271f, fs);
    // At the cutoff the low output's gain is 1 / k, so a k of about the square root of 2 gives 20
    // * log10(0.7071), or -3.01 dB.
    const double gain = toneGainDb([&](float x) { return filter.tick(x).low; }, 1000.0, fs);
    EXPECT_NEAR(gain, -3.0103, 0.02);
}

TEST(Svf, OutputsOfOneStepAddUpToTheInput)
{
    // low + k band + high rebuilds the input exactly: the three outputs split it without loss.
    Svf filter;
    // The sum must weight the band output by the same k the filter was designed with, or it no
    // longer matches the input.
    const float k = 0.8f;
    filter.design(700.0f, k, fs);
    for (int n = 0; n < 2000; ++n)
    {
        // Every seventh sample jumps by 0.5, so the sum is checked on sudden steps as well as on a
        // smooth sine.
        const float x = std::sin(0.05f * static_cast<float>(n)) + (n % 7 == 0 ? 0.5f : 0.0f);
        const SvfOutputs out = filter.tick(x);
        EXPECT_NEAR(out.low + k * out.band + out.high, x, 1e-5f) << "sample " << n;
    }
}

TEST(Svf, ResetSilencesTheRingingStates)
{
    Svf filter;
    // Damping this low rings for a long time, so without the reset the zero sample would still
    // bring out the impulse.
    filter.design(200.0f, 0.1f, fs);
    filter.tick(1.0f);
    filter.reset();
    const SvfOutputs out = filter.tick(0.0f);
    EXPECT_EQ(out.low, 0.0f);
    EXPECT_EQ(out.band, 0.0f);
    EXPECT_EQ(out.high, 0.0f);
}

struct BellCase
{
    float hz;
    float gainDb;
    float q;
    // A frequency well away from hz, where the bell must be back within 0.25 dB of unity gain.
    double farHz;
};

// GoogleTest finds this overload through the argument's type, so it has to stay in the same
// namespace as BellCase.
void PrintTo(const BellCase& c, std::ostream* os)
{
    *os << c.gainDb << " dB at " << c.hz << " Hz, Q " << c.q;
}

class SvfBell : public testing::TestWithParam<BellCase>
{
};

TEST_P(SvfBell, PeaksAtItsFrequencyAndIsFlatFarAway)
{
    const BellCase c = GetParam();
    Svf filter;
    filter.designBell(c.hz, c.gainDb, c.q, fs);
    const auto bell = [&](float x) { return filter.tick(x).bell; };
    EXPECT_NEAR(toneGainDb(bell, c.hz, fs), c.gainDb, 0.02);
    // The lambda holds the filter by reference, so the first tone's states would otherwise run on
    // into the second measurement.
    filter.reset();
    EXPECT_NEAR(toneGainDb(bell, c.farHz, fs), 0.0, 0.25);
}

INSTANTIATE_TEST_SUITE_P(Bells, SvfBell,
                         testing::Values(BellCase { 1000.0f, 6.0f, 1.0f, 20000.0 },
                                         BellCase { 90.0f, -4.0f, 0.7f, 5000.0 },
                                         BellCase { 3000.0f, 8.0f, 2.2f, 60.0 },
                                         BellCase { 250.0f, -6.0f, 2.0f, 8000.0 },
                                         BellCase { 42.0f, 10.0f, 1.2f, 2000.0 },
                                         BellCase { 5000.0f, -5.0f, 0.7f, 100.0 }));

TEST(Svf, BellAtZeroDecibelsLeavesTheSignalUntouched)
{
    Svf filter;
    filter.designBell(1200.0f, 0.0f, 1.5f, fs);
    for (int n = 0; n < 4000; ++n)
    {
        const float x = std::sin(0.3f * static_cast<float>(n)) * 0.8f + (n == 17 ? 1.0f : 0.0f);
        // Exact equality, not a tolerance: at 0 dB not even a rounding error may be added, also at
        // the lone jump on sample 17.
        EXPECT_EQ(filter.tick(x).bell, x) << "sample " << n;
    }
}

enum class Pass
{
    low,
    high
};

// Two sections in series with the Butterworth dampings, as the chain's 4th-order filters.
struct FourthOrder
{
    Svf first;
    Svf second;
    Pass pass;

    FourthOrder(float hz, Pass kind) : pass(kind)
    {
        // Both sections share the cutoff and differ only in k. Each falls by 12 dB per octave, so
        // together they fall by 24.
        first.design(hz, Svf::butterworthFirstK, fs);
        second.design(hz, Svf::butterworthSecondK, fs);
    }

    // Advances the states of both sections, so one object must be fed one continuous signal.
    float operator()(float x)
    {
        if (pass == Pass::low)
            return second.tick(first.tick(x).low).low;
        return second.tick(first.tick(x).high).high;
    }
};

struct SlopeCase
{
    Pass pass;
    float cutoffHz;
    double passHz;
    double stopHz; // an octave further from the cutoff is stopHz * 2 (low) or / 2 (high)
};

void PrintTo(const SlopeCase& c, std::ostream* os)
{
    *os << (c.pass == Pass::low ? "low-pass at " : "high-pass at ") << c.cutoffHz << " Hz";
}

class SvfFourthOrder : public testing::TestWithParam<SlopeCase>
{
};

TEST_P(SvfFourthOrder, IsButterworthWithTwentyFourDecibelsPerOctave)
{
    const SlopeCase c = GetParam();
    // Moves away from the cutoff: 2000 Hz becomes 4000 for the low-pass at 500 Hz, and 250 becomes
    // 125 for the high-pass at 1000 Hz.
    const double nextOctave = c.pass == Pass::low ? c.stopHz * 2.0 : c.stopHz / 2.0;
    // Each measurement builds its own filter, so no tone hears the ringing of the one before.
    EXPECT_NEAR(toneGainDb(FourthOrder(c.cutoffHz, c.pass), c.cutoffHz, fs), -3.0103, 0.03);
    EXPECT_NEAR(toneGainDb(FourthOrder(c.cutoffHz, c.pass), c.passHz, fs), 0.0, 0.01);
    const double stop = toneGainDb(FourthOrder(c.cutoffHz, c.pass), c.stopHz, fs);
    const double further = toneGainDb(FourthOrder(c.cutoffHz, c.pass), nextOctave, fs);
    // The stop tones lie two octaves or more from the cutoff, where the slope gives about -48 dB
    // or less.
    EXPECT_LT(stop, -40.0);
    EXPECT_NEAR(stop - further, 24.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Slopes, SvfFourthOrder,
                         testing::Values(SlopeCase { Pass::low, 500.0f, 100.0, 2000.0 },
                                         SlopeCase { Pass::low, 200.0f, 40.0, 1000.0 },
                                         SlopeCase { Pass::high, 1000.0f, 8000.0, 250.0 },
                                         SlopeCase { Pass::high, 320.0f, 4000.0, 80.0 }));

// The cases expect both functions to stop at 0.49 of the sample rate, so 30000 Hz at 44100 becomes
// 21609. Only profileHz has a lower limit: it raises 5 Hz to 10, while fixedHz keeps 5.
struct ClampCase
{
    float requestedHz;
    double fs;
    float profileHz;
    float fixedHz;
};

void PrintTo(const ClampCase& c, std::ostream* os)
{
    *os << c.requestedHz << " Hz at " << c.fs << " Hz";
}

class SvfClamp : public testing::TestWithParam<ClampCase>
{
};

TEST_P(SvfClamp, KeepsFrequenciesInsideTheDesignRange)
{
    const ClampCase c = GetParam();
    EXPECT_FLOAT_EQ(Svf::profileHz(c.requestedHz, c.fs), c.profileHz);
    EXPECT_FLOAT_EQ(Svf::fixedHz(c.requestedHz, c.fs), c.fixedHz);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, SvfClamp,
                         testing::Values(ClampCase { 30000.0f, 44100.0, 21609.0f, 21609.0f },
                                         ClampCase { 30000.0f, 48000.0, 23520.0f, 23520.0f },
                                         ClampCase { 1000.0f, 44100.0, 1000.0f, 1000.0f },
                                         ClampCase { 5.0f, 48000.0, 10.0f, 5.0f },
                                         ClampCase { 10.0f, 48000.0, 10.0f, 10.0f }));
} // namespace

namespace
{
// Stricter than ==, which takes 0.0 and -0.0 as equal, and unlike == it accepts two NaNs with the
// same bits.
bool sameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Two channels of different designs and signals, stepped as one vector and handed back: every
// output and the states left behind must be the two scalar sections' to the bit.
TEST(StereoSvf, StepsBothChannelsExactlyAsTwoSections)
{
    Svf left;
    Svf right;
    left.designBell(900.0f, 7.5f, 1.3f, fs);
    right.designBell(2500.0f, -4.0f, 0.6f, fs);
    // Copied after the design, so the scalar pair starts from the same coefficients and states as
    // the stereo filter.
    Svf scalarLeft = left;
    Svf scalarRight = right;

    StereoSvf stereo(left, right);
    for (int n = 0; n < 500; ++n)
    {
        const float l = std::sin(0.07f * static_cast<float>(n)) + (n % 11 == 0 ? 0.7f : 0.0f);
        const float r = std::cos(0.31f * static_cast<float>(n)) * 0.4f;
        // Lane 0 carries the left channel and lane 1 the right; the other two are fed zeros and
        // not checked.
        const StereoSvf::Outputs out = stereo.tick(Float4 { l, r, 0.0f, 0.0f });
        const SvfOutputs outLeft = scalarLeft.tick(l);
        const SvfOutputs outRight = scalarRight.tick(r);
        // Stops at the first mismatch, because the states feed it into the samples that follow.
        ASSERT_TRUE(sameBits(out.low[0], outLeft.low) && sameBits(out.band[0], outLeft.band)
                    && sameBits(out.high[0], outLeft.high) && sameBits(out.bell[0], outLeft.bell))
            << "left, sample " << n;
        ASSERT_TRUE(sameBits(out.low[1], outRight.low) && sameBits(out.band[1], outRight.band)
                    && sameBits(out.high[1], outRight.high) && sameBits(out.bell[1], outRight.bell))
            << "right, sample " << n;
    }
    // The states cannot be compared directly, so one more equal step on each section shows them
    // through the low output.
    stereo.storeStates(left, right);
    EXPECT_TRUE(sameBits(left.tick(0.25f).low, scalarLeft.tick(0.25f).low));
    EXPECT_TRUE(sameBits(right.tick(0.25f).low, scalarRight.tick(0.25f).low));
}
} // namespace
