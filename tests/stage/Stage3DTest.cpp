/*
 * Tests the stage component together with the camera, carousel and layer functions it draws with.
 * The plain tests feed numbers straight into those functions and compare the results with worked
 * values. The Stage3DTest fixture sends mouse events to a stage and reads back the places it asks
 * for and the carousel target, or sets the animation state by hand and looks at the painted
 * pixels. The stage only asks for a place through onPick; the fixture writes the answer to the
 * place parameter, which closes the loop. The last test runs a drag through the whole editor and
 * counts the gestures the host sees.
 */
#include "engine/ParameterTable.h"
#include "stage/Palette.h"
#include "stage/Stage3D.h"
#include "stage/StageCamera.h"
#include "stage/StageLayers.h"
#include "tests/editor/EditorHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace editor_harness;

constexpr float kStageWidth = 900.0f;
constexpr float kStageHeight = 340.0f;

// A stage on its own, whose picks set the place as the editor's do.
class Stage3DTest : public ::testing::Test
{
protected:
    Stage3DTest()
    {
        stage.setBounds(0, 0, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight));
        // Records the request and then carries it out, so the next mouse event meets a parameter
        // that already holds the new place.
        stage.onPick = [this](int place) {
            picks.push_back(place);
            setPlace(place);
        };
    }

    void setPlace(int place)
    {
        // setValueNotifyingHost takes a value from 0 to 1, so the place number is converted first.
        auto& parameter = *processor.apvts.getParameter(ParamId::place);
        parameter.setValueNotifyingHost(parameter.convertTo0to1(static_cast<float>(place)));
    }

    void wheel(float deltaX, float deltaY)
    {
        // Value initialisation clears the other wheel fields, so only the two deltas can influence
        // the result.
        juce::MouseWheelDetails details {};
        details.deltaX = deltaX;
        details.deltaY = deltaY;
        stage.mouseWheelMove(clickAt(stage, 10.0f, 10.0f), details);
    }

    // Members are destroyed in reverse order: the stage goes before the processor it was built on,
    // and the JUCE initialiser outlives both.
    juce::ScopedJuceInitialiser_GUI gui;
    OrbelaProcessor processor;
    Stage3D stage { processor };
    std::vector<int> picks;
};

TEST(Stage3DCameraTest, ProjectsTheOriginToTheCentreAndUnitPointsByTheFocalLength)
{
    // At rest: no sway (clock 0), pointer centred, no swing, no punch.
    const StageCamera camera(0.0f, 0.3f, 0.0f, kStageWidth, kStageHeight);
    struct Case
    {
        Vec3 point;
        float x, y;
    };
    // The expected numbers fit a focal length of 1.5 stage heights and a viewing distance of 4.6
    // at pitch 0.3. The point x = 1 gives 1.5 / 4.6 = 0.3261; y = 1 leans towards the viewer and
    // gives 1.5 * cos(0.3) / (4.6 - sin(0.3)) = 0.3329. Changing the pitch, distance or focal
    // length means working these out again.
    const Case cases[] {
        { { 0.0f, 0.0f, 0.0f }, 0.5f * kStageWidth, 0.5f * kStageHeight },
        { { 0.0f, 1.0f, 0.0f }, 0.5f * kStageWidth, (0.5f - 0.3329f) * kStageHeight },
        { { 1.0f, 0.0f, 0.0f }, 0.5f * kStageWidth + 0.3261f * kStageHeight, 0.5f * kStageHeight },
        // The floor in front of the origin comes down and out of the screen's middle.
        { { 0.0f, -0.95f, 1.0f }, 0.5f * kStageWidth, 0.5f * kStageHeight + 0.4597f * kStageHeight },
    };
    for (const auto& c : cases)
    {
        const auto p = camera.project(c.point);
        // Four decimals times 340 units leave an error of up to 0.017, well within the tolerance.
        EXPECT_NEAR(p.x, c.x, 0.05f) << c.point.x << " " << c.point.y << " " << c.point.z;
        EXPECT_NEAR(p.y, c.y, 0.05f) << c.point.x << " " << c.point.y << " " << c.point.z;
    }
    // A larger depth value means closer to the viewer, and positive z points towards the viewer.
    EXPECT_GT(camera.project({ 0.0f, 0.0f, 0.5f }).depth, camera.project({ 0.0f, 0.0f, -0.5f }).depth) << "nearer is deeper";
}

