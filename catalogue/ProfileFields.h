#pragma once

#include "catalogue/PlaceProfile.h"

#include <array>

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
    const char* name;
    bool log2Hz;       // held as log2 of hertz in the built table
    FieldBlend blend;
    float minInTable;  // smallest value over the 100 places, natural units (hertz for log2 fields)
    float maxInTable;  // largest value over the 100 places, natural units
};

// One entry per field of PlaceProfile, in the same order as operator[].
inline constexpr std::array<ProfileField, PlaceProfile::kNumFields> profileFields {{
    { "wowMs",         false, FieldBlend::scaled, 0.0f,    0.7f },
    { "flutterMs",     false, FieldBlend::scaled, 0.0f,    0.9f },
    { "highPassHz",    true,  FieldBlend::scaled, 10.0f,   1500.0f },
    { "highPassQ",     false, FieldBlend::place,  0.7071f, 1.8f },
    { "lowPassHz",     true,  FieldBlend::scaled, 2600.0f, 22000.0f },
    { "bell1Hz",       true,  FieldBlend::place,  90.0f,   5000.0f },
    { "bell1Db",       false, FieldBlend::scaled, -4.0f,   8.0f },
    { "bell1Q",        false, FieldBlend::place,  0.7f,    2.2f },
    { "bell2Hz",       true,  FieldBlend::place,  250.0f,  3500.0f },
    { "bell2Db",       false, FieldBlend::scaled, -6.0f,   6.0f },
    { "bell2Q",        false, FieldBlend::place,  0.7f,    2.0f },
    { "driveAmount",   false, FieldBlend::scaled, 0.0f,    0.9f },
    { "clipAmount",    false, FieldBlend::scaled, 0.0f,    0.7f },
    { "boxAmount",     false, FieldBlend::scaled, 0.0f,    0.6f },
    { "compAmount",    false, FieldBlend::scaled, 0.0f,    1.0f },
    { "codecMix",      false, FieldBlend::scaled, 0.0f,    1.0f },
    { "reverbALevel",  false, FieldBlend::scaled, 0.0f,    0.85f },
    { "reverbADecayS", false, FieldBlend::place,  0.8f,    5.5f },
    { "reverbAPreMs",  false, FieldBlend::place,  8.0f,    60.0f },
    { "dullHz",        true,  FieldBlend::scaled, 150.0f,  22000.0f },
    { "dullSlope",     false, FieldBlend::scaled, 0.0f,    1.0f },
    { "bell3Hz",       true,  FieldBlend::place,  42.0f,   150.0f },
    { "bell3Db",       false, FieldBlend::scaled, -5.0f,   10.0f },
    { "bell3Q",        false, FieldBlend::place,  0.7f,    1.2f },
    { "leakLevel",     false, FieldBlend::scaled, 0.0f,    0.12f },
    { "earlyLevel",    false, FieldBlend::scaled, 0.0f,    0.65f },
    { "earlyMs",       false, FieldBlend::place,  0.12f,   3.5f },
    { "earlyDampHz",   true,  FieldBlend::place,  800.0f,  12000.0f },
    { "reverbBLevel",  false, FieldBlend::scaled, 0.0f,    0.5f },
    { "reverbBDecayS", false, FieldBlend::place,  0.2f,    2.5f },
    { "reverbBDampHz", true,  FieldBlend::place,  600.0f,  10000.0f },
    { "tailLevel",     false, FieldBlend::scaled, 0.0f,    0.55f },
    { "directLevel",   false, FieldBlend::scaled, 0.25f,   1.0f },
    { "airHz",         true,  FieldBlend::scaled, 4000.0f, 22000.0f },
    { "slapLevel",     false, FieldBlend::scaled, 0.0f,    0.5f },
    { "echoLevel",     false, FieldBlend::scaled, 0.0f,    0.6f },
    { "echoMs",        false, FieldBlend::place,  90.0f,   420.0f },
    { "rattleLevel",   false, FieldBlend::scaled, 0.0f,    0.9f },
    { "hissLevel",     false, FieldBlend::scaled, 0.0f,    1.0f },
    { "crackleRate",   false, FieldBlend::scaled, 0.0f,    1.5f },
    { "rumbleLevel",   false, FieldBlend::scaled, 0.0f,    0.8f },
    { "rumbleHz",      false, FieldBlend::place,  22.0f,   110.0f },
    { "fadeDepth",     false, FieldBlend::scaled, 0.0f,    1.0f },
    { "squelchLevel",  false, FieldBlend::scaled, 0.0f,    1.0f },
    { "beepLevel",     false, FieldBlend::scaled, 0.0f,    1.0f },
    { "dropoutRate",   false, FieldBlend::scaled, 0.0f,    0.7f },
    { "washLevel",     false, FieldBlend::scaled, 0.0f,    0.5f },
    { "tremoloDepth",  false, FieldBlend::scaled, 0.0f,    0.85f },
    { "tremoloHz",     false, FieldBlend::place,  6.0f,    14.0f },
    { "codecHz",       false, FieldBlend::place,  6000.0f, 16000.0f },
    { "echoFeedback",  false, FieldBlend::scaled, 0.0f,    0.5f },
    { "stereoWidth",   false, FieldBlend::scaled, 0.0f,    1.3f },
    { "trimDb",        false, FieldBlend::scaled, 0.0f,    0.0f },
}};
