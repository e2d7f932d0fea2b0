#pragma once

#include "catalogue/PlaceProfile.h"

#include <array>

// One place: its display names (UTF-8) and the settings it gives the engine.
struct PlaceEntry
{
    const char* nameEs;
    const char* nameEn;
    PlaceProfile profile;
};

inline constexpr int kNumPlaces = 100;

// The 100 places in index order, frequency fields as log2 of hertz; built on first use.
const std::array<PlaceEntry, kNumPlaces>& placeTable();

// The profile at which every stage is silent or bypassed, frequency fields as log2 of hertz.
const PlaceProfile& neutralProfile();

// Output trim of place index (0..99), in dB, that brings the place back near its input loudness.
float placeTrimDb(int index);
