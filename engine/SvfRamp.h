#pragma once

#include "engine/Svf.h"
#include "engine/UpdateRamp.h"

// The step coefficients of one filter design, moving sample by sample to the next design over
// the samples up to the next update while a cutoff, gain or Q glides: a filter whose coefficients
// jump at every glide step makes its output jump with them whenever the signal lies near its
// cutoff or its peak.
class SvfRamp
{
public:
    // The filter has been cleared: the next design applies at once.
    void reset() noexcept { jumpPending = true; }

    // Takes the design of the latest coefficient update.
    void set(const Svf::Coefficients& c) noexcept
    {
        target = c;
        if (jumpPending || same(current, target))
        {
            current = target;
            samplesLeft = 0;
            jumpPending = false;
            return;
        }
        const float share = 1.0f / static_cast<float>(samplesPerUpdate);
        step = { (target.k - current.k) * share, (target.a1 - current.a1) * share, (target.a2 - current.a2) * share,
                 (target.a3 - current.a3) * share, (target.m1 - current.m1) * share };
        samplesLeft = samplesPerUpdate;
    }

    // True while the coefficients are on their way to the latest design.
    bool moving() const noexcept { return samplesLeft > 0; }

    // The coefficients for the next sample; the last step lands exactly on the design.
    Svf::Coefficients next() noexcept
    {
        if (samplesLeft > 0)
        {
            --samplesLeft;
            current = samplesLeft == 0 ? target
                                       : Svf::Coefficients { current.k + step.k, current.a1 + step.a1,
                                                             current.a2 + step.a2, current.a3 + step.a3,
                                                             current.m1 + step.m1 };
        }
        return current;
    }

private:
    static bool same(const Svf::Coefficients& a, const Svf::Coefficients& b) noexcept
    {
        const auto equal = [](float x, float y) { return ! (x < y || x > y); };
        return equal(a.k, b.k) && equal(a.a1, b.a1) && equal(a.a2, b.a2) && equal(a.a3, b.a3) && equal(a.m1, b.m1);
    }

    Svf::Coefficients current {};
    Svf::Coefficients target {};
    Svf::Coefficients step {};
    int samplesLeft = 0;
    bool jumpPending = true;
};
