#pragma once

#include "catalogue/PlaceProfile.h"
#include "engine/ControlSnapshot.h"

// The profile the chain should reach for a snapshot: the chosen place blended with the neutral
// profile by amount, then shaped by the user's controls. Frequency fields stay in log2 of hertz.
PlaceProfile resolveProfile(const ControlSnapshot& s) noexcept;
