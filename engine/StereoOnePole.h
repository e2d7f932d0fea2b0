#pragma once

#include "engine/Float4.h"
#include "engine/OnePole.h"

// The left and right copies of one one-pole filter stepped as one vector, lane 0 the left channel
// and lane 1 the right; each lane takes exactly the step of OnePole::tick.
class StereoOnePole
{
public:
    // Takes both filters' coefficients and states.
    StereoOnePole(const OnePole& left, const OnePole& right) noexcept
        : c { left.coefficient(), right.coefficient(), 0.0f, 0.0f }, s { left.state(), right.state(), 0.0f, 0.0f }
    {
    }

    // Hands the states back to the two filters.
    void storeStates(OnePole& left, OnePole& right) const noexcept
    {
        left.setState(s[0]);
        right.setState(s[1]);
    }

    // Low-pass output of one sample of each channel, as OnePole::tick.
    Float4 tick(Float4 x) noexcept
    {
        s = s + (x - s) * c;
        return s;
    }

private:
    Float4 c;
    Float4 s;
};
