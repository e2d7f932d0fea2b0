/*
 * Tests how the stage's state moves from frame to frame, with sound arriving through the
 * processor's scope ring. A test opens a stage on chosen parameters, publishes samples and calls
 * step; play repeats that pair at 60 frames per second. The results are read straight from the
 * animation's fields: particle positions, carousel, ghost weights, beats, rings and envelopes.
 * Many expected values are closed formulas for one frame, so the order of parameter change,
 * publish and step matters.
 */
#include "stage/StageAnimation.h"

#include "engine/ParameterTable.h"
#include "processor/EditorFeed.h"
#include "processor/OrbelaProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int kSamplesPerFrame = 800; // 60 frames per second
constexpr float kFrame = 1.0f / 60.0f;

// The stage of an open editor, fed through the processor's scope ring exactly as the audio thread
// feeds it.
class StageAnimationTest : public ::testing::Test
{
protected:
    void setReal(const char* id, float real)
    {
        auto& parameter = *processor.apvts.getParameter(id);
        parameter.setValueNotifyingHost(parameter.convertTo0to1(real));
    }

    // The parameters are set first because the constructor reads its starting place and amount
    // from them. Opening again destroys the previous stage, so a reference from an earlier call
    // must not be used afterwards. The sample count restarts, but the ring's write position does
    // not.
    StageAnimation& open(float place, float amount)
    {
        setReal(ParamId::place, place);
        setReal(ParamId::amount, amount);
        stage = std::make_unique<StageAnimation>(processor);
        samplesWritten = 0;
        return *stage;
    }

    // The signal receives a running sample number, so a wave continues without a jump from one
    // block to the next.
    void publish(const std::function<float(long)>& signal, int count)
    {
        juce::AudioBuffer<float> block(1, count);
        for (int i = 0; i < count; ++i)
            block.setSample(0, i, signal(samplesWritten++));
        publishToEditor(block, 1, processor.scopeRing, processor.scopeWritePos, processor.peakLevel);
    }

    // Runs the stage at 60 frames per second for the given time, calling after(frame) after each.
    void play(const std::function<float(long)>& signal, float seconds, const std::function<void()>& after = {})
    {
        // Rounded so that a product just below a whole number does not lose a frame; 6 seconds are
        // 360 frames.
        const int frames = int(std::lround(seconds * 60.0f));
        for (int f = 0; f < frames; ++f)
        {
            // Published before the step, so each step finds the 800 samples of its own frame.
            publish(signal, kSamplesPerFrame);
            stage->step(kFrame);
            if (after)
                after();
        }
    }

    bool samePositions(const StageAnimation& a, const StageAnimation& b)
    {
        return std::memcmp(a.positions.data(), b.positions.data(), a.positions.size() * sizeof(Vec3)) == 0;
    }

    juce::ScopedJuceInitialiser_GUI gui;
    OrbelaProcessor processor;
    // Declared after the processor it is built on, so it is destroyed first.
    std::unique_ptr<StageAnimation> stage;
    long samplesWritten = 0;
};

float silence(long)
{
    return 0.0f;
}

// A kick drum: a 55 Hz sine burst that dies away within about 100 ms, every period seconds,
// starting a quarter of a second in.
std::function<float(long)> kicks(double period)
{
    return [period](long n)
    {
        // The silent quarter second lets the stage take its first frames before any kick arrives.
        const double t = double(n) / kSampleRate - 0.25;
        if (t < 0.0)
            return 0.0f;
        const double since = std::fmod(t, period);
        // After 100 ms the factor exp(-0.1 / 0.03) is about 0.036, leaving a peak below 0.03 of
        // the original 0.8.
        return float(0.8 * std::sin(juce::MathConstants<double>::twoPi * 55.0 * since) * std::exp(-since / 0.03));
    };
}

