/*
 * Checks the place table returned by placeTable() against values written out by hand. One test
 * looks at its size and names, one at how two frequencies are stored, and the last compares eight
 * whole profiles field by field. The profiles are written in natural units, so the last test uses
 * profileFields to decide which values to convert to log2 before comparing. The tests only read
 * the table, so they can run in any order.
 */
#include "catalogue/PlaceTable.h"
#include "catalogue/PlaceProfile.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

namespace
{
    using FieldValues = std::array<float, PlaceProfile::kNumFields>;

    struct FullyWrittenPlace
    {
        int index;
        const char* nameEn;
        // Position is the only link between a value and its field: entry k is compared with
        // profile[k]. A list that is too short still compiles and fills the rest with zeros, so a
        // new field needs its value inserted at the same position in each place.
        FieldValues valuesInNaturalUnits;
    };

    // The eight places whose every value is fixed, in field order, frequencies in hertz.
    const std::array<FullyWrittenPlace, 8> fullyWrittenPlaces {{
        { 0, "Middle of the dance floor", {
            0, 0, 35, 0.9, 9000, 2500, 4.5, 0.9, 600, -3, 0.8, 0.35, 0, 0, 0.7, 0, 0.75, 1.4, 22, 22000,
            0, 55, 6, 0.9, 0, 0.4, 3, 5000, 0, 0.5, 10000, 0, 0.55, 11000, 0, 0, 120, 0, 0, 0, 0, 22, 0,
            0, 0, 0, 0, 0, 8, 8000, 0, 0.6, 0 } },
        { 10, "Through the wall", {
            0, 0, 10, 0.7071, 22000, 1000, 0, 0.7, 3000, 0, 0.7, 0.15, 0, 0, 0.4, 0, 0.35, 0.9, 8, 230,
            0.7, 70, 6, 1.1, 0.018, 0.3, 1, 3000, 0.12, 0.45, 2500, 0, 0.85, 22000, 0, 0, 120, 0.35, 0,
            0, 0, 22, 0, 0, 0, 0, 0, 0, 8, 8000, 0, 0.2, 0 } },
        { 30, "Packed stadium", {
            0, 0, 45, 0.7071, 8500, 2200, 4, 0.8, 450, -2, 0.9, 0.3, 0, 0.2, 0.7, 0, 0.7, 3.2, 45,
            22000, 0, 60, 3, 0.9, 0, 0, 1, 12000, 0, 0.5, 10000, 0, 0.5, 7000, 0, 0.5, 330, 0, 0, 0, 0,
            22, 0, 0, 0, 0, 0, 0, 8, 8000, 0, 0.9, 0 } },
        { 49, "Helicopter headset", {
            0, 0, 300, 0.7071, 4000, 1500, 5, 0.9, 3000, 0, 0.7, 0.4, 0, 0, 0.85, 0.4, 0, 1, 8, 22000,
            0, 100, 0, 0.7, 0, 0, 1, 12000, 0, 0.5, 10000, 0, 1, 22000, 0, 0, 120, 0, 0, 0, 0.7, 70, 0,
            0, 0, 0, 0, 0.55, 6, 11025, 0, 0, 0 } },
        { 60, "Cell phone call", {
            0, 0, 320, 0.75, 3400, 1700, 3, 0.9, 3000, 0, 0.7, 0.2, 0, 0, 0.9, 1, 0, 1, 8, 22000, 0,
            100, 0, 0.7, 0, 0, 1, 12000, 0, 0.5, 10000, 0, 1, 22000, 0, 0, 120, 0, 0, 0, 0, 22, 0, 0, 0,
            0, 0, 0, 8, 8000, 0, 0, 0 } },
        { 66, "Mission control", {
            0, 0, 400, 0.7071, 3000, 1500, 5, 0.9, 3000, 0, 0.7, 0.4, 0, 0, 0.9, 0.6, 0, 1, 8, 22000, 0,
            100, 0, 0.7, 0, 0, 1, 12000, 0, 0.5, 10000, 0, 1, 22000, 0, 0, 120, 0, 0.6, 0, 0, 22, 0, 0,
            1, 0, 0, 0, 8, 8000, 0, 0, 0 } },
        { 70, "Old AM radio", {
            0, 0, 220, 1.2, 3500, 1100, 7, 0.9, 250, 3, 1.2, 0.6, 0, 0, 0.5, 0, 0, 1, 8, 22000, 0, 100,
            0, 0.7, 0, 0.1, 0.4, 8000, 0.05, 0.4, 6000, 0, 1, 22000, 0, 0, 120, 0, 0.6, 0.5, 0, 22, 0.5,
            0, 0, 0, 0, 0, 8, 8000, 0, 0, 0 } },
        { 80, "Head underwater", {
            0.4, 0, 30, 0.7071, 22000, 380, 7, 1.8, 3000, 0, 0.7, 0, 0, 0, 0, 0, 0, 1, 8, 320, 1, 120, 3,
            1, 0, 0.3, 0.3, 900, 0.45, 1.3, 600, 0, 0.6, 22000, 0, 0, 120, 0, 0, 0, 0, 22, 0, 0, 0, 0, 0,
            0, 8, 8000, 0, 0.5, 0 } },
    }};

