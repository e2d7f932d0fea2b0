/*
 * Pitches a model point about the x axis, then divides by its distance from the camera.
 */
#include "tools/stage-pictures/StageCamera.h"

#include <cmath>

namespace
{
constexpr float kPitch = 0.3f;
constexpr float kCameraDistance = 4.6f;
} // namespace

juce::Point<float> StageCamera::project(Vec3 p) const
{
    const float cosPitch = std::cos(kPitch);
    const float sinPitch = std::sin(kPitch);
    const float y = p.y * cosPitch - p.z * sinPitch;
    const float depth = p.y * sinPitch + p.z * cosPitch;
    const float w = kCameraDistance - depth;
    const float f = 1.5f * height;
    // Screen y grows downwards, hence the subtraction; the origin lands at the view's centre.
    return { width / 2.0f + f * p.x / w, height / 2.0f - f * y / w };
}
