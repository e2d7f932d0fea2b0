/*
 * Checks the layout of PlaceProfile, the descriptions in profileFields and the values of
 * neutralProfile(). They are tied together by field number, which follows declaration order, so
 * inserting or moving a field means renumbering the sets and the value list below.
 */
#include "catalogue/PlaceTable.h"
#include "catalogue/PlaceProfile.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <set>
#include <string>

namespace
{
    using FieldValues = std::array<float, PlaceProfile::kNumFields>;

    TEST(PlaceProfile, IndexAddressesEveryFieldInDeclarationOrder)
    {
        // Each field receives its own number, so a swapped, repeated or skipped index shows up as
        // a wrong value.
        PlaceProfile profile;
        for (int k = 0; k < PlaceProfile::kNumFields; ++k)
            profile[k] = static_cast<float>(k);

        // Reads the raw memory independently of operator[]. std::bit_cast compiles only if both
        // types have the same size, so PlaceProfile must occupy exactly kNumFields floats.
        const auto asArray = std::bit_cast<FieldValues>(profile);
        // Access through a const reference exercises reading by index on a profile that can't be
        // modified.
        const PlaceProfile& readOnly = profile;
        for (int k = 0; k < PlaceProfile::kNumFields; ++k)
        {
            EXPECT_EQ(asArray[static_cast<std::size_t>(k)], static_cast<float>(k)) << "field " << k;
            EXPECT_EQ(readOnly[k], static_cast<float>(k)) << "field " << k;
        }
        EXPECT_EQ(profile.highPassHz, 2.0f);
        EXPECT_EQ(profile.trimDb, 52.0f);
    }

    TEST(ProfileFields, Log2StorageAndBlendRuleMatchTheFieldsThatGlideInOctavesOrStayPut)
    {
        // Field numbers, compared in both directions below: a flag missing from a listed field
        // fails, and so does one set on an unlisted field.
        const std::set<int> log2Fields { 2, 4, 5, 8, 19, 21, 27, 30, 33 };
        const std::set<int> placeFields { 3, 5, 7, 8, 10, 17, 18, 21, 23, 26, 27, 29, 30, 36, 41, 48, 49 };

        std::set<std::string> names;
        for (int k = 0; k < PlaceProfile::kNumFields; ++k)
        {
            const ProfileField& field = profileFields[static_cast<std::size_t>(k)];
            EXPECT_EQ(field.log2Hz, log2Fields.contains(k)) << field.name;
            EXPECT_EQ(field.blend == FieldBlend::place, placeFields.contains(k)) << field.name;
            EXPECT_LE(field.minInTable, field.maxInTable) << field.name;
            names.insert(field.name);
        }
        // The set drops repeated names, so full size proves that they are all different.
        EXPECT_EQ(names.size(), static_cast<std::size_t>(PlaceProfile::kNumFields));
        EXPECT_STREQ(profileFields[2].name, "highPassHz");
        EXPECT_STREQ(profileFields[52].name, "trimDb");
    }

    TEST(NeutralProfile, HoldsTheNeutralValuesWithFrequenciesInOctaves)
    {
        // In declaration order and natural units. Too few entries would still compile, with zeros
        // filling the end.
        const FieldValues neutralInNaturalUnits {
            0, 0, 10, 0.7071, 22000, 1000, 0, 0.7, 3000, 0, 0.7, 0, 0, 0, 0, 0, 0, 1, 8, 22000, 0, 100, 0,
            0.7, 0, 0, 1, 12000, 0, 0.5, 10000, 0, 1, 22000, 0, 0, 120, 0, 0, 0, 0, 22, 0, 0, 0, 0, 0, 0, 8,
            8000, 0, 1, 0,
        };

        const PlaceProfile& neutral = neutralProfile();
        for (int k = 0; k < PlaceProfile::kNumFields; ++k)
        {
            const float written = neutralInNaturalUnits[static_cast<std::size_t>(k)];
            // Entry 2 is written as 10 and expected as log2(10), about 3.3219; entry 49 isn't a
            // log2Hz field and stays 8000.
            const float expected = profileFields[static_cast<std::size_t>(k)].log2Hz ? std::log2(written) : written;
            EXPECT_EQ(neutral[k], expected) << profileFields[static_cast<std::size_t>(k)].name;
        }
    }

    TEST(NeutralProfile, FrequenciesSitWhereTheirFiltersAreSkipped)
    {
        const PlaceProfile& neutral = neutralProfile();
        EXPECT_NEAR(neutral.highPassHz, 3.321928f, 1e-6f);
        // Limits are in octaves: 3.5 is about 11.3 Hz, and the 14.3 used below is about 20.2 kHz.
        EXPECT_LE(neutral.highPassHz, 3.5f);
        EXPECT_GE(neutral.lowPassHz, 14.3f);
        EXPECT_GE(neutral.dullHz, 14.3f);
        EXPECT_GE(neutral.airHz, 14.3f);
    }
}
