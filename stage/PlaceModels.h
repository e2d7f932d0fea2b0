#pragma once

#include "stage/WireModel.h"

// The wire scene of a place index 0..99; any other index gives the Old AM radio's (place 70).
WireModel buildPlaceModel(int index);

// The small studio (two monitors, desk, console, screen) that stands in for the dry signal.
WireModel buildStudioModel();
