/*
 * Checks a one-pole filter by tone gain and step response, then checks that the two-channel vector
 * form repeats it bit for bit. A filter is first given its coefficients by design() or
 * designTime() and then stepped one sample at a time; its state carries over between ticks until
 * reset().
 */
#include "engine/OnePole.h"
#include "engine/StereoOnePole.h"
#include "tests/engine/ToneGain.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>

namespace
{
constexpr double fs = 48000.0;

struct CutoffCase
{
    float hz;
    double rate;
};

void PrintTo(const CutoffCase& c, std::ostream* os)
{
    *os << c.hz << " Hz at " << c.rate << " Hz";
}

class OnePoleCutoff : public testing::TestWithParam<CutoffCase>
{
};

TEST_P(OnePoleCutoff, IsAboutThreeDecibelsDownAtItsCutoff)
{
    const CutoffCase c = GetParam();
    OnePole filter;
    filter.design(c.hz, c.rate);
    const double gain = toneGainDb([&](float x) { return filter.tick(x); }, c.hz, c.rate);
    // A first-order filter passes half the power at its cutoff, and 10 log10(0.5) is -3.01 dB.
    EXPECT_NEAR(gain, -3.0, 0.15);
}

INSTANTIATE_TEST_SUITE_P(Cutoffs, OnePoleCutoff,
                         testing::Values(CutoffCase { 250.0f, 48000.0 }, CutoffCase { 1000.0f, 48000.0 },
                                         CutoffCase { 2500.0f, 44100.0 }, CutoffCase { 15.0f, 96000.0 }));

// Step response of a one-pole after the given number of samples.
float stepAfter(OnePole filter, int samples)
{
    // The filter arrives by value, so the caller's keeps its state and repeated calls start from
    // the same point.
    float y = 0.0f;
    for (int n = 0; n < samples; ++n)
        y = filter.tick(1.0f);
    return y;
}

TEST(OnePole, CutoffIsCappedAtFortyFivePercentOfTheSampleRate)
{
    OnePole capped;
    OnePole atCap;
    capped.design(30000.0f, fs);
    // The cap is 0.45 x 48000 = 21600 Hz, so a request for 30000 Hz must behave exactly like this
    // one.
    atCap.design(0.45f * 48000.0f, fs);
    for (int samples : { 1, 2, 3 })
        EXPECT_EQ(stepAfter(capped, samples), stepAfter(atCap, samples)) << samples << " samples";
    EXPECT_LT(stepAfter(capped, 1), 1.0f);
}

TEST(OnePole, TimeConstantReachesSixtyThreePercentOfAStep)
{
    for (float seconds : { 0.003f, 0.01f, 0.12f })
    {
        OnePole filter;
        filter.designTime(seconds, fs);
        // Rounding matters: 0.01f x 48000 falls just below 480, which a plain cast would cut to
        // 479.
        const int samples = static_cast<int>(std::lround(seconds * fs));
        EXPECT_NEAR(stepAfter(filter, samples), 1.0f - std::exp(-1.0f), 2e-3f) << seconds << " s";
    }
}

TEST(OnePole, HighPassRemovesDirectCurrentAndPassesHighs)
{
    OnePole block;
    block.design(15.0f, fs);
    float y = 1.0f;
    for (int n = 0; n < 48000; ++n)
        y = block.tickHighPass(1.0f);
    EXPECT_NEAR(y, 0.0f, 1e-4f);

    // The cutoff is not designed again, so the tone check needs reset() to clear the state but
    // keep the coefficients.
    block.reset();
    EXPECT_NEAR(toneGainDb([&](float x) { return block.tickHighPass(x); }, 1000.0, fs), 0.0, 0.02);
}


// Two channels of different cutoffs and signals, stepped as one vector and handed back: every
// output and the states left behind must be the two scalar filters' to the bit.
TEST(StereoOnePole, StepsBothChannelsExactlyAsTwoFilters)
{
    OnePole left;
    OnePole right;
    left.design(300.0f, fs);
    right.design(4200.0f, fs);
    // Copied before the vector filter is built, so both sides start from equal coefficients and
    // states.
    OnePole scalarLeft = left;
    OnePole scalarRight = right;
    // Comparing bit patterns also tells 0.0 from -0.0, which == does not.
    const auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x); };

    StereoOnePole stereo(left, right);
    for (int n = 0; n < 500; ++n)
    {
        const float l = std::sin(0.05f * static_cast<float>(n)) + (n % 13 == 0 ? 0.6f : 0.0f);
        const float r = std::cos(0.4f * static_cast<float>(n)) * 0.3f;
        const Float4 out = stereo.tick(Float4 { l, r, 0.0f, 0.0f });
        ASSERT_EQ(bits(out[0]), bits(scalarLeft.tick(l))) << "left, sample " << n;
        ASSERT_EQ(bits(out[1]), bits(scalarRight.tick(r))) << "right, sample " << n;
    }
    stereo.storeStates(left, right);
    // One more tick exposes the stored state, since the output depends on it.
    EXPECT_EQ(bits(left.tick(0.25f)), bits(scalarLeft.tick(0.25f)));
    EXPECT_EQ(bits(right.tick(0.25f)), bits(scalarRight.tick(0.25f)));
}
} // namespace