TEST(Stage3DCameraTest, PunchPullsTheSceneCloserAndYawTurnsIt)
{
    const StageCamera still(0.0f, 0.3f, 0.0f, kStageWidth, kStageHeight);
    const StageCamera punched(0.0f, 0.3f, 0.5f, kStageWidth, kStageHeight);
    const StageCamera turned(0.5f, 0.3f, 0.0f, kStageWidth, kStageHeight);
    const Vec3 right { 1.0f, 0.0f, 0.0f };
    // Punch scales distances from the stage's centre at x = 450, so the centre has to be
    // subtracted first. A punch of 0.5 moves the point from about 110.9 to 166.3 units right of
    // it.
    EXPECT_NEAR(punched.project(right).x - 450.0f, 1.5f * (still.project(right).x - 450.0f), 0.01f);
    // A positive yaw carries the front of the scene to the right of the screen.
    EXPECT_GT(turned.project({ 0.0f, 0.0f, 1.0f }).x, 450.0f);
}

// The places stand on a circle of radius 3 whose centre lies 3 behind the origin, 0.78 radians
// apart. Offset 1 therefore lands at x = 2.11, z = -0.87.
TEST(Stage3DCarouselTest, FrontPlaceStandsAtTheOriginAndNeighboursShrinkAlongTheCircle)
{
    const CarouselPlacement front(0.0f);
    const auto p = front.place({ 0.3f, 0.2f, -0.1f });
    EXPECT_FLOAT_EQ(p.x, 0.3f);
    EXPECT_FLOAT_EQ(p.y, 0.2f);
    EXPECT_FLOAT_EQ(p.z, -0.1f);

    // Offset 3 has the same scale as offset 1: the shrinking stops one place away from the front.
    for (const float offset : { -1.0f, 1.0f, 3.0f })
    {
        const CarouselPlacement beside(offset);
        EXPECT_FLOAT_EQ(beside.scale, 0.42f);
        EXPECT_NEAR(beside.place({}).x, 3.0f * std::sin(0.78f * offset), 1.0e-5f);
        EXPECT_NEAR(beside.place({}).z, 3.0f * (std::cos(0.78f * offset) - 1.0f), 1.0e-5f);
        // The circle shifts x and z only, so the height shows the bare scale.
        EXPECT_NEAR(beside.place({ 0.0f, 1.0f, 0.0f }).y, 0.42f, 1.0e-6f);
    }
    // Half way between front and neighbour the scale is half way too: 1 - 0.5 * 0.58 = 0.71.
    EXPECT_FLOAT_EQ(CarouselPlacement(0.5f).scale, 0.71f);
}

