#include "stage/StageAnimation.h"

#include <cmath>

// Placeholder until the animation lands: every particle at the origin, nothing moves.
float wrapPlaces(float x)
{
    float r = std::fmod(x, 100.0f);
    if (r < -50.0f)
        r += 100.0f;
    if (r > 50.0f)
        r -= 100.0f;
    return r;
}

StageAnimation::StageAnimation(OrbelaProcessor& owner)
    : processor(owner),
      placeModels(kPlaceCount),
      rawModels(kPlaceCount),
      positions(kParticleCount),
      velocities(kParticleCount),
      kickDirections(kParticleCount),
      thresholds(kParticleCount),
      stiffness(kParticleCount)
{
}

void StageAnimation::step(float) {}
