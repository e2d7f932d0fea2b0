#pragma once

#include "stage/WireModel.h"

#include <vector>

// Every model on the stage is drawn by the same number of particles, so that one cloud can morph
// from any model into any other.
inline constexpr int kParticleCount = 1500;

// A wire model sampled into kParticleCount points in a spiral order around the vertical axis.
// links[i] is the point that point i is joined to by a line, or -1.
struct ParticleModel
{
    std::vector<Vec3> points;
    std::vector<int> links;
};

// Spreads the points over the segments in proportion to their length; a model needs at least one
// segment.
ParticleModel sampleModel(const WireModel& model);
