#include "stage/StageAnimation.h"

#include "catalogue/PlaceGroupings.h"
#include "engine/ParameterTable.h"
#include "processor/OrbelaProcessor.h"
#include "stage/PlaceModels.h"
#include "stage/StageCamera.h"

#include <algorithm>
#include <cmath>

namespace
{
// Slow frames never advance the simulation by more than this, so a stall cannot fling the cloud.
constexpr float kLongestStep = 1.0f / 30.0f;

constexpr size_t kMaxRings = 6;
constexpr float kRingLife = 1.1f; // seconds

// 2 pi times the band edges: 120 Hz below, 4 kHz above; the envelopes release over 120 ms.
constexpr float kLowBandOmega = 753.98395f;
constexpr float kHighBandOmega = 25132.799f;
constexpr float kEnvelopeReleaseS = 0.12f;

// Eases x towards v at the given rate (per second) over c seconds.
void ease(float& x, float v, float rate, float c)
{
    x += (v - x) * (1.0f - std::exp(-rate * c));
}

float length(const Vec3& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// How many places (wrapped, -50..50) a place stands from where the carousel faces.
float offsetOf(int place, float carouselPosition)
{
    return wrapPlaces(static_cast<float>(place) - carouselPosition);
}
} // namespace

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
      studioModel(sampleModel(buildStudioModel())),
      placeModels(kPlaceCount),
      rawModels(kPlaceCount),
      positions(kParticleCount),
      velocities(kParticleCount),
      kickDirections(kParticleCount),
      thresholds(kParticleCount),
      stiffness(kParticleCount),
      rawPlace(*owner.apvts.getRawParameterValue(ParamId::place)),
      rawAmount(*owner.apvts.getRawParameterValue(ParamId::amount))
{
    rings.reserve(kMaxRings);
    for (int i = 0; i < kPlaceCount; ++i)
    {
        rawModels[static_cast<size_t>(i)] = buildPlaceModel(i);
        placeModels[static_cast<size_t>(i)] = sampleModel(rawModels[static_cast<size_t>(i)]);
    }

    juce::Random random(3);
    for (size_t j = 0; j < static_cast<size_t>(kParticleCount); ++j)
    {
        thresholds[j] = 0.03f + 0.94f * random.nextFloat();
        stiffness[j] = 28.0f + 40.0f * random.nextFloat();
        kickDirections[j].x = 2.0f * random.nextFloat() - 1.0f;
        kickDirections[j].y = 2.0f * random.nextFloat() - 1.0f;
        kickDirections[j].z = 2.0f * random.nextFloat() - 1.0f;
    }

    currentPlace = placeFromParameter(rawPlace.load());
    carouselPosition = carouselTarget = static_cast<float>(currentPlace);
    shownAmount = rawAmount.load() * 0.01f;

    const auto& place = placeModels[static_cast<size_t>(currentPlace)];
    for (size_t j = 0; j < static_cast<size_t>(kParticleCount); ++j)
        positions[j] = shownAmount > thresholds[j] ? place.points[j] : studioModel.points[j];
}

void StageAnimation::step(float dt)
{
    const float c = std::min(dt, kLongestStep);
    clock += c;
    turnToPlace(placeFromParameter(rawPlace.load()));
    analyseScope();
    followLevels(c);
    detectBeat();
    settle(c);
    ageRings(c);
    ++frameCount;
    easeCarousel(c, rawAmount.load() * 0.01f);
    easeGhosts(c);
    moveParticles(c);
}

void StageAnimation::turnToPlace(int place)
{
    if (place == currentPlace)
        return;

    // The short way round; a drag already holds the target where the user put it.
    const float turn = wrapPlaces(static_cast<float>(place) - carouselTarget);
    if (! dragging)
        carouselTarget += turn;

    for (size_t j = 0; j < static_cast<size_t>(kParticleCount); ++j)
    {
        if (shownAmount > thresholds[j])
        {
            velocities[j].x += 2.2f * kickDirections[j].x;
            velocities[j].y += 2.2f * kickDirections[j].y;
            velocities[j].z += 2.2f * kickDirections[j].z;
        }
    }
    wobbleVelocity += turn >= 0.0f ? 2.6f : -2.6f;
    punch += 0.12f;
    currentPlace = place;
}

void StageAnimation::analyseScope()
{
    const auto sampleRate = static_cast<float>(processor.currentSampleRate.load());
    const float lowCoefficient = std::exp(-kLowBandOmega / sampleRate);
    const float highCoefficient = std::exp(-kHighBandOmega / sampleRate);
    const float release = std::exp(-1.0f / (kEnvelopeReleaseS * sampleRate));

    // The ring's size is a power of two, so masking is the modulo, negative differences included;
    // a gap of more than one ring is seen modulo its size.
    static_assert((kScopeSize & (kScopeSize - 1)) == 0);
    constexpr int mask = kScopeSize - 1;
    const int writePos = processor.scopeWritePos.load() & mask;
    if (analysisReadIndex >= 0)
    {
        const int count = (writePos - analysisReadIndex) & mask;
        for (int k = 0; k < count; ++k)
        {
            const float x = processor.scopeRing[static_cast<size_t>((writePos - count + k) & mask)].load(
                std::memory_order_relaxed);
            lowPole1 += (x - lowPole1) * (1.0f - lowCoefficient);
            lowPole2 += (lowPole1 - lowPole2) * (1.0f - lowCoefficient);
            highPole += (x - highPole) * (1.0f - highCoefficient);
            lowEnvelope = std::max(std::abs(lowPole2), lowEnvelope * release);
            highEnvelope = std::max(std::abs(x - highPole), highEnvelope * release);
        }
    }
    analysisReadIndex = writePos;
}

void StageAnimation::followLevels(float c)
{
    // References that decay over seconds keep loud passages from saturating and let quiet ones
    // still move; the floors keep silence from being amplified into motion.
    const float decay = std::exp(-c / 2.5f);
    lowReference = std::max({ lowReference * decay, lowEnvelope, 0.03f });
    highReference = std::max({ highReference * decay, highEnvelope, 0.01f });
    lowLevel = lowEnvelope / lowReference;
    highLevel = highEnvelope / highReference;
    ease(lowAverage, lowLevel, 5.0f, c);
    sinceBeat += c;
}

void StageAnimation::detectBeat()
{
    const bool beat = lowEnvelope > 0.02f && lowLevel > 0.55f && lowLevel > 1.25f * lowAverage + 0.1f
                      && sinceBeat > 0.14f;
    if (! beat)
        return;

    sinceBeat = 0.0f;
    const float strength = std::clamp(lowLevel, 0.5f, 1.4f);
    if (rings.size() == kMaxRings)
        rings.erase(rings.begin());
    rings.push_back({ 0.0f, strength });
    flash = 1.0f;
    punch += 0.035f * strength;
    pushFromModelCentre(strength);
}

void StageAnimation::pushFromModelCentre(float strength)
{
    // About the middle of a scene's height, so the cloud bursts evenly up and down.
    auto centre = CarouselPlacement(offsetOf(currentPlace, carouselPosition)).centre;
    centre.y = -0.15f;
    for (size_t j = 0; j < static_cast<size_t>(kParticleCount); ++j)
    {
        const Vec3 d { positions[j].x - centre.x, positions[j].y - centre.y, positions[j].z - centre.z };
        const float gain = 0.9f * strength / std::max(length(d), 0.2f);
        velocities[j].x += d.x * gain;
        velocities[j].y += d.y * gain;
        velocities[j].z += d.z * gain;
    }
}

void StageAnimation::settle(float c)
{
    ease(lowSmooth, std::min(lowLevel, 1.5f), 18.0f, c);
    ease(highSmooth, std::min(highLevel, 1.5f), 12.0f, c);
    flash *= std::exp(-7.0f * c);
    punch *= std::exp(-4.0f * c);

    // A spring that settles in about a second after each place change.
    wobbleVelocity += c * (-40.0f * wobble - 9.0f * wobbleVelocity);
    wobble += wobbleVelocity * c;

    // The fifth category's places lift three times as high with the bass.
    const float liftPerLevel = categoryOf(currentPlace) == 4 ? 0.06f : 0.02f;
    ease(lift, lowSmooth * liftPerLevel, 25.0f, c);
}

void StageAnimation::ageRings(float c)
{
    for (auto& ring : rings)
        ring.age += c;
    rings.erase(std::remove_if(rings.begin(), rings.end(), [](const Ring& r) { return r.age > kRingLife; }),
                rings.end());
}

void StageAnimation::easeCarousel(float c, float amount)
{
    // A drag is followed closely; otherwise the carousel glides.
    ease(carouselPosition, carouselTarget, dragging ? 18.0f : 5.5f, c);
    ease(shownAmount, amount, 10.0f, c);
}

void StageAnimation::easeGhosts(float c)
{
    for (int i = 0; i < kPlaceCount; ++i)
    {
        // Fully shown within 0.6 places of the carousel position, gone beyond 1.9.
        const float distance = std::abs(offsetOf(i, carouselPosition));
        const float target = i == currentPlace ? 0.0f : std::clamp(1.0f - (distance - 0.6f) / 1.3f, 0.0f, 1.0f);
        auto& weight = ghostWeight[static_cast<size_t>(i)];
        ease(weight, target, target > weight ? 2.5f : 9.0f, c);
    }
}

void StageAnimation::moveParticles(float c)
{
    const CarouselPlacement placement(offsetOf(currentPlace, carouselPosition));
    const auto& place = placeModels[static_cast<size_t>(currentPlace)];
    for (size_t j = 0; j < static_cast<size_t>(kParticleCount); ++j)
    {
        const Vec3 target = placement.place(shownAmount > thresholds[j] ? place.points[j] : studioModel.points[j]);

        // 72 % of critical damping: a small overshoot, then rest.
        const float k = stiffness[j];
        const float damping = 2.0f * std::sqrt(k) * 0.72f;
        auto& v = velocities[j];
        auto& p = positions[j];
        v.x += ((target.x - p.x) * k - damping * v.x) * c;
        v.y += ((target.y - p.y) * k - damping * v.y) * c;
        v.z += ((target.z - p.z) * k - damping * v.z) * c;
        p.x += v.x * c;
        p.y += v.y * c;
        p.z += v.z * c;
    }
}
