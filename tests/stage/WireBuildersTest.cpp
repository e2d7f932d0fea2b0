/*
 * Pins down the segment counts, draw order and coordinates of the wireframe builders. Each check
 * runs a builder on an empty model through build(), then reads segments by index, so the order in
 * which a builder appends its segments is part of what is tested. A table of counts covers the
 * builders broadly, and the tests after it check the geometry of selected shapes. The indices in
 * those tests rest on the counts: a part that gains or loses a segment shifts every index behind
 * it.
 */
#include "stage/WireBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
constexpr float kTolerance = 1e-5f;

// Compares each coordinate on its own with an absolute tolerance. Passing 0.0f demands equal
// values, which the tests use where two segments must share the very same point.
void expectPoint(Vec3 actual, Vec3 expected, float tolerance = kTolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Starts from an empty model each time, so index 0 is the first segment the builder under test
// appended.
WireModel build(const std::function<void(WireModel&)>& builder)
{
    WireModel model;
    builder(model);
    return model;
}

float distance(Vec3 a, Vec3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

struct CountCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string what;
    std::function<void(WireModel&)> builder;
    size_t segments;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CountCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.what;
}

class SegmentCount : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(SegmentCount, MatchesTheBuildersCount)
{
    EXPECT_EQ(build(GetParam().builder).size(), GetParam().segments);
}

// At namespace scope so that the table's lambdas can name it without a capture.
const Vec3 origin {};

// A segment count of 0 asks addArc to choose one: the arc rows fit six per radian of span, rounded
// down, with a minimum of six. So 2.5 radians give 15 in either direction, and 0.2 still gives 6.
// Composite shapes add up their parts: three figures of 28 make 84, and a facade of 2 x 3 windows
// of 6 makes 36. Closing a polyline adds a segment only from three points on, which is why
// extruding two points gives 1 + 1 + 2 = 4, but three points give 3 + 3 + 3 = 9.
INSTANTIATE_TEST_SUITE_P(
    Builders, SegmentCount,
    ::testing::Values(
        CountCase { "AutoArcSpanOne", [](auto& m) { addArc(m, Plane::facing, 0, origin, 1.0f, 0.0f, 1.0f); }, 6 },
        CountCase { "AutoArcSpanThree", [](auto& m) { addArc(m, Plane::facing, 0, origin, 1.0f, 0.0f, 3.0f); }, 18 },
        CountCase { "AutoArcBackwards", [](auto& m) { addArc(m, Plane::facing, 0, origin, 1.0f, 2.5f, 0.0f); }, 15 },
        CountCase { "AutoArcShortSpanKeepsSix", [](auto& m) { addArc(m, Plane::facing, 0, origin, 1.0f, 0.0f, 0.2f); }, 6 },
        CountCase { "AutoArcZeroSpan", [](auto& m) { addArc(m, Plane::facing, 0, origin, 1.0f, 0.4f, 0.4f); }, 6 },
        CountCase { "AutoFullRing", [](auto& m) { addArc(m, Plane::floor, 0, origin, 1.0f, 0.0f, kFullTurn); }, 37 },
        CountCase { "Box", [](auto& m) { addBox(m, origin, { 1.0f, 2.0f, 3.0f }); }, 12 },
        CountCase { "Rect", [](auto& m) { addRect(m, Plane::floor, origin, 1.0f, 1.0f); }, 4 },
        CountCase { "RoundedRect", [](auto& m) { addRoundedRect(m, Plane::side, origin, 1.0f, 0.5f, 0.1f); }, 20 },
        CountCase { "Grid", [](auto& m) { addGrid(m, Plane::facing, 4, 2, origin, 1.0f, 1.0f); }, 8 },
        CountCase { "OpenPolyline", [](auto& m) { addPolyline(m, { {}, { 1.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 0.0f } }, false); }, 2 },
        CountCase { "ClosedTriangle", [](auto& m) { addPolyline(m, { {}, { 1.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 0.0f } }, true); }, 3 },
        CountCase { "ClosedTwoPoints", [](auto& m) { addPolyline(m, { {}, { 1.0f, 0.0f, 0.0f } }, true); }, 1 },
        CountCase { "ClosedOnePoint", [](auto& m) { addPolyline(m, { {} }, true); }, 0 },
        CountCase { "ClosedNoPoints", [](auto& m) { addPolyline(m, {}, true); }, 0 },
        CountCase { "ExtrusionOfTwoPoints", [](auto& m) { addExtrusion(m, { { 0.0f, 0.0f }, { 1.0f, 0.0f } }, 0.5f); }, 4 },
        CountCase { "ExtrusionOfThreePoints", [](auto& m) { addExtrusion(m, { { 0.0f, 0.0f }, { 1.0f, 0.0f }, { 0.0f, 1.0f } }, 0.5f); }, 9 },
        CountCase { "SmallSpeakerBox", [](auto& m) { addSpeakerBox(m, origin, 0.4f, 0.6f, 0.2f); }, 46 },
        // Woofer radius 0.32 takes 19 segments; its cap (0.144) stays at 12.
        CountCase { "LargeSpeakerBox", [](auto& m) { addSpeakerBox(m, origin, 1.0f, 1.2f, 0.5f); }, 53 },
        CountCase { "Figure", [](auto& m) { addFigure(m, origin, 1.0f); }, 28 },
        CountCase { "CrowdOfThree", [](auto& m) { addCrowd(m, 3, 0.0f, 0.5f); }, 84 },
        CountCase { "CrowdOfNone", [](auto& m) { addCrowd(m, 0, 0.0f, 0.5f); }, 0 },
        CountCase { "Window", [](auto& m) { addWindow(m, origin, 0.4f, 0.6f); }, 6 },
        CountCase { "FacadeTwoByThree", [](auto& m) { addFacade(m, 2, 3, origin, 1.0f, 1.0f, 1.0f); }, 36 },
        CountCase { "Disc", [](auto& m) { addDisc(m, 0.0f, 1.0f, 0.3f); }, 36 },
        CountCase { "Screen", [](auto& m) { addScreen(m, origin, 1.0f, 0.6f); }, 42 },
        CountCase { "UprightPhone", [](auto& m) { addPhone(m, Plane::facing, origin, 0.5f); }, 60 },
        CountCase { "FlatPhone", [](auto& m) { addPhone(m, Plane::floor, origin, 0.5f); }, 60 },
        CountCase { "Car", [](auto& m) { addCar(m, origin, 0.7f); }, 88 },
        CountCase { "Tree", [](auto& m) { addTree(m, origin, 1.0f); }, 29 },
        // Cone radius 0.3 takes 18 segments; the cap (0.135) stays at 12.
        CountCase { "Driver", [](auto& m) { addDriver(m, origin, 0.3f); }, 30 },
        CountCase { "Rain", [](auto& m) { addRain(m, 25, -0.9f, 1.0f); }, 25 },
        CountCase { "Tunnel", [](auto& m) { addTunnel(m); }, 113 },
        CountCase { "Fan", [](auto& m) { addFan(m); }, 78 }),
    [](const auto& test) { return test.param.what; });

TEST(Arc, FullRingIsAnOpenChainWhoseLastPointMeetsTheFirst)
{
    const Vec3 centre { 0.5f, -0.2f, 0.3f };
    const auto ring = build([&](auto& m) { addArc(m, Plane::facing, 12, centre, 0.4f, 0.0f, kFullTurn); });

    ASSERT_EQ(ring.size(), 12u);
    // Neighbours must share their point exactly; a tolerance here would hide small gaps between
    // segments.
    for (size_t i = 1; i < ring.size(); ++i)
        expectPoint(ring[i].a, ring[i - 1].b, 0.0f);

    expectPoint(ring.front().a, { 0.9f, -0.2f, 0.3f });
    // The expected end is computed from kFullTurn itself, because its float sine and cosine do not
    // land exactly on the start point.
    expectPoint(ring.back().b, { centre.x + 0.4f * std::cos(kFullTurn), centre.y + 0.4f * std::sin(kFullTurn), centre.z });
    // The gap must exist but stay tiny: the ring's end is calculated like any other point, not
    // copied from the first.
    EXPECT_GT(distance(ring.back().b, ring.front().a), 0.0f);
    EXPECT_LT(distance(ring.back().b, ring.front().a), 2e-5f);
}

TEST(Arc, EllipseTakesItsSecondRadiusAlongVAndANegativeOneMeansCircle)
{
    const Vec3 c { 1.0f, 2.0f, 3.0f };
    // On the floor plane u is x and v is z. The start lies at x = 1 + 0.5, and a quarter turn
    // later the second radius gives z = 3 + 0.2.
    const auto ellipse = build([&](auto& m) { addArc(m, Plane::floor, 2, c, 0.5f, 0.0f, 1.5708f, 0.2f); });
    expectPoint(ellipse[0].a, { 1.5f, 2.0f, 3.0f });
    expectPoint(ellipse[1].b, { 1.0f, 2.0f, 3.2f });

    // With the second radius left out, the first serves both axes, so the same quarter turn ends
    // at z = 3 + 0.5.
    const auto circle = build([&](auto& m) { addArc(m, Plane::floor, 2, c, 0.5f, 0.0f, 1.5708f); });
    expectPoint(circle[1].b, { 1.0f, 2.0f, 3.5f });
}

TEST(Arc, StepsEvenlyFromTheStartAngle)
{
    const auto arc = build([](auto& m) { addArc(m, Plane::facing, 4, {}, 1.0f, 1.0f, 3.0f); });
    ASSERT_EQ(arc.size(), 4u);
    for (size_t i = 0; i < arc.size(); ++i)
    {
        // The span of 2 radians over 4 segments gives steps of 0.5, so segment 2 starts at angle
        // 2.0.
        const float theta = 1.0f + 0.5f * static_cast<float>(i);
        expectPoint(arc[i].a, { std::cos(theta), std::sin(theta), 0.0f });
    }
    expectPoint(arc.back().b, { std::cos(3.0f), std::sin(3.0f), 0.0f });
}

struct PlaneCase
{
    Plane plane;
    std::vector<Vec3> corners;
};

// The outline runs (-w/2, -h/2) -> (w/2, -h/2) -> (w/2, h/2) -> (-w/2, h/2) -> back, in each plane's axes.
TEST(Rect, RunsItsCornersInOrderInEachPlane)
{
    const Vec3 c { 1.0f, 2.0f, 3.0f };
    // With a width of 0.4 and a height of 0.6, the offsets are 0.2 along u and 0.3 along v. Facing
    // maps (u, v) to (x, y), floor to (x, z) and side to (z, y), so the first corner on the side
    // plane is z = 3 - 0.2, y = 2 - 0.3.
    const std::vector<PlaneCase> cases {
        { Plane::facing, { { 0.8f, 1.7f, 3.0f }, { 1.2f, 1.7f, 3.0f }, { 1.2f, 2.3f, 3.0f }, { 0.8f, 2.3f, 3.0f } } },
        { Plane::floor, { { 0.8f, 2.0f, 2.7f }, { 1.2f, 2.0f, 2.7f }, { 1.2f, 2.0f, 3.3f }, { 0.8f, 2.0f, 3.3f } } },
        { Plane::side, { { 1.0f, 1.7f, 2.8f }, { 1.0f, 1.7f, 3.2f }, { 1.0f, 2.3f, 3.2f }, { 1.0f, 2.3f, 2.8f } } },
    };

    for (const auto& [plane, corners] : cases)
    {
        // All planes share the assertions below, so the trace tells which one failed.
        SCOPED_TRACE(static_cast<int>(plane));
        const auto rect = build([&](auto& m) { addRect(m, plane, c, 0.4f, 0.6f); });
        ASSERT_EQ(rect.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
        {
            expectPoint(rect[i].a, corners[i]);
            // The modulo wraps the fourth side back to corner 0, which checks that the outline
            // closes.
            expectPoint(rect[i].b, corners[(i + 1) % 4]);
        }
    }
}

TEST(RoundedRect, ClosesAndTouchesTheRectangleOnlyAlongItsStraightSides)
{
    const auto outline = build([](auto& m) { addRoundedRect(m, Plane::facing, {}, 1.0f, 0.6f, 0.1f); });
    ASSERT_EQ(outline.size(), 20u);
    expectPoint(outline.back().b, outline.front().a, 0.0f);

    // Each corner's last point and the next corner's first point bound one straight side.
    expectPoint(outline[4].a, { 0.4f, 0.3f, 0.0f });
    // Segments come in fives, four for a corner's arc and one for the straight side after it.
    // Indices 4, 9, 14 and 19 are therefore the straight sides: top, left, bottom and right.
    expectPoint(outline[4].b, { -0.4f, 0.3f, 0.0f });
    expectPoint(outline[9].b, { -0.5f, -0.2f, 0.0f });
    expectPoint(outline[14].b, { 0.4f, -0.3f, 0.0f });
    expectPoint(outline[19].b, { 0.5f, 0.2f, 0.0f });

    // A corner arc with a wrong centre or radius would bulge past the half width of 0.5 or the
    // half height of 0.3.
    for (const auto& segment : outline)
    {
        EXPECT_LE(std::abs(segment.a.x), 0.5f + kTolerance);
        EXPECT_LE(std::abs(segment.a.y), 0.3f + kTolerance);
    }
}

TEST(Box, EdgesRunFromLowToHighAlongXThenYThenZ)
{
    const auto box = build([](auto& m) { addBox(m, { 1.0f, 2.0f, 3.0f }, { 2.0f, 4.0f, 6.0f }); });
    ASSERT_EQ(box.size(), 12u);

    // A box centred on (1, 2, 3) with size (2, 4, 6) has its low corner at zero, so each expected
    // coordinate is either 0 or the full size.
    const std::vector<Vec3> lowEnds { { 0, 0, 0 }, { 0, 4, 0 }, { 0, 0, 6 }, { 0, 4, 6 }, { 0, 0, 0 }, { 2, 0, 0 },
                                      { 0, 0, 6 }, { 2, 0, 6 }, { 0, 0, 0 }, { 2, 0, 0 }, { 0, 4, 0 }, { 2, 4, 0 } };
    const std::vector<Vec3> steps { { 2, 0, 0 }, { 0, 4, 0 }, { 0, 0, 6 } };
    for (size_t i = 0; i < box.size(); ++i)
    {
        const Vec3 low = lowEnds[i];
        // Four edges run along each axis, so i / 4 selects the direction. Edge 5 starts at (2, 0,
        // 0), steps by (0, 4, 0) and ends at (2, 4, 0).
        const Vec3 step = steps[i / 4];
        expectPoint(box[i].a, low);
        expectPoint(box[i].b, { low.x + step.x, low.y + step.y, low.z + step.z });
    }
}

TEST(Grid, DrawsTheLinesAcrossUThenAcrossV)
{
    // Two cells by one need 3 + 2 lines, since both borders are drawn. Indices 0 to 2 run along v,
    // 3 and 4 along u.
    const auto grid = build([](auto& m) { addGrid(m, Plane::facing, 2, 1, {}, 1.0f, 2.0f); });
    ASSERT_EQ(grid.size(), 5u);
    for (size_t i = 0; i < 3; ++i)
    {
        const float u = -0.5f + 0.5f * static_cast<float>(i);
        expectPoint(grid[i].a, { u, -1.0f, 0.0f });
        expectPoint(grid[i].b, { u, 1.0f, 0.0f });
    }
    expectPoint(grid[3].a, { -0.5f, -1.0f, 0.0f });
    expectPoint(grid[4].b, { 0.5f, 1.0f, 0.0f });
}

TEST(Extrusion, DrawsTheFrontOutlineThenTheBackThenTheJoins)
{
    const auto prism = build([](auto& m) { addExtrusion(m, { { 0.0f, 0.0f }, { 1.0f, 0.0f }, { 0.0f, 1.0f } }, 0.5f); });
    ASSERT_EQ(prism.size(), 9u);
    for (size_t i = 0; i < 3; ++i)
    {
        // The depth argument is a half depth: 0.5 puts the outlines at z = 0.5 and z = -0.5.
        EXPECT_FLOAT_EQ(prism[i].a.z, 0.5f);
        EXPECT_FLOAT_EQ(prism[3 + i].a.z, -0.5f);
    }
    // The third front segment returns to the first point, so the outline is closed.
    expectPoint(prism[2].b, { 0.0f, 0.0f, 0.5f });
    for (size_t i = 6; i < 9; ++i)
        expectPoint(prism[i].b, { prism[i].a.x, prism[i].a.y, -0.5f });
}

TEST(Crowd, SpreadsFiguresFromLeftToRightOnTheFloor)
{
    // A lone figure stands at the left end, not in the middle; larger crowds spread evenly from
    // -1.1 to 1.1.
    const std::vector<std::vector<float>> positions { { -1.1f }, { -1.1f, 1.1f }, { -1.1f, 0.0f, 1.1f } };
    for (const auto& xs : positions)
    {
        const auto crowd = build([&](auto& m) { addCrowd(m, static_cast<int>(xs.size()), 0.4f, 0.5f); });
        ASSERT_EQ(crowd.size(), 28 * xs.size());
        for (size_t i = 0; i < xs.size(); ++i)
        {
            // Each figure takes 28 segments, and its two head rings of 12 come first, so the spine
            // is at offset 24.
            const Segment spine = crowd[28 * i + 24];
            EXPECT_NEAR(spine.a.x, xs[i], kTolerance) << "figure " << i << " of " << xs.size();
            expectPoint(crowd[28 * i + 27].b, { xs[i] + 0.05f, -0.9f, 0.4f });
        }
    }
}

TEST(Figure, HeadRingsFaceTheViewerThenTheSideAboveTheSpine)
{
    const Vec3 feet { 0.3f, -0.9f, 0.2f };
    const auto figure = build([&](auto& m) { addFigure(m, feet, 1.0f); });
    ASSERT_EQ(figure.size(), 28u);

    // The head's centre is 0.78 above the feet with radius 0.09. The first ring starts to the
    // right of it along x, the second towards the viewer along z.
    expectPoint(figure[0].a, { 0.39f, -0.12f, 0.2f });
    expectPoint(figure[12].a, { 0.3f, -0.12f, 0.29f });
    expectPoint(figure[24].a, { 0.3f, -0.22f, 0.2f });
    expectPoint(figure[25].a, { 0.14f, -0.35f, 0.2f });
    expectPoint(figure[26].b, { 0.2f, -0.9f, 0.2f });
    expectPoint(figure[27].b, { 0.4f, -0.9f, 0.2f });
}

TEST(SpeakerBox, DriversSitOnTheFrontFace)
{
    const auto speaker = build([](auto& m) { addSpeakerBox(m, { 0.0f, 0.0f, 0.1f }, 0.4f, 0.6f, 0.2f); });
    ASSERT_EQ(speaker.size(), 46u);

    // The box takes indices 0 to 11 and its front lies at z = 0.1 + 0.2 / 2. The later offsets
    // hold only while the woofer is small enough to keep 12 segments.
    expectPoint(speaker[12].a, { 0.128f, -0.09f, 0.2f });      // woofer, radius 0.32 x 0.4
    expectPoint(speaker[24].a, { 0.0576f, -0.09f, 0.2f });     // its cap, 0.45 of that
    expectPoint(speaker[36].a, { 0.048f, 0.168f, 0.2f });      // tweeter, radius 0.12 x 0.4
}

TEST(Car, WheelsStandJustOutsideBothSidesOfTheBody)
{
    const auto car = build([](auto& m) { addCar(m, { 0.0f, -0.3f, 0.0f }, 0.5f); });
    ASSERT_EQ(car.size(), 88u);

    // The body is an extrusion of an eight-point profile: front at 0, back at 8, joins at 16. Four
    // wheels of 16 segments follow from 24, at z = 0.245 either side, just beyond the body's 0.24.
    expectPoint(car[0].a, { -0.625f, -0.61f, 0.24f });
    expectPoint(car[8].a, { -0.625f, -0.61f, -0.24f });
    expectPoint(car[16].b, { -0.625f, -0.61f, -0.24f });
    const std::vector<Vec3> wheelStarts { { -0.265f, -0.61f, -0.245f }, { 0.485f, -0.61f, -0.245f },
                                          { -0.265f, -0.61f, 0.245f }, { 0.485f, -0.61f, 0.245f } };
    for (size_t w = 0; w < 4; ++w)
        expectPoint(car[24 + 16 * w].a, wheelStarts[w]);
}

TEST(Fan, EachSpokeRunsFromTheHubToItsBladesFirstPoint)
{
    const auto fan = build([](auto& m) { addFan(m); });
    ASSERT_EQ(fan.size(), 78u);
    for (size_t blade = 0; blade < 3; ++blade)
    {
        // The blades follow 36 other segments. Each takes eight for its outline and a ninth for
        // the spoke, so blade 1 starts at 45 and its spoke is 53.
        const size_t arcStart = 36 + 9 * blade;
        expectPoint(fan[arcStart + 8].a, { 0.0f, 0.1f, 0.0f }, 0.0f);
        expectPoint(fan[arcStart + 8].b, fan[arcStart].a, 0.0f);
    }
    expectPoint(fan[63].b, { 0.0f, -0.9f, 0.0f });
}

TEST(Rain, RepeatsTheSameStreaksOnEveryCall)
{
    const auto first = build([](auto& m) { addRain(m, 40, 0.5f, 1.5f); });
    const auto second = build([](auto& m) { addRain(m, 40, 0.5f, 1.5f); });
    ASSERT_EQ(first.size(), 40u);

    // Pins the generated sequence itself, not just its repeatability; the looser tolerance allows
    // for the literals' four decimals.
    expectPoint(first[0].a, { -1.2988f, 0.6939f, 0.2493f }, 1e-4f);
    for (size_t i = 0; i < first.size(); ++i)
    {
        expectPoint(second[i].a, first[i].a, 0.0f);
        expectPoint(first[i].b, { first[i].a.x - 0.03f, first[i].a.y - 0.14f, first[i].a.z });
        // The height range binds only the top of a streak, whose lower end may hang up to 0.14
        // below it.
        EXPECT_GE(first[i].a.y, 0.5f);
        EXPECT_LE(first[i].a.y, 1.5f);
        EXPECT_LE(std::abs(first[i].a.x), 1.3f);
        EXPECT_LE(std::abs(first[i].a.z), 0.8f);
    }
}
} // namespace