TEST(StageWrap, TakesTheShortWayRound)
{
    // Distances from -50 to 50 are kept, both ends included, and each end keeps its sign. Larger
    // ones lose whole turns of 100: 51 becomes -49 and 250.5 becomes -49.5.
    const struct
    {
        float x;
        float wrapped;
    } cases[] = { { 99.0f, -1.0f }, { -99.0f, 1.0f }, { 50.0f, 50.0f },  { -50.0f, -50.0f }, { 51.0f, -49.0f },
                  { -51.0f, 49.0f }, { 150.0f, 50.0f }, { 250.5f, -49.5f }, { 0.25f, 0.25f },  { -200.0f, 0.0f } };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(wrapPlaces(c.x), c.wrapped) << c.x;
}

TEST_F(StageAnimationTest, OpensOnTheCurrentPlaceWithEveryParticleOnItsModel)
{
    const auto& s = open(41.4f, 60.0f);
    EXPECT_EQ(s.currentPlace, 41);
    EXPECT_EQ(s.carouselPosition, 41.0f);
    EXPECT_EQ(s.carouselTarget, 41.0f);
    EXPECT_FLOAT_EQ(s.shownAmount, 0.6f);
    // A read index of -1 marks that no frame has looked at the ring yet.
    EXPECT_EQ(s.analysisReadIndex, -1);
    EXPECT_TRUE(s.rings.empty());
    // Room for six rings up front means that adding rings up to the limit needs no new allocation.
    EXPECT_GE(s.rings.capacity(), 6u);

    const Vec3 atRest {};
    int onPlace = 0;
    for (size_t j = 0; j < 1500; ++j)
    {
        // Keeping thresholds away from 0 and 1 makes the ends complete: at amount 0 no particle
        // forms the place, at 1 all of them do.
        ASSERT_GE(s.thresholds[j], 0.03f);
        ASSERT_LE(s.thresholds[j], 0.97f);
        ASSERT_GE(s.stiffness[j], 28.0f);
        ASSERT_LE(s.stiffness[j], 68.0f);
        for (const float k : { s.kickDirections[j].x, s.kickDirections[j].y, s.kickDirections[j].z })
            ASSERT_TRUE(k >= -1.0f && k <= 1.0f);
        const bool place = s.shownAmount > s.thresholds[j];
        onPlace += place;
        const auto& expected = place ? s.placeModels[41].points[j] : s.studioModel.points[j];
        ASSERT_EQ(std::memcmp(&s.positions[j], &expected, sizeof(Vec3)), 0) << j;
        ASSERT_EQ(std::memcmp(&s.velocities[j], &atRest, sizeof(Vec3)), 0) << j;
    }
    // The thresholds spread evenly, so about 60 % of the cloud forms the place.
    EXPECT_NEAR(onPlace, 0.6 * 1500, 60);

    // A second opening draws the same particles.
    const StageAnimation again(processor);
    // The random values must come out the same on each opening, which the slow-frame test also
    // relies on when it compares two stages.
    EXPECT_EQ(again.thresholds, s.thresholds);
    EXPECT_EQ(again.stiffness, s.stiffness);
    EXPECT_TRUE(samePositions(again, s));
}

TEST_F(StageAnimationTest, OpeningRoundsAndLimitsThePlace)
{
    const struct
    {
        float raw;
        int place;
    } cases[] = { { 0.0f, 0 }, { 7.5f, 8 }, { 7.49f, 7 }, { 99.0f, 99 } };
    for (const auto& c : cases)
        EXPECT_EQ(open(c.raw, 100.0f).currentPlace, c.place) << c.raw;
}

TEST_F(StageAnimationTest, AmountMorphsEveryParticleBetweenStudioAndPlace)
{
    auto& s = open(23.0f, 0.0f);
    const struct
    {
        float amount;
        const ParticleModel& model;
    } cases[] = { { 100.0f, s.placeModels[23] }, { 0.0f, s.studioModel }, { 100.0f, s.placeModels[23] } };
    // Going to the place, back to the studio and to the place again shows that nothing is left
    // behind by a morph. Four seconds are enough for the springs to settle within the tolerance.
    for (const auto& c : cases)
    {
        setReal(ParamId::amount, c.amount);
        play(silence, 4.0f);
        EXPECT_NEAR(s.shownAmount, c.amount * 0.01f, 1e-6f);
        for (size_t j = 0; j < 1500; ++j)
        {
            ASSERT_NEAR(s.positions[j].x, c.model.points[j].x, 1e-4f) << c.amount << " " << j;
            ASSERT_NEAR(s.positions[j].y, c.model.points[j].y, 1e-4f) << c.amount << " " << j;
            ASSERT_NEAR(s.positions[j].z, c.model.points[j].z, 1e-4f) << c.amount << " " << j;
        }
    }
}

