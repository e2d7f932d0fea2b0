#pragma once

#include "engine/DelayLine.h"

// A fractional delay-line lag split once into its whole and fractional parts, so that a read in
// the sample loop costs no conversions; it interpolates exactly as DelayLine::read does.
struct SplitLag
{
    int whole = 1;
    float fraction = 0.0f;

    // Splits a lag of at least 1 slot.
    static SplitLag of(float lag) noexcept
    {
        const int wholeSlots = static_cast<int>(lag);
        return { wholeSlots, lag - static_cast<float>(wholeSlots) };
    }

    // The sample this lag behind the line's write position, linearly interpolated.
    float readFrom(const DelayLine& line) const noexcept
    {
        const float p = line.readInt(whole);
        const float q = line.readInt(whole + 1);
        return p + fraction * (q - p);
    }
};
