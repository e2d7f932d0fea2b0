#pragma once

#include "engine/Float4.h"
#include "engine/Svf.h"

// The left and right copies of one filter section stepped as one vector, lane 0 the left channel
// and lane 1 the right. Each lane takes exactly the steps of Svf::tick, so the result is the same
// to the bit as the two sections one after the other, for half the instructions.
class StereoSvf
{
public:
    using Outputs = SvfOutputsOf<Float4>;

    // Takes both sections' coefficients and states.
    StereoSvf(const Svf& left, const Svf& right) noexcept
    {
        const Svf::Coefficients l = left.coefficients();
        const Svf::Coefficients r = right.coefficients();
        k = Float4 { l.k, r.k, 0.0f, 0.0f };
        a1 = Float4 { l.a1, r.a1, 0.0f, 0.0f };
        a2 = Float4 { l.a2, r.a2, 0.0f, 0.0f };
        a3 = Float4 { l.a3, r.a3, 0.0f, 0.0f };
        m1 = Float4 { l.m1, r.m1, 0.0f, 0.0f };
        const auto ls = left.states();
        const auto rs = right.states();
        ic1eq = Float4 { ls[0], rs[0], 0.0f, 0.0f };
        ic2eq = Float4 { ls[1], rs[1], 0.0f, 0.0f };
    }

    // Hands the states back to the two sections.
    void storeStates(Svf& left, Svf& right) const noexcept
    {
        left.setStates({ ic1eq[0], ic2eq[0] });
        right.setStates({ ic1eq[1], ic2eq[1] });
    }

    // Filters one sample of each channel, as Svf::tick does.
    Outputs tick(Float4 x) noexcept { return Svf::step(x, ic1eq, ic2eq, k, a1, a2, a3, m1); }

private:
    Float4 k, a1, a2, a3, m1;
    Float4 ic1eq, ic2eq;
};