TEST_F(StageAnimationTest, PlaceChangeTurnsTheCarouselTheShortWayAndKicksThePlaceParticles)
{
    const struct
    {
        float from;
        float to;
        float target;
        float wobbleVelocity;
    } cases[] = { { 0.0f, 99.0f, -1.0f, -2.6f }, { 99.0f, 0.0f, 100.0f, 2.6f }, { 10.0f, 12.0f, 12.0f, 2.6f },
                  { 10.0f, 60.0f, 60.0f, 2.6f }, { 10.0f, 61.0f, -39.0f, -2.6f } };
    for (const auto& c : cases)
    {
        auto& s = open(c.from, 50.0f);
        setReal(ParamId::place, c.to);
        s.step(0.0f); // a frame of no time shows the change itself, before any spring moves
        EXPECT_EQ(s.currentPlace, int(c.to));
        EXPECT_FLOAT_EQ(s.carouselTarget, c.target) << c.from << " -> " << c.to;
        EXPECT_FLOAT_EQ(s.wobbleVelocity, c.wobbleVelocity) << c.from << " -> " << c.to;
        EXPECT_FLOAT_EQ(s.punch, 0.12f);
        for (size_t j = 0; j < 1500; ++j)
        {
            // Only particles that form the place are pushed; those on the studio stay exactly at
            // rest.
            const float expected = s.shownAmount > s.thresholds[j] ? 2.2f * s.kickDirections[j].x : 0.0f;
            ASSERT_EQ(s.velocities[j].x, expected) << j;
        }
    }
}

TEST_F(StageAnimationTest, PlaceChangeWhileDraggingLeavesTheTargetToTheDrag)
{
    auto& s = open(5.0f, 100.0f);
    s.dragging = true;
    s.carouselTarget = 5.8f;
    setReal(ParamId::place, 6.0f);
    s.step(kFrame);
    EXPECT_EQ(s.currentPlace, 6);
    // If the step moved the target to 6, the carousel would pull away from the pointer in the
    // middle of a drag.
    EXPECT_EQ(s.carouselTarget, 5.8f);
    EXPECT_GT(s.wobbleVelocity, 0.0f); // the swing still follows the way to the new place

    // The carousel follows a drag at the fast rate.
    const float before = s.carouselPosition;
    s.step(kFrame);
    // One frame covers the share 1 - exp(-18 / 60), about 26 %, of the way that was left.
    EXPECT_NEAR(s.carouselPosition - before, (5.8f - before) * (1.0f - std::exp(-18.0f * kFrame)), 1e-5f);
}

