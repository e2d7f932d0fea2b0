/*
 * Pins down how the hundred places are grouped and stepped through. The category and navigation
 * tests check number arithmetic: tens form a category, steps wrap at the ends, and raw parameter
 * values are rounded and clamped. The tests of memories and moments check hand-made lists by
 * sample entries, sizes and valid place numbers. The two helpers search placeMoments(), by name or
 * by place.
 */
#include "catalogue/PlaceGroupings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
    // Returns a pointer into the list behind placeMoments(), usable afterwards because each call
    // yields the same object, or nullptr when no name matches. Putting the std::string on one side
    // compares the text, not addresses.
    const PlaceMoment* momentNamed(const std::string& nameEs)
    {
        for (const PlaceMoment& moment : placeMoments())
        {
            if (nameEs == moment.nameEs)
                return &moment;
        }
        return nullptr;
    }

    // Returns moment indices in ascending order. There is no early exit after a match, so a moment
    // that lists the place twice appears twice and breaks the expected list.
    std::vector<int> momentsListing(int place)
    {
        std::vector<int> listing;
        const auto& moments = placeMoments();
        for (std::size_t m = 0; m < moments.size(); ++m)
        {
            for (int p : moments[m].places)
            {
                if (p == place)
                    listing.push_back(static_cast<int>(m));
            }
        }
        return listing;
    }

    TEST(PlaceCategories, GroupTenConsecutivePlacesEach)
    {
        EXPECT_STREQ(placeCategories[0].nameEs, "De fiesta");
        EXPECT_STREQ(placeCategories[0].nameEn, "Party");
        EXPECT_STREQ(placeCategories[6].nameEs, "Al teléfono");
        EXPECT_STREQ(placeCategories[6].nameEn, "On the line");
        EXPECT_STREQ(placeCategories[9].nameEs, "Efectos");
        EXPECT_STREQ(placeCategories[9].nameEn, "FX");

        struct Case { int place; int category; int position; };
        // The tens digit is the category and the ones digit the position: 57 gives 5 and 7. Both
        // edges of a category are covered by 9 and 10.
        for (const Case c : { Case { 0, 0, 0 }, Case { 9, 0, 9 }, Case { 10, 1, 0 }, Case { 57, 5, 7 },
                              Case { 60, 6, 0 }, Case { 99, 9, 9 } })
        {
            EXPECT_EQ(categoryOf(c.place), c.category) << "place " << c.place;
            EXPECT_EQ(positionInCategory(c.place), c.position) << "place " << c.place;
        }
        // Numbers outside the table clamp to the first or last category; plain division would give
        // 14 for 140.
        EXPECT_EQ(categoryOf(-4), 0);
        EXPECT_EQ(categoryOf(140), 9);
    }

    TEST(PlaceNavigation, StepsWrapAroundTheTable)
    {
        EXPECT_EQ(nextPlace(99), 0);
        EXPECT_EQ(nextPlace(9), 10);
        EXPECT_EQ(previousPlace(0), 99);
        EXPECT_EQ(previousPlace(10), 9);
        // Covers the wrap too: 99 steps to 0 and back to 99.
        for (int p = 0; p < 100; ++p)
        {
            EXPECT_EQ(previousPlace(nextPlace(p)), p);
            EXPECT_EQ(categoryOf(placeInCategory(p, 4)), categoryOf(p));
        }
    }

    TEST(PlaceNavigation, PositionInsideCategoryKeepsTheCategory)
    {
        // Only the category of the first argument counts: 57 lies in category 5, so position 2 is
        // 5 * 10 + 2 = 52.
        EXPECT_EQ(placeInCategory(57, 2), 52);
        EXPECT_EQ(placeInCategory(50, 9), 59);
        EXPECT_EQ(placeInCategory(99, 0), 90);
        EXPECT_EQ(placeInCategory(3, 7), 7);
    }

    TEST(PlaceNavigation, ParameterValueRoundsHalvesAwayFromZeroAndClamps)
    {
        struct Case { float raw; int place; };
        // Rounding comes before clamping: 99.6 rounds to 100 and is cut to 99, -0.5 rounds to -1
        // and is raised to 0. The 0.5 case rules out rounding halves to even, which would give 0.
        // NaN must land on 0.
        for (const Case c : { Case { 9.5f, 10 }, Case { 9.49f, 9 }, Case { 0.5f, 1 }, Case { 57.0f, 57 },
                              Case { 99.6f, 99 }, Case { 250.0f, 99 }, Case { -3.0f, 0 }, Case { -0.5f, 0 },
                              Case { std::numeric_limits<float>::quiet_NaN(), 0 } })
        {
            EXPECT_EQ(placeFromParameter(c.raw), c.place) << "raw " << c.raw;
        }
    }

    TEST(PlaceMemories, EachStandsForOnePlace)
    {
        // Asserted rather than expected, so that the test stops before indexing a list that is too
        // short.
        ASSERT_EQ(placeMemories.size(), 12u);
        EXPECT_STREQ(placeMemories[3].nameEn, "Mom's records");
        EXPECT_STREQ(placeMemories[3].nameEs, "Los discos de mamá");
        EXPECT_EQ(placeMemories[3].place, 73);
        EXPECT_EQ(placeMemories[0].place, 70);
        EXPECT_EQ(placeMemories[11].place, 33);
        for (const PlaceMemory& memory : placeMemories)
        {
            EXPECT_GE(memory.place, 0);
            EXPECT_LT(memory.place, 100);
        }
    }

    TEST(PlaceMoments, OfferTheirPlacesInOrder)
    {
        const auto& moments = placeMoments();
        ASSERT_EQ(moments.size(), 10u);
        // The same object on each call, not a fresh copy; momentNamed relies on this when it
        // returns a pointer.
        EXPECT_EQ(&moments, &placeMoments());

        const PlaceMoment* phoneVerse = momentNamed("Verso por teléfono");
        ASSERT_NE(phoneVerse, nullptr);
        EXPECT_STREQ(phoneVerse->nameEn, "Phone verse");
        // Vector equality checks order as well, and 63 comes before 62 here, so the list must not
        // be sorted.
        EXPECT_EQ(phoneVerse->places, (std::vector<int> { 60, 61, 63, 62, 64 }));

        EXPECT_STREQ(moments[9].nameEs, "Final");
        EXPECT_STREQ(moments[9].nameEn, "Outro");

        EXPECT_EQ(momentsListing(4), (std::vector<int> { 1, 2, 3, 9 }));
        EXPECT_EQ(momentsListing(10), (std::vector<int> { 0, 1 }));

        for (const PlaceMoment& moment : moments)
        {
            EXPECT_GE(moment.places.size(), 4u) << moment.nameEn;
            EXPECT_LE(moment.places.size(), 5u) << moment.nameEn;
            for (int p : moment.places)
            {
                EXPECT_GE(p, 0);
                EXPECT_LT(p, 100);
            }
        }
    }
}
