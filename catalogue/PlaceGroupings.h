#pragma once

#include <array>
#include <vector>

// A category of ten consecutive places; category c holds places 10c .. 10c + 9.
struct PlaceCategory
{
    const char* nameEs;
    const char* nameEn;
};

// A nostalgic situation that stands for one place.
struct PlaceMemory
{
    const char* nameEs;
    const char* nameEn;
    int place;
};

// A part of a song with the places suggested for it, in the order they are offered.
struct PlaceMoment
{
    const char* nameEs;
    const char* nameEn;
    std::vector<int> places;
};

inline constexpr int kNumCategories = 10;
inline constexpr int kPlacesPerCategory = 10;

extern const std::array<PlaceCategory, kNumCategories> placeCategories;
extern const std::array<PlaceMemory, 12> placeMemories;

// The ten moments, built on first use.
const std::vector<PlaceMoment>& placeMoments();

// Place index (0..99) chosen by a raw `place` parameter value: nearest integer, halves away from zero.
int placeFromParameter(float raw);

// Category (0..9) of place p; p is limited to 0..99 first.
int categoryOf(int p);

// Position (0..9) of place p (0..99) inside its category.
int positionInCategory(int p);

// The place after p (0..99), with 99 followed by 0.
int nextPlace(int p);

// The place before p (0..99), with 0 preceded by 99.
int previousPlace(int p);

// The place at position d (0..9) in the category of place p (0..99).
int placeInCategory(int p, int d);
