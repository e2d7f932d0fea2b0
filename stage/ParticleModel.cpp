#include "stage/ParticleModel.h"

// Placeholder until the sampling lands.
ParticleModel sampleModel(const WireModel&)
{
    return { std::vector<Vec3>(kParticleCount), std::vector<int>(kParticleCount, -1) };
}
