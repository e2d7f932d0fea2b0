/*
 * Joins ten groups of hand-written place profiles into one indexed table, converting their log2
 * fields from hertz to octaves on the way. The groups stay untouched, since conversion works on
 * copies. The table and the neutral profile are each built on first call and then shared by
 * reference, while the trims are compile-time constants looked up by the same index.
 */
#include "catalogue/PlaceTable.h"

#include "catalogue/PlacesInHertz.h"
#include "catalogue/PlaceProfile.h"

#include <cmath>

namespace
{
    // Entry i trims place i, so moving a place means moving its trim: 15.1 at index 96 belongs to
    // "Ghost voice", seventh in effectPlaces().
    constexpr std::array<float, kNumPlaces> trimsDb {
        2.7f, 1.2f, 0.7f, 1.1f, -2.1f, 2.6f, -1.3f, 5.0f, 3.7f, 2.3f,
        0.2f, -3.0f, -3.8f, 3.8f, 5.4f, 0.5f, 6.9f, -1.4f, 8.6f, -1.4f,
        4.0f, 2.4f, 6.7f, 5.7f, 4.3f, 0.7f, 4.6f, -0.7f, 1.5f, 4.7f,
        2.1f, 3.7f, 2.8f, 2.9f, 3.3f, 3.5f, 0.5f, 6.6f, 11.2f, -0.8f,
        -1.1f, -2.6f, 1.1f, 3.1f, 6.0f, 6.5f, 4.5f, 1.4f, -9.8f, 7.6f,
        0.4f, 4.2f, 6.7f, 5.1f, 4.4f, 2.1f, 0.0f, 1.8f, -7.4f, -1.3f,
        7.4f, 8.4f, 5.4f, 3.9f, -1.5f, -1.5f, 10.1f, 2.5f, 1.1f, 6.3f,
        0.9f, 1.3f, 8.1f, -2.3f, 5.8f, 0.8f, -3.4f, 0.7f, -2.3f, -0.3f,
        -0.8f, 1.7f, -0.1f, -2.1f, 1.3f, 0.7f, 6.8f, 6.9f, 7.4f, 6.3f,
        2.1f, 2.0f, 3.7f, -1.2f, 1.5f, -2.8f, 15.1f, 7.0f, 2.7f, 0.4f,
    };

    // The same profile with every log2 field turned from hertz into octaves, in single precision.
    PlaceProfile toStoredUnits(PlaceProfile profile)
    {
        for (int k = 0; k < PlaceProfile::kNumFields; ++k)
        {
            // Row k of profileFields must describe profile[k]; 8000 Hz becomes about 12.97.
            if (profileFields[static_cast<std::size_t>(k)].log2Hz)
                profile[k] = std::log2(profile[k]);
        }
        return profile;
    }

    std::array<PlaceEntry, kNumPlaces> buildTable()
    {
        // This order fixes the public indices: the third entry of homePlaces() lands at 10 + 2 =
        // 12.
        const std::array<const TenPlaces*, kNumPlaces / 10> groups {
            &partyPlaces(),  &homePlaces(),   &streetPlaces(),    &hugePlaces(),    &movingPlaces(),
            &gadgetPlaces(), &linePlaces(),   &oldSchoolPlaces(), &strangePlaces(), &effectPlaces(),
        };

        std::array<PlaceEntry, kNumPlaces> table {};
        std::size_t index = 0;
        for (const TenPlaces* group : groups)
        {
            for (const PlaceEntry& written : *group)
                table[index++] = { written.nameEs, written.nameEn, toStoredUnits(written.profile) };
        }
        return table;
    }
}

const std::array<PlaceEntry, kNumPlaces>& placeTable()
{
    static const std::array<PlaceEntry, kNumPlaces> table = buildTable();
    return table;
}

const PlaceProfile& neutralProfile()
{
    // Default field values are in hertz too, so they need the same conversion.
    static const PlaceProfile neutral = toStoredUnits(PlaceProfile {});
    return neutral;
}

float placeTrimDb(int index)
{
    return trimsDb[static_cast<std::size_t>(index)];
}
