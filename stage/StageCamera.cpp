/*
 * Turns the animation's state into view geometry: the camera angles, a perspective projection onto
 * the stage, and the spot, turn and size of a place on the carousel. StageCamera takes its sines
 * and cosines once, in the constructor, and reuses them for each projected point. A model point
 * passes through CarouselPlacement into the scene first and through project second.
 */
#include "stage/StageCamera.h"

#include "stage/StageAnimation.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kCameraDistance = 4.6f;
constexpr float kCarouselRadius = 3.0f;
constexpr float kRadiansPerPlace = 0.78f;
} // namespace

float cameraYawOf(const StageAnimation& animation)
{
    return 0.12f * std::sin(0.21f * animation.clock) + 0.22f * animation.pointerX + animation.wobble;
}

float cameraPitchOf(const StageAnimation& animation)
{
    return 0.3f + 0.1f * animation.pointerY;
}

StageCamera::StageCamera(float yaw, float pitch, float punch, float width, float height)
    : cosYaw(std::cos(yaw)),
      sinYaw(std::sin(yaw)),
      cosPitch(std::cos(pitch)),
      sinPitch(std::sin(pitch)),
      focalLength(1.5f * height * (1.0f + punch)),
      centreX(width / 2.0f),
      centreY(height / 2.0f)
{
}

ScreenPoint StageCamera::project(Vec3 p) const
{
    const float x1 = p.x * cosYaw + p.z * sinYaw;
    const float z1 = p.z * cosYaw - p.x * sinYaw;
    const float y2 = p.y * cosPitch - z1 * sinPitch;
    const float depth = p.y * sinPitch + z1 * cosPitch;
    // The distance from the camera divides x and y, so a point must keep its depth below 4.6.
    const float w = kCameraDistance - depth;
    return { centreX + focalLength * x1 / w, centreY - focalLength * y2 / w, depth };
}

CarouselPlacement::CarouselPlacement(float offset)
{
    const float angle = kRadiansPerPlace * offset;
    const float turn = -1.2f * angle;
    // One place away the angle is 0.78, which puts the centre near (2.11, 0, -0.87), and the scale
    // falls to 0.42.
    centre = { kCarouselRadius * std::sin(angle), 0.0f, kCarouselRadius * (std::cos(angle) - 1.0f) };
    scale = 1.0f - 0.58f * std::min(std::abs(offset), 1.0f);
    cosTurn = std::cos(turn);
    sinTurn = std::sin(turn);
}

Vec3 CarouselPlacement::place(Vec3 p) const
{
    return { scale * (p.x * cosTurn + p.z * sinTurn) + centre.x, scale * p.y,
             scale * (p.z * cosTurn - p.x * sinTurn) + centre.z };
}

CarouselFrame carouselFrameOf(const StageAnimation& animation)
{
    const CarouselPlacement placement(wrapPlaces(static_cast<float>(animation.currentPlace) - animation.carouselPosition));
    return { placement.centre, placement.scale, placement.centre.z };
}
