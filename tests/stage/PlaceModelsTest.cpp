/*
 * Checks the line models that buildPlaceModel and buildStudioModel return as flat lists of
 * segments. The models keep no record of the shapes they were drawn from, so findArcs recovers
 * circular arcs from the list by following joined segments and comparing lengths and turns, and
 * arcsOfSpan picks those of a wanted angle. The remaining tests pin segment counts, the fallback
 * for bad indices, and limits and repeatability over the whole range of places.
 */
#include "catalogue/PlaceTable.h"
#include "stage/PlaceModels.h"
#include "stage/WireBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Compares bytes, so even 0.0 against -0.0 counts as a difference. The size check must come first,
// because memcmp reads a.size() segments from both arrays.
bool sameSegments(const WireModel& a, const WireModel& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Segment)) == 0;
}

double length(const Segment& s)
{
    return std::hypot(double(s.b.x - s.a.x), double(s.b.y - s.a.y), double(s.b.z - s.a.z));
}

// A run of connected segments of equal length that turns by the same angle at every joint: the
// trace of one circular addArc call.
struct Arc
{
    size_t segments;
    double span;
    bool horizontal;
};

// Needs two segments of non-zero length. A zero length makes the cosine NaN, which passes through
// clamp and acos and fails the comparisons in findArcs, so such a run is rejected. The clamp
// handles rounding that would push the cosine of parallel segments just past 1.
double turnBetween(const Segment& first, const Segment& second)
{
    const double ax = first.b.x - first.a.x, ay = first.b.y - first.a.y, az = first.b.z - first.a.z;
    const double bx = second.b.x - second.a.x, by = second.b.y - second.a.y, bz = second.b.z - second.a.z;
    const double cosine = (ax * bx + ay * by + az * bz) / (length(first) * length(second));
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

// The shared point must match bit for bit; an end point that was computed a second time with other
// rounding starts a new run.
bool connected(const Segment& first, const Segment& second)
{
    return std::memcmp(&first.b, &second.a, sizeof(Vec3)) == 0;
}

std::vector<Arc> findArcs(const WireModel& model)
{
    std::vector<Arc> arcs;
    size_t start = 0;
    while (start < model.size())
    {
        size_t end = start + 1;
        while (end < model.size() && connected(model[end - 1], model[end]))
            ++end;

        const size_t count = end - start;
        // Six segments also guarantee that model[start + 1] exists for the first turn below.
        if (count >= 6 && length(model[start]) > 1e-6)
        {
            const double turn = turnBetween(model[start], model[start + 1]);
            // A straight run has no turn and is not an arc.
            bool uniform = turn > 1e-3;
            bool horizontal = true;
            for (size_t i = start + 1; i < end && uniform; ++i)
            {
                // The length tolerance is relative to the first segment, the turn tolerance is
                // absolute. The last segment has no following joint, so only its length is tested.
                uniform = std::abs(length(model[i]) - length(model[start])) < 1e-4 * length(model[start])
                       && (i + 1 == end || std::abs(turnBetween(model[i], model[i + 1]) - turn) < 1e-3);
                horizontal = horizontal && std::abs(model[i].b.y - model[start].a.y) < 1e-6f;
            }
            // Each segment covers the same angle as one joint turns, so the span is turn times
            // segments, not joints: 12 segments turning by 0.5236 make 6.283, a full circle.
            if (uniform)
                arcs.push_back({ count, turn * double(count), horizontal });
        }
        // A rejected run is skipped whole, so an arc whose end exactly meets another line is not
        // found.
        start = end;
    }
    return arcs;
}

// The arcs of a model whose span is within 0.01 radians of span.
std::vector<Arc> arcsOfSpan(const WireModel& model, double span)
{
    std::vector<Arc> found;
    for (const auto& arc : findArcs(model))
        if (std::abs(arc.span - span) < 0.01)
            found.push_back(arc);
    return found;
}

TEST(PlaceModels, SegmentCountsOfTheSizedScenes)
{
    const std::vector<std::pair<int, size_t>> counts { { 0, 214 }, { 65, 37 }, { 94, 106 }, { 32, 471 } };
    for (const auto& [place, segments] : counts)
        EXPECT_EQ(buildPlaceModel(place).size(), segments) << "place " << place;
}

TEST(PlaceModels, StudioHoldsTwoMonitorsDeskConsoleAndScreen)
{
    const auto studio = buildStudioModel();
    EXPECT_EQ(studio.size(), 133u);

    // These rings have 12 segments each, not the 37 that an automatic full turn gets in the next
    // test.
    const auto rings = arcsOfSpan(studio, double(kFullTurn));
    EXPECT_EQ(rings.size(), 6u);
    for (const auto& ring : rings)
        EXPECT_EQ(ring.segments, 12u);
}

TEST(PlaceModels, AutomaticArcsTakeSixSegmentsPerRadianOfSpan)
{
    struct ArcCase
    {
        int place;
        double span;
        bool flatOnly;
        size_t segments;
        // Without this minimum the loop would pass when no arc of the wanted span is found at all.
        size_t atLeast;
    };
    // The car's bass arcs, the whisper arcs and the ghost's horizontal rings.
    const std::vector<ArcCase> cases { { 40, 1.4, false, 8, 3 }, { 93, 1.2, false, 7, 1 }, { 96, double(kFullTurn), true, 37, 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE("place " + std::to_string(c.place));
        size_t found = 0;
        for (const auto& arc : arcsOfSpan(buildPlaceModel(c.place), c.span))
        {
            if (c.flatOnly && ! arc.horizontal)
                continue;
            EXPECT_EQ(arc.segments, c.segments);
            ++found;
        }
        EXPECT_GE(found, c.atLeast);
    }
}

TEST(PlaceModels, RadioCabinetsKeepTheirRepeatedShoulderPoints)
{
    for (int place : { 70, 79 })
    {
        size_t zeroLength = 0;
        for (const auto& segment : buildPlaceModel(place))
            zeroLength += length(segment) < 1e-5 ? 1u : 0u;
        EXPECT_EQ(zeroLength, 4u) << "place " << place;
    }
}

TEST(PlaceModels, IndicesOutsideTheTableGiveTheOldRadio)
{
    const auto radio = buildPlaceModel(70);
    // Two empty models would compare as equal and prove nothing.
    ASSERT_FALSE(radio.empty());
    for (int index : { 100, -1, 1000, INT_MIN, INT_MAX })
        EXPECT_TRUE(sameSegments(buildPlaceModel(index), radio)) << "index " << index;
}

class EveryPlace : public ::testing::TestWithParam<int>
{
};

// The model space with a small margin around where scenes are meant to stay; sideways it also
// holds the bass arcs that leave the car of place 40, which reach x = 1.8.
bool insideModelSpace(Vec3 p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && p.x >= -1.85f && p.x <= 1.85f
        && p.y >= -1.1f && p.y <= 1.4f && p.z >= -1.6f && p.z <= 1.45f;
}

TEST_P(EveryPlace, StaysInsideTheModelSpaceWithAPlausibleSize)
{
    const auto model = buildPlaceModel(GetParam());
    // The limits are the sizes of places 65 and 32 in the sized-scenes test, so a scene outside
    // them needs both tests changed.
    EXPECT_GE(model.size(), 37u);
    EXPECT_LE(model.size(), 471u);

    for (size_t i = 0; i < model.size(); ++i)
        for (const Vec3 p : { model[i].a, model[i].b })
            ASSERT_TRUE(insideModelSpace(p)) << "segment " << i << " reaches (" << p.x << ", " << p.y << ", " << p.z << ")";
}

TEST_P(EveryPlace, BuildsTheSameSegmentsEveryTime)
{
    EXPECT_TRUE(sameSegments(buildPlaceModel(GetParam()), buildPlaceModel(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(PlaceModels, EveryPlace, ::testing::Range(0, kNumPlaces),
                         [](const auto& test) { return "Place" + std::to_string(test.param); });
} // namespace