// Neighbours within 0.6 places show fully, beyond 1.9 not at all; the current place never does.
TEST_F(StageAnimationTest, GhostsShowTheNeighboursOfTheCarouselPosition)
{
    auto& s = open(0.0f, 100.0f);
    setReal(ParamId::place, 1.0f);
    s.step(kFrame);
    // Fading in is slow (rate 2.5) and the carousel has hardly left place 0, which is a ghost now.
    EXPECT_GT(s.ghostWeight[0], 0.0f);
    // From zero, one frame at rate 2.5 can reach at most 1 - exp(-2.5 / 60), about 0.041.
    EXPECT_LT(s.ghostWeight[0], 1.0f - std::exp(-2.5f * kFrame) + 1e-6f);

    play(silence, 6.0f);
    // At distance 1 the weight is 1 - 0.4 / 1.3, about 0.692.
    const float neighbour = 1.0f - (1.0f - 0.6f) / 1.3f;
    const struct
    {
        size_t place;
        float weight;
    } cases[] = { { 0, neighbour }, { 1, 0.0f }, { 2, neighbour }, { 3, 0.0f }, { 99, 0.0f }, { 50, 0.0f } };
    for (const auto& c : cases)
        EXPECT_NEAR(s.ghostWeight[c.place], c.weight, 1e-5f) << c.place;

    // Fading out is fast (rate 9): the place the carousel turns to leaves the ghosts at once.
    setReal(ParamId::place, 2.0f);
    s.step(kFrame);
    // One frame at rate 9 leaves exp(-0.15), about 86 %, so the weight drops from 0.692 to about
    // 0.596.
    EXPECT_NEAR(s.ghostWeight[2], neighbour * std::exp(-9.0f * kFrame), 1e-5f);
}

// The fifth category's places rise three times as high with the same bass.
TEST_F(StageAnimationTest, BassLiftsTheFifthCategoryThreeTimesAsHigh)
{
    // 0.006 radians per sample at 48000 samples per second is a tone of about 46 Hz.
    const auto bass = [](long n) { return float(0.5 * std::sin(double(n) * 0.006)); };
    float lifts[2] {};
    const float places[] = { 12.0f, 42.0f };
    for (int i = 0; i < 2; ++i)
    {
        auto& s = open(places[i], 100.0f);
        play(bass, 2.0f);
        // Without audible bass both lifts would be too small for their ratio to mean anything.
        EXPECT_GT(s.lowSmooth, 0.5f);
        lifts[i] = s.lift;
    }
    EXPECT_NEAR(lifts[1] / lifts[0], 3.0f, 1e-3f);
}

TEST_F(StageAnimationTest, SlowFramesAdvanceTheParticlesByOneThirtiethOfASecond)
{
    for (const float slow : { 0.1f, 0.5f })
    {
        auto& reference = open(3.0f, 100.0f);
        // Both stages must exist before the place changes, so that each sees the change in its
        // first step and gets the same push.
        StageAnimation delayed(processor);
        setReal(ParamId::place, 4.0f); // a kick, so the particles are moving
        reference.step(1.0f / 30.0f);
        delayed.step(slow);
        EXPECT_TRUE(samePositions(reference, delayed)) << slow;
        // The clock and the carousel use the limited time as well, so a slow frame delays the
        // whole stage evenly.
        EXPECT_EQ(reference.clock, delayed.clock);
        EXPECT_EQ(reference.carouselPosition, delayed.carouselPosition);
    }
}

TEST_F(StageAnimationTest, SteadyKicksGiveOneBeatEachAndAtMostSixRings)
{
    const struct
    {
        double period;
        // With a ring life of 1.1 seconds, a period of 0.5 keeps 3 rings alive and 0.25 keeps 5. A
        // period of 0.16 would reach 7, so there the limit of six takes effect.
        size_t mostRings;
    } cases[] = { { 0.5, 3 }, { 0.25, 5 }, { 0.16, 6 } };
    for (const auto& c : cases)
    {
        auto& s = open(12.0f, 100.0f);
        int beats = 0;
        size_t mostRings = 0;
        float shortestGap = 1e9f, sinceLast = 0.0f;
        play(kicks(c.period), 6.0f, [&]
             {
                 sinceLast += kFrame;
                 // sinceBeat is zero only right after the step in which a beat fired, so it is
                 // checked after each frame.
                 if (s.sinceBeat <= 0.0f)
                 {
                     ++beats;
                     shortestGap = std::min(shortestGap, sinceLast);
                     sinceLast = 0.0f;
                 }
                 mostRings = std::max(mostRings, s.rings.size());
                 // A failed ASSERT leaves only this callback; play goes on with the next frame.
                 ASSERT_LE(s.rings.size(), 6u);
             });
        // Kicks start at 0.25, so a period of 0.5 gives 5.75 / 0.5 = 11.5, rounded up to 12
        // because the first kick counts as well.
        const int kicksPlayed = int(std::ceil((6.0 - 0.25) / c.period));
        EXPECT_EQ(beats, kicksPlayed) << c.period;
        EXPECT_EQ(mostRings, c.mostRings) << c.period;
        // A period of 0.16 is 9.6 frames, so beats seen on whole frames may be 9 frames or 0.15
        // seconds apart.
        EXPECT_GT(shortestGap, 0.14f);
    }
}

