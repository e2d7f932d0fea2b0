#include "engine/FastMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

namespace
{
struct Sweep
{
    const char* name;
    std::function<float(float)> fast;
    std::function<double(double)> exact;
    float from;
    float to;
    float step;
    bool relative;
    double tolerance;
};

// Largest error of the fast function against the double-precision one over the sweep.
double largestError(const Sweep& sweep)
{
    double worst = 0.0;
    for (float x = sweep.from; x < sweep.to; x += sweep.step)
    {
        const double exact = sweep.exact(static_cast<double>(x));
        const double error = std::abs(static_cast<double>(sweep.fast(x)) - exact);
        worst = std::max(worst, sweep.relative ? error / std::abs(exact) : error);
    }
    return worst;
}

TEST(FastMath, StaysWithinAboutTwoFloatRoundingsOfTheExactFunctions)
{
    const auto sine = [](double x) { return std::sin(x); };
    const auto fastSineOfOne = [](float x) { return fastSine(x); };
    const Sweep sweeps[] = {
        { "sine over three turns either way", fastSineOfOne, sine, -20.0f, 20.0f, 1.0e-4f, false, 1.6e-7 },
        { "sine near zero", fastSineOfOne, sine, -1.0e-3f, 1.0e-3f, 1.0e-7f, true, 1.2e-7 },
        { "exp2", fastExp2, [](double x) { return std::exp2(x); }, -126.0f, 127.0f, 1.0e-3f, true, 1.1e-7 },
        { "log2 from 1e-9 to 1e3", fastLog2, [](double x) { return std::log2(x); }, 1.0e-9f, 1.0e3f, 1.0e-2f, false,
          1.0e-6 },
        { "log2 near 1", fastLog2, [](double x) { return std::log2(x); }, 0.5f, 2.0f, 1.0e-6f, false, 1.5e-7 },
        { "tanh", fastTanh, [](double x) { return std::tanh(x); }, -12.0f, 12.0f, 1.0e-4f, false, 1.0e-7 },
        { "tanh near zero", fastTanh, [](double x) { return std::tanh(x); }, -1.0e-3f, 1.0e-3f, 1.0e-7f, true,
          1.2e-7 },
    };
    for (const auto& sweep : sweeps)
        EXPECT_LT(largestError(sweep), sweep.tolerance) << sweep.name;
}

TEST(FastMath, FourLaneSineGivesEachLaneTheBitsOfTheScalarOne)
{
    for (float x = -20.0f; x < 20.0f; x += 0.0137f)
    {
        const Float4 phases { x, x + 1.7f, -x, 0.5f * x };
        const Float4 sines = fastSine(phases);
        for (int lane = 0; lane < 4; ++lane)
            ASSERT_EQ(std::bit_cast<std::uint32_t>(sines[lane]), std::bit_cast<std::uint32_t>(fastSine(phases[lane])))
                << "phase " << phases[lane];
    }
}

TEST(FastMath, KeepsTheExactValuesTheChainReliesOn)
{
    EXPECT_EQ(fastSine(0.0f), 0.0f);
    EXPECT_EQ(fastTanh(0.0f), 0.0f);
    EXPECT_EQ(fastTanh(-0.3f), -fastTanh(0.3f));
    EXPECT_EQ(fastTanh(50.0f), 1.0f);
    EXPECT_EQ(fastExp2(0.0f), 1.0f);
    EXPECT_EQ(fastExp2(-3.0f), 0.125f);
    EXPECT_EQ(fastLog2(1.0f), 0.0f);
    EXPECT_EQ(fastLog2(0.25f), -2.0f);
}
} // namespace
