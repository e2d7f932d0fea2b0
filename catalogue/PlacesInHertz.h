#pragma once

#include "catalogue/PlaceTable.h"

#include <array>

// The place profiles as written, frequencies in hertz, ten consecutive places per group.
// placeTable() converts them once; nothing else should read them.
using TenPlaces = std::array<PlaceEntry, 10>;

const TenPlaces& partyPlaces();        // places 0..9
const TenPlaces& homePlaces();         // places 10..19
const TenPlaces& streetPlaces();       // places 20..29
const TenPlaces& hugePlaces();         // places 30..39
const TenPlaces& movingPlaces();       // places 40..49
const TenPlaces& gadgetPlaces();       // places 50..59
const TenPlaces& linePlaces();         // places 60..69
const TenPlaces& oldSchoolPlaces();    // places 70..79
const TenPlaces& strangePlaces();      // places 80..89
const TenPlaces& effectPlaces();       // places 90..99
