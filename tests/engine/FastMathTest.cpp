/*
 * Measures the fast approximations of sine, exp2, log2 and tanh in three ways. Sweeps compare the
 * scalar forms with the double-precision library functions, a second pass compares the four-lane
 * forms with the scalar ones bit by bit, and a last test fixes single values that must be exact.
 * Together they carry the accuracy shown for the scalar forms over to the vector forms.
 */
#include "engine/FastMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

namespace
{
// One range to scan, with from included and to left out. When relative is set, the error is
// divided by the exact value, which suits functions near zero or with a wide range of results;
// otherwise the tolerance is absolute.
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
    // The fast functions take both float and Float4. Wrapping them in a lambda with a float
    // parameter picks the scalar form, which a bare function name could not do for std::function.
    const auto fastSineOfOne = [](float x) { return fastSine(x); };
    const auto fastExp2OfOne = [](float x) { return fastExp2(x); };
    const auto fastLog2OfOne = [](float x) { return fastLog2(x); };
    const auto fastTanhOfOne = [](float x) { return fastTanh(x); };
    const Sweep sweeps[] = {
        { "sine over three turns either way", fastSineOfOne, sine, -20.0f, 20.0f, 1.0e-4f, false, 1.6e-7 },
        { "sine near zero", fastSineOfOne, sine, -1.0e-3f, 1.0e-3f, 1.0e-7f, true, 1.2e-7 },
        { "exp2", fastExp2OfOne, [](double x) { return std::exp2(x); }, -126.0f, 127.0f, 1.0e-3f, true, 1.1e-7 },
        { "log2 from 1e-9 to 1e3", fastLog2OfOne, [](double x) { return std::log2(x); }, 1.0e-9f, 1.0e3f, 1.0e-2f, false,
          1.0e-6 },
        { "log2 near 1", fastLog2OfOne, [](double x) { return std::log2(x); }, 0.5f, 2.0f, 1.0e-6f, false, 1.5e-7 },
        { "tanh", fastTanhOfOne, [](double x) { return std::tanh(x); }, -12.0f, 12.0f, 1.0e-4f, false, 1.0e-7 },
        { "tanh near zero", fastTanhOfOne, [](double x) { return std::tanh(x); }, -1.0e-3f, 1.0e-3f, 1.0e-7f, true,
          1.2e-7 },
    };
    for (const auto& sweep : sweeps)
        EXPECT_LT(largestError(sweep), sweep.tolerance) << sweep.name;
}

// Each lane of a four-lane form must give exactly the scalar form's bits.
template <typename Function>
void expectLanesMatchScalar(Function function, float from, float to, float step, const char* name)
{
    for (float x = from; x < to; x += step)
    {
        // Four different arguments per call reveal swapped lanes or a branch taken for all lanes
        // at once. The factor 2.1 widens the range: the exp2 sweep to 55 reaches 115.5, still
        // inside the range checked above.
        const Float4 arguments { x, x * 1.3f, x * 0.7f + 0.1f, x * 2.1f };
        const Float4 results = function(arguments);
        // Comparing bit patterns is stricter than comparing floats, since it tells 0 from -0.
        for (int lane = 0; lane < 4; ++lane)
            ASSERT_EQ(std::bit_cast<std::uint32_t>(results[lane]),
                      std::bit_cast<std::uint32_t>(function(arguments[lane])))
                << name << " of " << arguments[lane];
    }
}

TEST(FastMath, FourLaneFormsGiveEachLaneTheBitsOfTheScalarOnes)
{
    // The auto parameter lets one lambda be called with a Float4 and with a float, as the helper
    // needs.
    expectLanesMatchScalar([](auto x) { return fastSine(x); }, -20.0f, 20.0f, 0.0137f, "sine");
    expectLanesMatchScalar([](auto x) { return fastExp2(x); }, -55.0f, 55.0f, 0.0137f, "exp2");
    expectLanesMatchScalar([](auto x) { return fastLog2(x); }, 1.0e-6f, 1.0e3f, 0.0137f, "log2");
    expectLanesMatchScalar([](auto x) { return fastTanh(x); }, -12.0f, 12.0f, 0.00137f, "tanh");
}

// These points are compared without tolerance: zero stays zero, tanh is odd and saturates at
// exactly 1, and whole powers of two convert exactly both ways.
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
