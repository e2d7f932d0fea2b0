/*
 * Tests the random generator behind the noise: that a seed fixes its sequence, how a state maps to
 * a number, and how evenly the numbers spread. To test the mapping at chosen states, it runs the
 * generator's step backwards to find the seed that leads there. The spread is then judged from
 * long runs with the default seed.
 */
#include "engine/Lcg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

namespace
{
std::vector<std::uint32_t> draws(Lcg& generator, int count)
{
    std::vector<std::uint32_t> values;
    for (int n = 0; n < count; ++n)
        values.push_back(generator.next());
    return values;
}

TEST(Lcg, ReseedingRepeatsTheSequence)
{
    Lcg fresh;
    Lcg reused;
    // Another seed and fifty draws move this generator well away from its default state before
    // seed() has to bring it back.
    reused.seed(123u);
    draws(reused, 50);
    reused.seed();

    const std::vector<std::uint32_t> first = draws(fresh, 1000);
    EXPECT_EQ(draws(reused, 1000), first);
    fresh.seed(Lcg::defaultSeed);
    EXPECT_EQ(draws(fresh, 1000), first);

    Lcg other;
    other.seed(Lcg::defaultSeed + 1u);
    EXPECT_NE(draws(other, 1000), first);
}

// The state whose next step lands on target: the step inverted with the multiplier's inverse mod 2^32.
std::uint32_t seedLandingOn(std::uint32_t target)
{
    const std::uint32_t multiplier = 1664525u;
    // An odd number is its own inverse mod 8, so the first guess has 3 correct bits. Each turn
    // doubles them, 3, 6, 12, 24, 48, so five turns more than cover 32 bits. The wrap-around of
    // unsigned arithmetic does the mod 2^32.
    std::uint32_t inverse = multiplier;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - multiplier * inverse;
    return (target - 1013904223u) * inverse;
}

struct UniformCase
{
    std::uint32_t state;
    float uniform;
};

// GoogleTest finds this by its name and argument type and uses it to label a case by its state.
void PrintTo(const UniformCase& c, std::ostream* os)
{
    *os << "state " << c.state;
}

class LcgUniform : public testing::TestWithParam<UniformCase>
{
};

TEST_P(LcgUniform, MapsTheTopTwentyFourBitsIntoTheUnitInterval)
{
    Lcg generator;
    generator.seed(seedLandingOn(GetParam().state));
    EXPECT_EQ(generator.uniform(), GetParam().uniform);
    // The draw above moved the state on, so the seed is set again to land on the same state.
    generator.seed(seedLandingOn(GetParam().state));
    EXPECT_EQ(generator.bipolar(), 2.0f * GetParam().uniform - 1.0f);
}

// State 0xff shows that the low eight bits are dropped, and the highest state shows that the
// result stays below 1.
INSTANTIATE_TEST_SUITE_P(States, LcgUniform,
                         testing::Values(UniformCase { 0u, 0.0f }, UniformCase { 0xffu, 0.0f },
                                         UniformCase { 0x80000000u, 0.5f },
                                         UniformCase { 0xffffffffu, 1.0f - 1.0f / 16777216.0f }));

TEST(Lcg, DrawsCoverTheirRangesEvenly)
{
    Lcg generator;
    double sum = 0.0;
    float lowest = 1.0f;
    float highest = 0.0f;
    const int count = 200000;
    for (int n = 0; n < count; ++n)
    {
        const float u = generator.uniform();
        sum += u;
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LT(highest, 1.0f);
    // The mean of 200000 even draws has a standard deviation of about 0.00065, so 0.005 leaves
    // more than seven of them.
    EXPECT_NEAR(sum / count, 0.5, 0.005);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);

    double bipolarSum = 0.0;
    for (int n = 0; n < count; ++n)
    {
        const float w = generator.bipolar();
        ASSERT_GE(w, -1.0f);
        ASSERT_LT(w, 1.0f);
        bipolarSum += w;
    }
    EXPECT_NEAR(bipolarSum / count, 0.0, 0.01);
}

} // namespace
