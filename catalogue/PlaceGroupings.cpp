/*
 * Holds the fixed bilingual tables that group places by category, memory and song moment, and the
 * index arithmetic for moving among places. A raw parameter value goes through placeFromParameter
 * first, whose result is in the range the other functions expect.
 */
#include "catalogue/PlaceGroupings.h"

#include "catalogue/PlaceTable.h"

#include <algorithm>
#include <cmath>

// The header's extern declaration gives this array external linkage, which constexpr alone would
// not. An entry's position is its category number.
constexpr std::array<PlaceCategory, kNumCategories> placeCategories {{
    { "De fiesta", "Party" },
    { "En casa", "At home" },
    { "En la calle", "Outside" },
    { "Lugares enormes", "Huge places" },
    { "En movimiento", "On the move" },
    { "Aparatos", "Gadgets" },
    { "Al teléfono", "On the line" },
    { "De antes", "Old school" },
    { "Lugares raros", "Strange places" },
    { "Efectos", "FX" },
}};

constexpr std::array<PlaceMemory, 12> placeMemories {{
    { "La radio de la abuela", "Grandma's radio", 70 },
    { "El cassette del carro de papá", "Dad's car tape", 75 },
    { "Las fiestas del barrio", "Block parties", 6 },
    { "Los discos de mamá", "Mom's records", 73 },
    { "Mi primer Walkman", "My first Walkman", 76 },
    { "Las películas en VHS", "VHS movie nights", 77 },
    { "La guagua al colegio", "The school bus", 43 },
    { "El altavoz de la escuela", "The school speakers", 69 },
    { "La rocola del bar", "The bar jukebox", 79 },
    { "La playa en verano", "Summer at the beach", 23 },
    { "Llamadas de larga distancia", "Long-distance calls", 61 },
    { "La misa del domingo", "Sunday mass", 33 },
}};

const std::vector<PlaceMoment>& placeMoments()
{
    // A local static is initialised once, thread-safely, on the first call, so the returned
    // reference stays valid for later callers.
    static const std::vector<PlaceMoment> moments {
        { "Intro", "Intro", { 6, 10, 70, 60, 25 } },
        { "Antes del drop", "Before the drop", { 4, 10, 80, 85 } },
        { "Llegando a la fiesta", "Arriving at the party", { 41, 20, 4, 3, 0 } },
        { "Saliendo de la fiesta", "Leaving the party", { 4, 21, 42, 92 } },
        { "El bajón", "The comedown", { 80, 90, 18, 96 } },
        { "Verso por teléfono", "Phone verse", { 60, 61, 63, 62, 64 } },
        { "Adlibs y coros", "Adlibs and hooks", { 95, 97, 65, 64, 93 } },
        { "De madrugada", "Late night", { 18, 11, 42, 14 } },
        { "En vivo", "Live", { 32, 30, 98, 31, 0 } },
        { "Final", "Outro", { 92, 70, 73, 4, 96 } },
    };
    return moments;
}

int placeFromParameter(float raw)
{
    // Limiting before rounding gives the same index and keeps lround in range (NaN lands on 0).
    const float limited = raw > 0.0f ? std::min(raw, static_cast<float>(kNumPlaces - 1)) : 0.0f;
    // 12.5 becomes 13, while 250 has already been limited to 99.
    return static_cast<int>(std::lround(limited));
}

int categoryOf(int p)
{
    return std::clamp(p, 0, kNumPlaces - 1) / kPlacesPerCategory;
}

int positionInCategory(int p)
{
    // Unlike categoryOf, this does not limit p: -1 would give -1.
    return p % kPlacesPerCategory;
}

int nextPlace(int p)
{
    return (p + 1) % kNumPlaces;
}

int previousPlace(int p)
{
    // Adding kNumPlaces before the remainder keeps the dividend from going negative: 0 gives 99 %
    // 100 = 99, where -1 % 100 would be -1.
    return (p + kNumPlaces - 1) % kNumPlaces;
}

int placeInCategory(int p, int d)
{
    // Integer division drops the old position: p = 47 and d = 3 give 40 + 3 = 43. A d of 10 would
    // land in the next category.
    return kPlacesPerCategory * (p / kPlacesPerCategory) + d;
}
