#pragma once

#include <array>
#include <cstddef>

// The 53 settings that drive every stage of the engine for one place.
// Default values are the neutral profile, at which every stage is silent or bypassed.
// Frequencies are written here in hertz; the profiles held by placeTable() and
// neutralProfile() carry the nine frequency fields that glide (see ProfileFields.h)
// as log2 of hertz, so blends and glides move them in octaves.
struct PlaceProfile
{
    float wowMs = 0.0f;
    float flutterMs = 0.0f;
    float highPassHz = 10.0f;
    float highPassQ = 0.7071f;
    float lowPassHz = 22000.0f;
    float bell1Hz = 1000.0f;
    float bell1Db = 0.0f;
    float bell1Q = 0.7f;
    float bell2Hz = 3000.0f;
    float bell2Db = 0.0f;
    float bell2Q = 0.7f;
    float driveAmount = 0.0f;
    float clipAmount = 0.0f;
    float boxAmount = 0.0f;
    float compAmount = 0.0f;
    float codecMix = 0.0f;
    float reverbALevel = 0.0f;
    float reverbADecayS = 1.0f;
    float reverbAPreMs = 8.0f;
    float dullHz = 22000.0f;
    float dullSlope = 0.0f;
    float bell3Hz = 100.0f;
    float bell3Db = 0.0f;
    float bell3Q = 0.7f;
    float leakLevel = 0.0f;
    float earlyLevel = 0.0f;
    float earlyMs = 1.0f;
    float earlyDampHz = 12000.0f;
    float reverbBLevel = 0.0f;
    float reverbBDecayS = 0.5f;
    float reverbBDampHz = 10000.0f;
    float tailLevel = 0.0f;
    float directLevel = 1.0f;
    float airHz = 22000.0f;
    float slapLevel = 0.0f;
    float echoLevel = 0.0f;
    float echoMs = 120.0f;
    float rattleLevel = 0.0f;
    float hissLevel = 0.0f;
    float crackleRate = 0.0f;
    float rumbleLevel = 0.0f;
    float rumbleHz = 22.0f;
    float fadeDepth = 0.0f;
    float squelchLevel = 0.0f;
    float beepLevel = 0.0f;
    float dropoutRate = 0.0f;
    float washLevel = 0.0f;
    float tremoloDepth = 0.0f;
    float tremoloHz = 8.0f;
    float codecHz = 8000.0f;
    float echoFeedback = 0.0f;
    float stereoWidth = 1.0f;
    float trimDb = 0.0f;

    static constexpr int kNumFields = 53;

    // Field k (0..52) in declaration order, for code that blends or glides every field alike.
    constexpr float& operator[](int k);
    constexpr float operator[](int k) const;
};

static_assert(sizeof(PlaceProfile) == PlaceProfile::kNumFields * sizeof(float));

// The members of PlaceProfile in declaration order; operator[] indexes through it.
inline constexpr std::array<float PlaceProfile::*, PlaceProfile::kNumFields> placeProfileMembers {
    &PlaceProfile::wowMs,        &PlaceProfile::flutterMs,     &PlaceProfile::highPassHz,
    &PlaceProfile::highPassQ,    &PlaceProfile::lowPassHz,     &PlaceProfile::bell1Hz,
    &PlaceProfile::bell1Db,      &PlaceProfile::bell1Q,        &PlaceProfile::bell2Hz,
    &PlaceProfile::bell2Db,      &PlaceProfile::bell2Q,        &PlaceProfile::driveAmount,
    &PlaceProfile::clipAmount,   &PlaceProfile::boxAmount,     &PlaceProfile::compAmount,
    &PlaceProfile::codecMix,     &PlaceProfile::reverbALevel,  &PlaceProfile::reverbADecayS,
    &PlaceProfile::reverbAPreMs, &PlaceProfile::dullHz,        &PlaceProfile::dullSlope,
    &PlaceProfile::bell3Hz,      &PlaceProfile::bell3Db,       &PlaceProfile::bell3Q,
    &PlaceProfile::leakLevel,    &PlaceProfile::earlyLevel,    &PlaceProfile::earlyMs,
    &PlaceProfile::earlyDampHz,  &PlaceProfile::reverbBLevel,  &PlaceProfile::reverbBDecayS,
    &PlaceProfile::reverbBDampHz, &PlaceProfile::tailLevel,    &PlaceProfile::directLevel,
    &PlaceProfile::airHz,        &PlaceProfile::slapLevel,     &PlaceProfile::echoLevel,
    &PlaceProfile::echoMs,       &PlaceProfile::rattleLevel,   &PlaceProfile::hissLevel,
    &PlaceProfile::crackleRate,  &PlaceProfile::rumbleLevel,   &PlaceProfile::rumbleHz,
    &PlaceProfile::fadeDepth,    &PlaceProfile::squelchLevel,  &PlaceProfile::beepLevel,
    &PlaceProfile::dropoutRate,  &PlaceProfile::washLevel,     &PlaceProfile::tremoloDepth,
    &PlaceProfile::tremoloHz,    &PlaceProfile::codecHz,       &PlaceProfile::echoFeedback,
    &PlaceProfile::stereoWidth,  &PlaceProfile::trimDb,
};

constexpr float& PlaceProfile::operator[](int k)
{
    return this->*placeProfileMembers[static_cast<std::size_t>(k)];
}

constexpr float PlaceProfile::operator[](int k) const
{
    return this->*placeProfileMembers[static_cast<std::size_t>(k)];
}
