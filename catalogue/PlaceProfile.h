#pragma once

#include <array>
#include <cstddef>

// The 53 settings that drive every stage of the engine for one place.
// Default values are the neutral profile, at which every stage is silent or bypassed.
// Frequencies are written here in hertz; the profiles held by placeTable() and
// neutralProfile() carry the nine frequency fields that glide (log2Hz below) as log2 of
// hertz, so blends and glides move them in octaves.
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

    // Field k (0..52) in the order of profileFields, for code that blends or glides every field alike.
    constexpr float& operator[](int k);
    constexpr float operator[](int k) const;
};

static_assert(sizeof(PlaceProfile) == PlaceProfile::kNumFields * sizeof(float));

// How the amount control acts on a field: it moves from neutral to the place's value,
// or it takes the place's value at any amount (Q values, bell frequencies, times, rates).
enum class FieldBlend
{
    scaled,
    place,
};

// What the engine and the checks of the table need to know about one profile field.
struct ProfileField
{
    float PlaceProfile::*member;
    const char* name;
    bool log2Hz;       // held as log2 of hertz in the built table
    FieldBlend blend;
    float minInTable;  // smallest value over the 100 places, natural units (hertz for log2 fields)
    float maxInTable;  // largest value over the 100 places, natural units
};

// One entry per field of PlaceProfile; operator[] indexes through this table, so each field is
// named once here and nothing else depends on the order of the members.
#define ORBELA_PROFILE_FIELD(member) &PlaceProfile::member, #member
inline constexpr std::array<ProfileField, PlaceProfile::kNumFields> profileFields {{
    { ORBELA_PROFILE_FIELD(wowMs),         false, FieldBlend::scaled, 0.0f,    0.7f },
    { ORBELA_PROFILE_FIELD(flutterMs),     false, FieldBlend::scaled, 0.0f,    0.9f },
    { ORBELA_PROFILE_FIELD(highPassHz),    true,  FieldBlend::scaled, 10.0f,   1500.0f },
    { ORBELA_PROFILE_FIELD(highPassQ),     false, FieldBlend::place,  0.7071f, 1.8f },
    { ORBELA_PROFILE_FIELD(lowPassHz),     true,  FieldBlend::scaled, 2600.0f, 22000.0f },
    { ORBELA_PROFILE_FIELD(bell1Hz),       true,  FieldBlend::place,  90.0f,   5000.0f },
    { ORBELA_PROFILE_FIELD(bell1Db),       false, FieldBlend::scaled, -4.0f,   8.0f },
    { ORBELA_PROFILE_FIELD(bell1Q),        false, FieldBlend::place,  0.7f,    2.2f },
    { ORBELA_PROFILE_FIELD(bell2Hz),       true,  FieldBlend::place,  250.0f,  3500.0f },
    { ORBELA_PROFILE_FIELD(bell2Db),       false, FieldBlend::scaled, -6.0f,   6.0f },
    { ORBELA_PROFILE_FIELD(bell2Q),        false, FieldBlend::place,  0.7f,    2.0f },
    { ORBELA_PROFILE_FIELD(driveAmount),   false, FieldBlend::scaled, 0.0f,    0.9f },
    { ORBELA_PROFILE_FIELD(clipAmount),    false, FieldBlend::scaled, 0.0f,    0.7f },
    { ORBELA_PROFILE_FIELD(boxAmount),     false, FieldBlend::scaled, 0.0f,    0.6f },
    { ORBELA_PROFILE_FIELD(compAmount),    false, FieldBlend::scaled, 0.0f,    1.0f },
    { ORBELA_PROFILE_FIELD(codecMix),      false, FieldBlend::scaled, 0.0f,    1.0f },
    { ORBELA_PROFILE_FIELD(reverbALevel),  false, FieldBlend::scaled, 0.0f,    0.85f },
    { ORBELA_PROFILE_FIELD(reverbADecayS), false, FieldBlend::place,  0.8f,    5.5f },
    { ORBELA_PROFILE_FIELD(reverbAPreMs),  false, FieldBlend::place,  8.0f,    60.0f },
    { ORBELA_PROFILE_FIELD(dullHz),        true,  FieldBlend::scaled, 150.0f,  22000.0f },
    { ORBELA_PROFILE_FIELD(dullSlope),     false, FieldBlend::scaled, 0.0f,    1.0f },
    { ORBELA_PROFILE_FIELD(bell3Hz),       true,  FieldBlend::place,  42.0f,   150.0f },
    { ORBELA_PROFILE_FIELD(bell3Db),       false, FieldBlend::scaled, -5.0f,   10.0f },
    { ORBELA_PROFILE_FIELD(bell3Q),        false, FieldBlend::place,  0.7f,    1.2f },
    { ORBELA_PROFILE_FIELD(leakLevel),     false, FieldBlend::scaled, 0.0f,    0.12f },
    { ORBELA_PROFILE_FIELD(earlyLevel),    false, FieldBlend::scaled, 0.0f,    0.65f },
    { ORBELA_PROFILE_FIELD(earlyMs),       false, FieldBlend::place,  0.12f,   3.5f },
    { ORBELA_PROFILE_FIELD(earlyDampHz),   true,  FieldBlend::place,  800.0f,  12000.0f },
    { ORBELA_PROFILE_FIELD(reverbBLevel),  false, FieldBlend::scaled, 0.0f,    0.5f },
    { ORBELA_PROFILE_FIELD(reverbBDecayS), false, FieldBlend::place,  0.2f,    2.5f },
    { ORBELA_PROFILE_FIELD(reverbBDampHz), true,  FieldBlend::place,  600.0f,  10000.0f },
    { ORBELA_PROFILE_FIELD(tailLevel),     false, FieldBlend::scaled, 0.0f,    0.55f },
    { ORBELA_PROFILE_FIELD(directLevel),   false, FieldBlend::scaled, 0.25f,   1.0f },
    { ORBELA_PROFILE_FIELD(airHz),         true,  FieldBlend::scaled, 4000.0f, 22000.0f },
    { ORBELA_PROFILE_FIELD(slapLevel),     false, FieldBlend::scaled, 0.0f,    0.5f },
    { ORBELA_PROFILE_FIELD(echoLevel),     false, FieldBlend::scaled, 0.0f,    0.6f },
    { ORBELA_PROFILE_FIELD(echoMs),        false, FieldBlend::place,  90.0f,   420.0f },
    { ORBELA_PROFILE_FIELD(rattleLevel),   false, FieldBlend::scaled, 0.0f,    0.9f },
    { ORBELA_PROFILE_FIELD(hissLevel),     false, FieldBlend::scaled, 0.0f,    1.0f },
    { ORBELA_PROFILE_FIELD(crackleRate),   false, FieldBlend::scaled, 0.0f,    1.5f },
    { ORBELA_PROFILE_FIELD(rumbleLevel),   false, FieldBlend::scaled, 0.0f,    0.8f },
    { ORBELA_PROFILE_FIELD(rumbleHz),      false, FieldBlend::place,  22.0f,   110.0f },
    { ORBELA_PROFILE_FIELD(fadeDepth),     false, FieldBlend::scaled, 0.0f,    1.0f },
    { ORBELA_PROFILE_FIELD(squelchLevel),  false, FieldBlend::scaled, 0.0f,    1.0f },
    { ORBELA_PROFILE_FIELD(beepLevel),     false, FieldBlend::scaled, 0.0f,    1.0f },
    { ORBELA_PROFILE_FIELD(dropoutRate),   false, FieldBlend::scaled, 0.0f,    0.7f },
    { ORBELA_PROFILE_FIELD(washLevel),     false, FieldBlend::scaled, 0.0f,    0.5f },
    { ORBELA_PROFILE_FIELD(tremoloDepth),  false, FieldBlend::scaled, 0.0f,    0.85f },
    { ORBELA_PROFILE_FIELD(tremoloHz),     false, FieldBlend::place,  6.0f,    14.0f },
    { ORBELA_PROFILE_FIELD(codecHz),       false, FieldBlend::place,  6000.0f, 16000.0f },
    { ORBELA_PROFILE_FIELD(echoFeedback),  false, FieldBlend::scaled, 0.0f,    0.5f },
    { ORBELA_PROFILE_FIELD(stereoWidth),   false, FieldBlend::scaled, 0.0f,    1.3f },
    { ORBELA_PROFILE_FIELD(trimDb),        false, FieldBlend::scaled, 0.0f,    0.0f },
}};
#undef ORBELA_PROFILE_FIELD

namespace profileFieldChecks
{
// Every member of PlaceProfile appears exactly once (the struct holds kNumFields floats).
constexpr bool eachMemberOnce()
{
    for (std::size_t i = 0; i < profileFields.size(); ++i)
        for (std::size_t j = i + 1; j < profileFields.size(); ++j)
            if (profileFields[i].member == profileFields[j].member)
                return false;
    return true;
}
static_assert(eachMemberOnce(), "a PlaceProfile member is listed twice in profileFields");
} // namespace profileFieldChecks

constexpr float& PlaceProfile::operator[](int k)
{
    return this->*profileFields[static_cast<std::size_t>(k)].member;
}

constexpr float PlaceProfile::operator[](int k) const
{
    return this->*profileFields[static_cast<std::size_t>(k)].member;
}
