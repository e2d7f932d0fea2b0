#pragma once

#include <ostream>

// Writes one tab-separated row per place: index, category, Spanish name, English name (UTF-8).
void printPlaceList(std::ostream& out);
