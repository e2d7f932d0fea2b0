#pragma once

#include <array>

// One frame of the two channels.
struct StereoSample
{
    float left;
    float right;
};

// One instance per channel (0 left, 1 right): per-channel stages share coefficients, not states.
template <typename T>
using PerChannel = std::array<T, 2>;
