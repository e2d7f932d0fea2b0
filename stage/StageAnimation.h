#pragma once

#include "stage/ParticleModel.h"
#include "stage/WireModel.h"

#include <array>
#include <atomic>
#include <vector>

class OrbelaProcessor;

inline constexpr int kPlaceCount = 100;

// One expanding beat ring.
struct Ring
{
    float age = 0.0f;      // seconds
    float strength = 0.0f; // 0.5..1.4
};

// The wrapped distance between two carousel positions, in places: x modulo 100 into -50..50.
float wrapPlaces(float x);

// The stage's animation: the particle cloud that forms the current place (or the studio, for the
// share of particles above the amount), the carousel of places, and the followers of the music
// that make it pulse and ring on the beats. Message thread only; the stage draws from it.
struct StageAnimation
{
    // Samples the studio and the 100 place models and puts every particle on its place in the
    // model of the processor's current place and amount.
    explicit StageAnimation(OrbelaProcessor& processor);

    // One display refresh: dt seconds since the last one, already clamped to 0..0.1.
    void step(float dt);

    OrbelaProcessor& processor;

    int analysisReadIndex = -1; // scope ring position analysed up to; -1 before the first frame
    float lowPole1 = 0.0f;
    float lowPole2 = 0.0f;
    float highPole = 0.0f;
    float lowEnvelope = 0.0f;
    float highEnvelope = 0.0f;
    float lowReference = 0.05f;
    float highReference = 0.02f;
    float lowLevel = 0.0f;
    float highLevel = 0.0f;
    float lowAverage = 0.0f;
    float sinceBeat = 1.0f; // seconds
    std::vector<Ring> rings; // at most 6, oldest first
    float lowSmooth = 0.0f;
    float highSmooth = 0.0f;
    float flash = 0.0f;
    float punch = 0.0f;
    float wobble = 0.0f;
    float wobbleVelocity = 0.0f;
    float lift = 0.0f; // model units
    int frameCount = 0;

    ParticleModel studioModel;
    std::vector<ParticleModel> placeModels; // one per place index
    std::vector<WireModel> rawModels;       // one per place index, for the ghosts
    std::array<float, kPlaceCount> ghostWeight {};

    std::vector<Vec3> positions;
    std::vector<Vec3> velocities;
    std::vector<Vec3> kickDirections;
    std::vector<float> thresholds;
    std::vector<float> stiffness;

    int currentPlace = 0;
    float shownAmount = 0.0f; // 0..1
    float clock = 0.0f;       // seconds
    float carouselPosition = 0.0f;
    float carouselTarget = 0.0f;
    bool dragging = false;
    float pointerX = 0.0f; // -1..1 across the editor
    float pointerY = 0.0f; // -1..1 down the editor

private:
    void turnToPlace(int place);
    void analyseScope();
    void followLevels(float c);
    void detectBeat();
    void pushFromModelCentre(float strength);
    void settle(float c);
    void ageRings(float c);
    void easeCarousel(float c, float amount);
    void easeGhosts(float c);
    void moveParticles(float c);

    const std::atomic<float>& rawPlace;
    const std::atomic<float>& rawAmount;
};
