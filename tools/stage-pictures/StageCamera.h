#pragma once

#include "stage/WireModel.h"

#include <juce_graphics/juce_graphics.h>

// The stage's camera at rest (no sway, no pointer, no punch) for a view of width x height pixels:
// yaw 0, pitch 0.3, 4.6 model units in front of the origin, focal length 1.5 x height.
struct StageCamera
{
    float width = 900.0f;
    float height = 340.0f;

    // The screen point of a model-space point, relative to the view's top-left corner.
    juce::Point<float> project(Vec3 p) const;
};