TEST_F(Stage3DTest, DragsTurnTheCarouselByAPlacePer260UnitsAndReleaseSnaps)
{
    struct Case
    {
        const char* name;
        int place;
        float target;
        float dragX;
        // Picks are wrapped into the table, while the snapped target below is not: from 99 the
        // pick is 0 but the target is 100, so the carousel goes on turning in the same direction.
        std::vector<int> picks;
        float snapped;
    };
    // The movement is first rounded to whole units, then divided by 260 and subtracted from the
    // starting target, and the result is rounded to the nearest place. 130 right gives 5 - 0.5 =
    // 4.5, which rounds back up to 5; 131 gives 4.496 and so 4. 650 right from 0 gives -2.5, which
    // rounds to -3, place 97.
    const Case cases[] {
        { "260 left asks for the next place", 5, 5.0f, -260.0f, { 6 }, 6.0f },
        { "130 right is half a place: nothing", 5, 5.0f, 130.0f, {}, 5.0f },
        { "130.4 right rounds to 130 units: nothing", 5, 5.0f, 130.4f, {}, 5.0f },
        { "131 right asks for the previous place once", 5, 5.0f, 131.0f, { 4 }, 4.0f },
        { "130.5 right rounds to 131 units", 5, 5.0f, 130.5f, { 4 }, 4.0f },
        { "from 99 to the left wraps to 0", 99, 99.0f, -260.0f, { 0 }, 100.0f },
        { "-2.5 rounds away from zero to 97", 0, 0.0f, 650.0f, { 97 }, -3.0f },
        { "a click changes nothing", 5, 5.0f, 0.0f, {}, 5.0f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        setPlace(c.place);
        // No step runs in this test, so the target would not follow the place by itself and is set
        // by hand.
        stage.animation.carouselTarget = c.target;
        picks.clear();

        const bool moves = std::abs(c.dragX) > 0.0f;
        stage.mouseDown(mouseEvent(stage, { { 400.0f, 100.0f }, { 400.0f, 100.0f } }));
        EXPECT_TRUE(stage.animation.dragging);
        // A click sends no drag event, only press and release. The vertical movement of 30 in the
        // other cases must have no effect.
        if (moves)
            stage.mouseDrag(mouseEvent(stage, { { 400.0f, 100.0f }, { 400.0f + c.dragX, 130.0f }, {}, 1, true }));
        // Copied before the release, so that a pick made only on release cannot pass as one made
        // during the drag.
        const auto picksWhileDragging = picks;
        stage.mouseUp(mouseEvent(stage, { { 400.0f, 100.0f }, { 400.0f + c.dragX, 130.0f }, {}, 1, moves }));

        EXPECT_EQ(picksWhileDragging, c.picks);
        EXPECT_EQ(picks, c.picks) << "release asks nothing more";
        EXPECT_FALSE(stage.animation.dragging);
        EXPECT_FLOAT_EQ(stage.animation.carouselTarget, c.snapped);
    }
}

TEST_F(Stage3DTest, DragFollowsTheCarouselTargetFromWhereTheDragBegan)
{
    setPlace(5);
    stage.animation.carouselTarget = 5.3f; // still gliding from an earlier turn
    // The first 100 units left already give 5.3 + 0.385 = 5.685, which rounds to 6. The second
    // movement stays nearest to the same place, so it is not asked for again.
    drag(stage, { 400.0f, 100.0f }, { { -100.0f, 0.0f }, { -200.0f, 0.0f } });
    EXPECT_FLOAT_EQ(stage.dragStartTarget, 5.3f);
    EXPECT_EQ(picks, std::vector<int> { 6 });
    EXPECT_FLOAT_EQ(stage.animation.carouselTarget, 6.0f);
}

TEST_F(Stage3DTest, WheelStepsAtMostOnePlacePerEventOnceItPassesAThreshold)
{
    struct Event
    {
        float deltaX, deltaY;
        int pick; // -1: none
    };
    struct Case
    {
        const char* name;
        int place;
        std::vector<Event> events;
    };
    // Positive deltaY steps back, but positive deltaX steps forward, and in the swipe cases the
    // larger of the two deltas decides. Small turns add up: 0.06 + 0.06 = 0.12 stays below the
    // threshold of 0.15, and the third turn reaches 0.18 and steps.
    const Case cases[] {
        { "three small turns up step back on the third", 5, { { 0.0f, 0.06f, -1 }, { 0.0f, 0.06f, -1 }, { 0.0f, 0.06f, 4 } } },
        { "a big turn down steps forward once", 5, { { 0.0f, -1.0f, 6 } } },
        { "a big turn up steps back once", 5, { { 0.0f, 5.0f, 4 } } },
        { "a swipe to the right goes forward", 5, { { 0.5f, 0.1f, 6 } } },
        { "a swipe to the left goes back", 5, { { -0.5f, 0.1f, 4 } } },
        { "back from 0 wraps to 99", 0, { { 0.0f, 1.0f, 99 } } },
        { "forward from 99 wraps to 0", 99, { { 0.0f, -1.0f, 0 } } },
        { "turns that cancel out never step", 5, { { 0.0f, 0.1f, -1 }, { 0.0f, -0.1f, -1 }, { 0.0f, 0.1f, -1 } } },
        { "exactly the threshold does not step", 5, { { 0.0f, 0.15f, -1 } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        setPlace(c.place);
        // The accumulator outlives single events, so a remainder from the case before would shift
        // this one.
        stage.wheelAccumulator = 0.0f;
        for (const auto& event : c.events)
        {
            // Cleared for each event, so the comparison shows which event caused the pick and that
            // it caused just one.
            picks.clear();
            wheel(event.deltaX, event.deltaY);
            EXPECT_EQ(picks, event.pick < 0 ? std::vector<int> {} : std::vector<int> { event.pick });
        }
        // Taking only one threshold off a turn of 5.0 would leave 4.85, and later events would go
        // on stepping from that remainder.
        EXPECT_LE(std::abs(stage.wheelAccumulator), 0.15f);
    }
}

TEST(Stage3DLayersTest, GhostsFadeWithTheirWeightAndVanishBelowOnePercent)
{
    struct Case
    {
        float weight;
        int alpha; // -1: not drawn
    };
    // Alpha is 82 times the weight, rounded: 0.5 gives 41 and 0.01 gives 0.82, so 1. The weight
    // 0.01 itself is still drawn.
    for (const auto& c : { Case { 0.0f, -1 }, Case { 0.009f, -1 }, Case { 0.01f, 1 }, Case { 0.5f, 41 }, Case { 1.0f, 82 } })
    {
        const auto colour = ghostColour(c.weight);
        ASSERT_EQ(colour.has_value(), c.alpha >= 0) << c.weight;
        if (colour)
        {
            EXPECT_EQ(colour->getAlpha(), c.alpha) << c.weight;
            EXPECT_EQ(colour->withAlpha(1.0f), Palette::textMuted);
        }
    }
}

TEST(Stage3DLayersTest, BeatRingsGrowAndFadeOverTheirLife)
{
    struct Case
    {
        Ring ring;
        RingShape shape;
    };
    // A ring lives 1.1 seconds. Its radii grow linearly, the floor ring from 1.1 to 3.5 and so 2.3
    // at half its life, with a depth radius of 0.75 times that. The alphas fit a strength capped
    // at 1 times the square of the life left: 0.55 * 0.5 * 0.25 = 0.06875 in the last case, while
    // strength 1.4 starts at the plain 0.55.
    const Case cases[] {
        { { 0.0f, 1.4f }, { 1.1f, 0.825f, 0.55f, 0.7f, 0.33f } },
        { { 1.1f, 1.4f }, { 3.5f, 2.625f, 0.0f, 2.6f, 0.0f } },
        { { 0.55f, 0.5f }, { 2.3f, 1.725f, 0.06875f, 1.65f, 0.04125f } },
    };
    for (const auto& c : cases)
    {
        const auto shape = ringShape(c.ring);
        SCOPED_TRACE(testing::Message() << "age " << c.ring.age << " strength " << c.ring.strength);
        EXPECT_NEAR(shape.floorRadius, c.shape.floorRadius, 1.0e-5f);
        EXPECT_NEAR(shape.floorDepthRadius, c.shape.floorDepthRadius, 1.0e-5f);
        EXPECT_NEAR(shape.floorAlpha, c.shape.floorAlpha, 1.0e-5f);
        EXPECT_NEAR(shape.uprightRadius, c.shape.uprightRadius, 1.0e-5f);
        EXPECT_NEAR(shape.uprightAlpha, c.shape.uprightAlpha, 1.0e-5f);
    }
}

TEST(Stage3DLayersTest, SparklesNeedTrebleAndTopOutAtTwelvePercent)
{
    struct Case
    {
        float highSmooth, chance;
    };
    // The chance fits 0.1 * (highSmooth - 0.25), held between 0 and 0.12: 0.85 gives 0.06, and
    // 1.45 is just where the upper limit is reached.
    for (const auto& c : { Case { 0.0f, 0.0f }, Case { 0.25f, 0.0f }, Case { 0.85f, 0.06f }, Case { 1.45f, 0.12f },
                           Case { 1.5f, 0.12f } })
        EXPECT_NEAR(sparkleChance(c.highSmooth), c.chance, 1.0e-6f) << c.highSmooth;
}

TEST(Stage3DLayersTest, DotsGrowWithSpeedAndInFrontUpToTheirLargestSide)
{
    struct Case
    {
        float speed;
        bool inFront;
        float side;
    };
    // The side fits 1 + 0.5 * speed, plus 0.3 in front, with a limit of 2.8. Speed 3 in front
    // gives 1 + 1.5 + 0.3, exactly the limit; speed 50 would give 26 without it.
    for (const auto& c : { Case { 0.0f, false, 1.0f }, Case { 0.0f, true, 1.3f }, Case { 1.0f, false, 1.5f },
                           Case { 3.0f, true, 2.8f }, Case { 50.0f, false, 2.8f } })
        EXPECT_FLOAT_EQ(dotSide(c.speed, c.inFront), c.side) << c.speed << (c.inFront ? " in front" : " behind");
}

TEST_F(Stage3DTest, LinksShowOnlyWithinOneModelAndWhileBothEndsAreNearTheirPlaces)
{
    auto& a = stage.animation;
    const int place = a.currentPlace;
    auto& placeModel = a.placeModels[static_cast<size_t>(place)];
    // Both models get the same two points and the same link, so a hidden link in the mixed cases
    // can only come from the particles belonging to different models.
    placeModel.points[0] = { 0.0f, 0.0f, 0.0f };
    placeModel.points[1] = { 0.1f, 0.0f, 0.0f };
    placeModel.links[0] = 1;
    a.studioModel.points[0] = { 0.0f, 0.0f, 0.0f };
    a.studioModel.points[1] = { 0.1f, 0.0f, 0.0f };
    a.studioModel.links[0] = 1;

    struct Case
    {
        const char* name;
        float amount, threshold0, threshold1;
        float secondX; // where particle 1 is; particle 0 sits at the origin
        float modelScale;
        int link;
    };
    // A particle forms the place when the amount is above its threshold, and the studio otherwise.
    // At 0.5, thresholds 0.1 and 0.9 split the pair. In the shrunk case the link's own length is
    // 0.1 * 0.42 = 0.042, so a distance of 0.1 is already too far.
    const Case cases[] {
        { "both form the place, in place", 0.9f, 0.1f, 0.2f, 0.1f, 1.0f, 1 },
        { "both form the studio, in place", 0.0f, 0.1f, 0.2f, 0.1f, 1.0f, 1 },
        { "one forms the place, the other the studio", 0.5f, 0.1f, 0.9f, 0.1f, 1.0f, -1 },
        { "one forms the studio, the other the place", 0.5f, 0.9f, 0.1f, 0.1f, 1.0f, -1 },
        { "flying apart after a kick", 0.9f, 0.1f, 0.2f, 0.5f, 1.0f, -1 },
        { "stretched but within half a length more", 0.9f, 0.1f, 0.2f, 0.16f, 1.0f, 1 },
        { "a shrunk model allows less stretch", 0.9f, 0.1f, 0.2f, 0.1f, 0.42f, -1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set directly, because without a step the shown amount would not move to a new value.
        a.shownAmount = c.amount;
        a.thresholds[0] = c.threshold0;
        a.thresholds[1] = c.threshold1;
        a.positions[0] = {};
        a.positions[1] = { c.secondX, 0.0f, 0.0f };
        EXPECT_EQ(shownLink(a, 0, c.modelScale), c.link);
    }
    placeModel.links[0] = -1;
    a.shownAmount = 0.9f;
    EXPECT_EQ(shownLink(a, 0, 1.0f), -1) << "a point without a link";
}

// Every shown link is drawn once the links are strung into polylines: an open chain, and a closed
// loop that has no first particle.
TEST_F(Stage3DTest, DrawsEveryLinkOfChainsAndClosedLoops)
{
    auto& a = stage.animation;
    auto& model = a.placeModels[static_cast<size_t>(a.currentPlace)];
    const std::vector<Vec3> points { { -0.5f, 0.0f, 0.5f },  { 0.5f, 0.0f, 0.5f },  { 0.5f, 0.5f, 0.5f },
                                     { -0.5f, 0.5f, 0.5f },  { -0.5f, -0.5f, 0.5f }, { 0.0f, -0.5f, 0.5f },
                                     { 0.5f, -0.5f, 0.5f } };
    // Entry j names the particle that j links to: 0-1-2-3-0 is the closed loop and 4-5-6 the open
    // chain, with -1 ending it.
    const std::vector<int> links { 1, 2, 3, 0, 5, 6, -1 };
    for (size_t j = 0; j < static_cast<size_t>(kParticleCount); ++j)
    {
        // The other particles share one point behind the shapes and have no links, so they add no
        // lines to the picture.
        model.points[j] = j < points.size() ? points[j] : Vec3 { 0.0f, 0.25f, -1.0f };
        model.links[j] = j < links.size() ? links[j] : -1;
        // With the particles exactly on their model points, no link is stretched and hidden.
        a.positions[j] = model.points[j];
        a.velocities[j] = {};
    }
    // A full amount is above the particles' thresholds, so the whole cloud forms the place.
    a.shownAmount = 1.0f;
    // With no carousel offset the model stands at the origin at full size, which lets the points
    // be projected below without any placement.
    a.carouselPosition = static_cast<float>(a.currentPlace);

    juce::Image image(juce::Image::ARGB, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight), true);
    {
        juce::Graphics g(image);
        stage.paint(g);
    }
    // Built from the same animation state that was painted, so the projected points fall on the
    // drawn lines.
    const StageCamera camera(cameraYawOf(a), cameraPitchOf(a), a.punch, kStageWidth, kStageHeight);
    for (size_t j = 0; j < links.size(); ++j)
    {
        if (links[j] < 0)
            continue;
        const auto from = camera.project(points[j]);
        const auto to = camera.project(points[static_cast<size_t>(links[j])]);
        // A thin line may straddle two rows of pixels: the brightest pixel around its middle.
        const int x = juce::roundToInt(0.5f * (from.x + to.x));
        const int y = juce::roundToInt(0.5f * (from.y + to.y));
        int alpha = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                alpha = std::max(alpha, static_cast<int>(image.getPixelAt(x + dx, y + dy).getAlpha()));
        EXPECT_GT(alpha, 80) << "link from " << j; // the faint glow alone stays near 10
    }
}

// The stage paints the cloud over whatever lies behind it: lit in the middle, untouched in the corners.
TEST_F(Stage3DTest, PaintsTheCloudInTheMiddleAndNoBackground)
{
    setPlace(0);
    // The new place and the settling of the cloud take effect in step, so some frames must run
    // before painting.
    for (int frame = 0; frame < 10; ++frame)
        stage.step(1.0f / 60.0f);
    juce::Image image(juce::Image::ARGB, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight), true);
    {
        juce::Graphics g(image);
        stage.paint(g);
    }
    int lit = 0;
    for (int y = 100; y < 240; ++y)
        for (int x = 300; x < 600; ++x)
            lit += image.getPixelAt(x, y).getAlpha() > 100 ? 1 : 0;
    // The area holds 300 * 140 = 42000 pixels; 200 lit ones show that a cloud is there without
    // pinning its exact look.
    EXPECT_GT(lit, 200) << "the place stands in the stage's middle";
    for (const auto corner : { juce::Point<int>(0, 0), { 899, 0 }, { 0, 339 }, { 899, 339 } })
        EXPECT_EQ(image.getPixelAt(corner.x, corner.y).getAlpha(), 0) << corner.toString();
    EXPECT_FLOAT_EQ(stage.cameraPitch, 0.3f + 0.1f * stage.animation.pointerY);
}

TEST(Stage3DEditorTest, DraggingTheStageSetsThePlaceAsOneHostGesture)
{
    EditorFixture fixture;
    fixture.hostSets(ParamId::place, 5.0f);
    fixture.ui.onFrame(1.0); // the carousel turns to place 5
    fixture.ui.stage.animation.carouselTarget = 5.0f;
    // 300 units left give 5 + 300 / 260 = 6.15, which snaps to 6.
    drag(fixture.ui.stage, { 450.0f, 170.0f }, { { -300.0f, 0.0f } });
    EXPECT_FLOAT_EQ(fixture.raw(ParamId::place), 6.0f);
    // The whole drag must sit inside one begin and end pair, since hosts record a parameter change
    // by its gesture.
    EXPECT_EQ(fixture.host.count("begin"), 1);
    EXPECT_TRUE(fixture.host.gesturesPairUp());
}
} // namespace