    TEST(PlaceTable, HasOneHundredUniquelyNamedPlaces)
    {
        const auto& table = placeTable();
        // Stops the test on a wrong size, because the lines below index up to 99.
        ASSERT_EQ(table.size(), 100u);
        EXPECT_STREQ(table[0].nameEs, "En medio de la pista");
        EXPECT_STREQ(table[0].nameEn, "Middle of the dance floor");
        EXPECT_STREQ(table[99].nameEs, "Locutor en cabina");
        EXPECT_STREQ(table[99].nameEn, "Radio host booth");
        EXPECT_STREQ(table[61].nameEs, "Se te corta la llamada");
        EXPECT_STREQ(table[82].nameEs, "Dentro de una cueva");

        std::set<std::string> spanish;
        std::set<std::string> english;
        for (const PlaceEntry& entry : table)
        {
            // Has to come before the std::string conversions below, since building a string from a
            // null pointer is undefined.
            ASSERT_NE(entry.nameEs, nullptr);
            ASSERT_NE(entry.nameEn, nullptr);
            EXPECT_FALSE(std::string(entry.nameEs).empty());
            EXPECT_FALSE(std::string(entry.nameEn).empty());
            spanish.insert(entry.nameEs);
            english.insert(entry.nameEn);
        }
        // A set drops repeats, so two places sharing a name would leave 99 here. Spanish and
        // English are counted apart, so a name may be the same in both languages.
        EXPECT_EQ(spanish.size(), 100u);
        EXPECT_EQ(english.size(), 100u);
    }

    TEST(PlaceTable, StoresFrequenciesAsLog2OfHertz)
    {
        const float stored = placeTable()[0].profile.highPassHz;
        // 35 Hz is 32 times 1.09375, so its octave value is 5 + 0.129283.
        EXPECT_NEAR(stored, 5.129283f, 1e-6f);
        // The round trip loses at most the rounding of the octave value: a few parts in ten million.
        EXPECT_NEAR(std::exp2(stored), 35.0f, 35.0f * 1e-6f);
        // The tolerance is relative: 0.0034 Hz at 3400 Hz, against 0.000035 Hz at 35 Hz.
        EXPECT_NEAR(std::exp2(placeTable()[60].profile.lowPassHz), 3400.0f, 3400.0f * 1e-6f);
    }

    TEST(PlaceTable, FullyWrittenPlacesMatchTheirValuesExactly)
    {
        for (const FullyWrittenPlace& place : fullyWrittenPlaces)
        {
            const PlaceEntry& entry = placeTable()[static_cast<std::size_t>(place.index)];
            EXPECT_STREQ(entry.nameEn, place.nameEn);
            for (int k = 0; k < PlaceProfile::kNumFields; ++k)
            {
                const ProfileField& field = profileFields[static_cast<std::size_t>(k)];
                const float written = place.valuesInNaturalUnits[static_cast<std::size_t>(k)];
                // Exact equality works because both sides are floats and the expected side takes
                // the log2 of the float, not of a double. A field marked log2Hz needs a written
                // value above zero, as the log2 of 0 is negative infinity.
                EXPECT_EQ(entry.profile[k], field.log2Hz ? std::log2(written) : written)
                    << "place " << place.index << " field " << field.name;
            }
        }
    }
}
