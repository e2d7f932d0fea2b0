#pragma once

#include <cstddef>

// The user's controls for one audio block, in engine units: percentages as fractions
// (100 % is 1), bass and presence in dB, and the place as an index 0..99.
struct ControlSnapshot
{
    int place = 0;
    float amount = 0.0f;
    float ambience = 0.0f;
    float size = 0.0f;
    float distance = 0.0f;
    float width = 0.0f;
    float bright = 0.0f;
    float bass = 0.0f;
    float leak = 0.0f;
    float lowcut = 0.0f;
    float presence = 0.0f;
    float drive = 0.0f;
    float comp = 0.0f;
    float rattle = 0.0f;
    float noise = 0.0f;
};

// The float controls of a snapshot; the parameter table checks that it reads each of them.
inline constexpr std::size_t kControlSnapshotFloats = (sizeof(ControlSnapshot) - sizeof(int)) / sizeof(float);
