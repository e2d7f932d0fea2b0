/*
 * Steps an oscillator through four seconds and checks that its phase stays between zero and the
 * wrap value while it completes the expected number of cycles. Wrap and increment are set directly
 * before the first advance(); a phase below the previous one counts as a completed turn.
 */
#include "engine/Oscillator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
struct OscillatorCase
{
    float wrap;
    float hz;
    double rate;
};

void PrintTo(const OscillatorCase& c, std::ostream* os)
{
    *os << c.hz << " Hz at " << c.rate << " Hz, wrap " << c.wrap;
}

class OscillatorRate : public testing::TestWithParam<OscillatorCase>
{
};

TEST_P(OscillatorRate, CyclesAtItsRateWithThePhaseInsideOneTurn)
{
    const OscillatorCase c = GetParam();
    Oscillator oscillator;
    oscillator.wrap = c.wrap;
    // Radians per sample: 2525 Hz at 48000 Hz gives about 0.33.
    oscillator.increment = 6.2831855f * c.hz / static_cast<float>(c.rate);

    int wraps = 0;
    float previous = 0.0f;
    const int seconds = 4;
    for (int n = 0; n < seconds * static_cast<int>(c.rate); ++n)
    {
        const float phase = oscillator.advance();
        ASSERT_GE(phase, 0.0f);
        ASSERT_LE(phase, c.wrap);
        if (phase < previous)
            ++wraps;
        previous = phase;
    }
    // Wraps are whole but cycles need not be: 0.55 Hz over 4 s is 2.2.
    EXPECT_NEAR(wraps, c.hz * seconds, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Rates, OscillatorRate,
                         testing::Values(OscillatorCase { Oscillator::standardWrap, 0.55f, 48000.0 },
                                         OscillatorCase { Oscillator::standardWrap, 6.5f, 44100.0 },
                                         OscillatorCase { Oscillator::standardWrap, 2525.0f, 48000.0 },
                                         OscillatorCase { Oscillator::reverbWrap, 0.23f, 48000.0 }));
} // namespace
