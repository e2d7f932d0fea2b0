#pragma once

#include "catalogue/PlaceProfile.h"
#include "engine/DelayLine.h"
#include "engine/DeviceStages.h"
#include "engine/OnePole.h"
#include "engine/ReverbNetwork.h"
#include "engine/StereoSample.h"

// The stages that put the device's sound in a space. The signal pair (L, R) from the device
// stages passes the large reverb, the muffling, the leak and the low bell; the width and direct
// level stage then starts the accumulator, to which the slap, the early reflections and room
// tail, the small reverb and the echo add, and which the air low-pass closes.
struct SpaceStages
{
    ReverbNetwork reverbA;
    ReverbNetwork reverbB;
    PerChannel<OnePole> dullFirst;
    PerChannel<OnePole> dullSecond;
    PerChannel<OnePole> leakLow;
    PerChannel<OnePole> leakBand;
    Bell bell3;
    PerChannel<DelayLine> slapLines;
    DelayLine earlyLineL;
    DelayLine earlyLineR;
    PerChannel<OnePole> earlyDamp;
    PerChannel<DelayLine> tailLines;
    PerChannel<OnePole> tailDamp;
    PerChannel<DelayLine> echoLines;
    PerChannel<OnePole> echoDamp;
    PerChannel<OnePole> airLowPass;
    float stereoWidth = 1.0f;
    float directLevel = 1.0f;

    // Prepares both reverbs, sizes every line and designs the fixed one-poles for fs (Hz).
    void prepare(double fs);

    // Zeroes every line, filter state and both reverbs.
    void reset() noexcept;

    // Takes the width and direct level of the current profile.
    void update(const PlaceProfile& p) noexcept;

    // Width and direct level: the mid/side balance of (left, right), scaled by the direct level,
    // becomes the accumulator.
    StereoSample process(float left, float right) const noexcept
    {
        const float mid = (left + right) * 0.5f;
        const float side = (left - right) * 0.5f * stereoWidth;
        return { (mid + side) * directLevel, (mid - side) * directLevel };
    }
};
