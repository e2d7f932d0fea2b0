#include "engine/EnvelopeFollower.h"

#include <gtest/gtest.h>

namespace
{
TEST(EnvelopeFollower, RisesWithTheUpCoefficientAndFallsWithTheDown)
{
    EnvelopeFollower follower;
    follower.setCoefficients(0.01f, 0.0002f);

    // Rising from 0, the envelope passes 1/2 after ln 2 / -ln(0.99) = 69 samples; falling from
    // 0.999 it passes 1/2 after ln(0.999 / 0.5) / -ln(0.9998) = 3461 samples.
    int rising = 0;
    while (follower.tick(1.0f) < 0.5f)
        ++rising;
    while (follower.value() < 0.999f)
        follower.tick(1.0f);
    int falling = 0;
    while (follower.tick(0.0f) > 0.5f)
        ++falling;
    EXPECT_NEAR(rising, 68, 1);
    EXPECT_NEAR(falling, 3460, 2);

    follower.reset();
    EXPECT_EQ(follower.value(), 0.0f);
    EXPECT_EQ(follower.tick(-1.0f), -0.0002f);
}
} // namespace