TEST_F(StageAnimationTest, SilenceFiresNoBeatAndTheReferencesFallToTheirFloors)
{
    auto& s = open(40.0f, 100.0f);
    play(silence, 3.0f, [&] { ASSERT_GT(s.sinceBeat, 0.0f); });
    EXPECT_EQ(s.lowEnvelope, 0.0f);
    EXPECT_EQ(s.highEnvelope, 0.0f);
    // Compared exactly: the references must stop on their floors, not merely come near them.
    EXPECT_EQ(s.lowReference, 0.03f);
    EXPECT_EQ(s.highReference, 0.01f);
    EXPECT_EQ(s.lowLevel, 0.0f);
    EXPECT_TRUE(s.rings.empty());
    EXPECT_EQ(s.frameCount, 180);
}

TEST_F(StageAnimationTest, TheFirstFrameOnlyRecordsTheRingPosition)
{
    const auto loud = [](long n) { return float(0.9 * std::sin(double(n) * 0.01)); };
    publish(loud, 3000);
    auto& s = open(0.0f, 100.0f);
    // Sound from before the stage opened is skipped; otherwise the old 3000 samples would raise
    // the envelopes at once.
    s.step(kFrame);
    EXPECT_EQ(s.analysisReadIndex, 3000);
    EXPECT_EQ(s.lowEnvelope, 0.0f);
    EXPECT_EQ(s.highEnvelope, 0.0f);

    publish(loud, kSamplesPerFrame);
    s.step(kFrame);
    EXPECT_EQ(s.analysisReadIndex, 3800);
    EXPECT_GT(s.lowEnvelope, 0.0f);
}

// Between two frames the writer may pass the end of the ring, or more than a whole ring may pass;
// only the latest gap modulo the ring's size is read.
TEST_F(StageAnimationTest, TheGapSinceTheLastFrameIsReadModuloTheRing)
{
    // The gap is the difference of the write positions modulo 4096. From 3000, 2000 samples end at
    // 904, and 904 - 3000 wraps to 2000. After 10000 samples only 10000 - 2 * 4096 = 1808 count,
    // and after exactly 4096 the gap is 0.
    const struct
    {
        const char* name;
        int from;
        int loud;
        int quiet;
        bool heard;
    } cases[] = {
        { "2000 loud samples across the end of the ring are read", 3000, 2000, 0, true },
        { "10000 samples ending in 2000 quiet ones: the 1808 read are quiet", 0, 8000, 2000, false },
        { "a whole ring of loud samples reads as no samples", 100, 4096, 0, false },
        { "10000 loud samples: the last 1808 are read", 0, 10000, 0, true },
    };
    for (const auto& c : cases)
    {
        // Placed by hand so that a case can start near the end of the ring; the first step then
        // records this position.
        processor.scopeWritePos.store(c.from);
        auto& s = open(0.0f, 100.0f);
        s.step(kFrame);
        publish([](long n) { return float(0.9 * std::sin(double(n) * 0.01)); }, c.loud);
        if (c.quiet > 0)
            publish(silence, c.quiet);
        s.step(kFrame);
        EXPECT_EQ(s.analysisReadIndex, (c.from + c.loud + c.quiet) % kScopeSize) << c.name;
        EXPECT_EQ(s.lowEnvelope > 0.0f, c.heard) << c.name;
        // The filter states carry over from frame to frame, so a single NaN would stay in them.
        EXPECT_TRUE(std::isfinite(s.lowPole2) && std::isfinite(s.highPole)) << c.name;
    }
}
} // namespace
