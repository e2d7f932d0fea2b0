#pragma once

#include "engine/UpdateRamp.h"

#include <algorithm>
#include <cstring>

// Copies a run of count floats. Nearly every run is one update's samples: that copy has a size
// the compiler knows and inlines, where any other goes through a call to memmove.
inline void copyRun(const float* from, int count, float* to) noexcept
{
    if (count == samplesPerUpdate)
        std::memcpy(to, from, samplesPerUpdate * sizeof(float));
    else if (count > 0)
        std::copy_n(from, count, to);
}
