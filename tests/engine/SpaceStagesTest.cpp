/*
 * Tests the chain of spatial stages, from width and muffling through reflections, reverbs and echo
 * to air absorption, by switching stages on in an otherwise neutral profile. A profile goes in
 * through update(), process() then returns the stereo accumulator sample by sample, and the tests
 * compare arrival times, levels or tone gains with values worked out by hand. Some also read lags,
 * line lengths and active flags straight from the object. Because the neutral profile passes the
 * input through unchanged, whatever else appears in the output belongs to the stage under test.
 */
#include "catalogue/PlaceTable.h"
#include "engine/Lcg.h"
#include "engine/PlaceResolution.h"
#include "engine/SpaceStages.h"
#include "tests/engine/ToneGain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
constexpr double fs = 48000.0;

// Gives stages with empty history that are ready for process(). Tests that change the profile
// midway call update() alone on the result, because another reset() would wipe the lines whose
// survival they examine.
SpaceStages preparedSpace(const PlaceProfile& profile, double rate = fs)
{
    SpaceStages space;
    space.prepare(rate);
    space.reset();
    space.update(profile, rate);
    return space;
}

// The accumulator for an impulse of 1 into the given channels at sample 0, then silence.
std::vector<StereoSample> impulseResponse(SpaceStages& space, int length, float left = 1.0f, float right = 1.0f)
{
    std::vector<StereoSample> out;
    out.reserve(static_cast<std::size_t>(length));
    for (int n = 0; n < length; ++n)
        out.push_back(n == 0 ? space.process(left, right) : space.process(0.0f, 0.0f));
    return out;
}

// Sample 0 is skipped because it carries the direct sound. The member pointer picks the side to
// search, and -1 means that nothing followed.
int firstNonZeroAfterStart(const std::vector<StereoSample>& out, float StereoSample::*channel)
{
    for (std::size_t n = 1; n < out.size(); ++n)
        if (out[n].*channel < 0.0f || out[n].*channel > 0.0f)
            return static_cast<int>(n);
    return -1;
}

// Gain in dB of the mid signal: the same sine into both channels, the left accumulator out.
double midGainDb(SpaceStages& space, double hz)
{
    return toneGainDb([&](float x) { return static_cast<double>(space.process(x, x).left); }, hz, fs);
}

// Magnitude of the one-pole low-pass s += (x - s) c at hz.
double onePoleGain(double cutoffHz, double hz)
{
    // The transfer function is c / (1 - (1 - c) z^-1), and hypot takes the real and imaginary
    // parts of its denominator on the unit circle. At 0 Hz this is c / c = 1, so the filter leaves
    // the lows alone.
    const double c = OnePole::frequencyCoefficient(static_cast<float>(cutoffHz), fs);
    const double w = 2.0 * 3.14159265358979323846 * hz / fs;
    return c / std::hypot(1.0 - (1.0 - c) * std::cos(w), (1.0 - c) * std::sin(w));
}

TEST(WidthStage, ScalesTheSideSignalAndLeavesAMonoInputAlone)
{
    struct Case
    {
        float width;
        float left, right;
        float expectedLeft, expectedRight;
    };
    // Width scales half the difference and leaves the average as it is. For 0.8 and 0.2 the
    // average is 0.5 and half the difference 0.3, so width 2 gives 0.5 + 0.6 = 1.1 and 0.5 - 0.6 =
    // -0.1.
    const Case cases[] = {
        { 0.0f, 0.8f, 0.2f, 0.5f, 0.5f },
        { 1.0f, 0.8f, 0.2f, 0.8f, 0.2f },
        { 2.0f, 0.8f, 0.2f, 1.1f, -0.1f },
        { 0.0f, 0.4f, 0.4f, 0.4f, 0.4f },
        { 2.0f, 0.4f, 0.4f, 0.4f, 0.4f },
        { 1.3f, -0.25f, -0.25f, -0.25f, -0.25f },
    };
    for (const Case& c : cases)
    {
        PlaceProfile p = neutralProfile();
        p.stereoWidth = c.width;
        SpaceStages space = preparedSpace(p);
        const StereoSample acc = space.process(c.left, c.right);
        EXPECT_NEAR(acc.left, c.expectedLeft, 1e-6f) << c.width << " " << c.left << " " << c.right;
        EXPECT_NEAR(acc.right, c.expectedRight, 1e-6f) << c.width << " " << c.left << " " << c.right;
    }
}

// What a stage adds to the accumulator beyond the direct sound, for a fixed noise input.
std::vector<float> stageContribution(const std::function<void(PlaceProfile&)>& enable, float directLevel)
{
    PlaceProfile p = neutralProfile();
    p.directLevel = directLevel;
    enable(p);
    SpaceStages space = preparedSpace(p);
    // A new generator on each call repeats the same noise, so the contributions at two direct
    // levels can be compared as a ratio within 1e-4.
    Lcg random;
    std::vector<float> added;
    for (int n = 0; n < 12000; ++n)
    {
        const float left = random.bipolar() * 0.5f;
        const float right = random.bipolar() * 0.5f;
        const StereoSample acc = space.process(left, right);
        // The neutral profile changes the direct sound only by its level, so this subtraction
        // leaves just the enabled stage. Left and right are stored alternately.
        added.push_back(acc.left - left * directLevel);
        added.push_back(acc.right - right * directLevel);
    }
    return added;
}

// Mean over both interleaved channels; the input must not be empty, as the sum is divided by its
// size.
double rms(const std::vector<float>& x)
{
    double sum = 0.0;
    for (const float v : x)
        sum += static_cast<double>(v) * static_cast<double>(v);
    return std::sqrt(sum / static_cast<double>(x.size()));
}

TEST(DirectLevel, ScalesTheDirectSoundTheLargeReverbAndTheSlapOnly)
{
    struct Case
    {
        const char* stage;
        std::function<void(PlaceProfile&)> enable;
        double ratioAtHalf;
    };
    // A ratio of 0.5 marks a stage that follows the direct level, and 1.0 one that is fed
    // independently of it. The echo also needs a time and feedback of its own.
    const Case cases[] = {
        { "large reverb", [](PlaceProfile& p) { p.reverbALevel = 0.5f; }, 0.5 },
        { "slap", [](PlaceProfile& p) { p.slapLevel = 0.5f; }, 0.5 },
        { "early reflections", [](PlaceProfile& p) { p.earlyLevel = 0.5f; }, 1.0 },
        { "room tail", [](PlaceProfile& p) { p.tailLevel = 0.5f; }, 1.0 },
        { "small reverb", [](PlaceProfile& p) { p.reverbBLevel = 0.5f; }, 1.0 },
        { "echo", [](PlaceProfile& p) { p.echoLevel = 0.5f; p.echoMs = 100.0f; p.echoFeedback = 0.5f; }, 1.0 },
    };
    for (const Case& c : cases)
    {
        const double full = rms(stageContribution(c.enable, 1.0f));
        const double half = rms(stageContribution(c.enable, 0.5f));
        // Without this check a silent stage would turn the ratio below into a division by zero.
        EXPECT_GT(full, 0.005) << c.stage << " adds nothing";
        EXPECT_NEAR(half / full, c.ratioAtHalf, 1e-4) << c.stage;
    }
}

TEST(EarlyReflections, FirstTapsArriveAfterTheirSpacingAndTheTailAfterItsComb)
{
    struct Case
    {
        const char* what;
        float earlyLevel;
        float tailLevel;
        int firstLeft;
        int firstRight;
    };
    // earlyMs 1 at 48 kHz: taps 1 at 100.8 and 139.2 samples, read after the write; tail combs of
    // 312 and 340 samples, read before the write.
    const Case cases[] = {
        { "reflections", 0.5f, 0.0f, 99, 138 },
        { "tail alone", 0.0f, 0.5f, 99 + 312, 138 + 340 },
    };
    for (const Case& c : cases)
    {
        // The second case keeps the reflections at level 0, yet the tail still starts one comb
        // length after the first tap, 99 + 312 = 411 on the left. The taps must therefore go on
        // feeding the tail when they are not heard themselves.
        PlaceProfile p = neutralProfile();
        p.earlyLevel = c.earlyLevel;
        p.tailLevel = c.tailLevel;
        SpaceStages space = preparedSpace(p);
        const std::vector<StereoSample> out = impulseResponse(space, 1000);
        EXPECT_EQ(firstNonZeroAfterStart(out, &StereoSample::left), c.firstLeft) << c.what;
        EXPECT_EQ(firstNonZeroAfterStart(out, &StereoSample::right), c.firstRight) << c.what;
    }
}

TEST(EarlyReflections, FirstLeftTapReturnsTheInputOfNinetyNinePointEightSamplesAgo)
{
    PlaceProfile p = neutralProfile();
    p.earlyLevel = 0.5f;
    SpaceStages space = preparedSpace(p);
    // Read after the write, a lag of 1 is the current sample, so 100.8 reaches back 99.8 samples
    // and interpolates between the inputs 99 and 100 samples old.
    EXPECT_EQ(space.earlyLagL[0].whole, 100);
    EXPECT_NEAR(space.earlyLagL[0].fraction, 0.8f, 1e-4f);

    const std::vector<StereoSample> out = impulseResponse(space, 200);
    // Until the second tap, the left output is the first tap (gain 0.85, halved) through the
    // 12 kHz damping one-pole: about 0.2 of the impulse at sample 99 and 0.8 at sample 100.
    const float fraction = space.earlyLagL[0].fraction;
    // A second copy of the damping filter serves as the model. It has to tick on the zero samples
    // as well, since its ringing after sample 100 is part of the expected output.
    OnePole damping;
    damping.design(12000.0f, fs);
    for (int n = 1; n < 200; ++n)
    {
        const float tap = n == 99 ? 1.0f - fraction : (n == 100 ? fraction : 0.0f);
        const float expected = 0.5f * damping.tick(0.5f * 0.85f * tap);
        EXPECT_NEAR(out[static_cast<std::size_t>(n)].left, expected, 1e-6f) << n;
    }
}

TEST(RoomTail, CombLengthFollowsTheSpacingWithinItsLimits)
{
    struct Case
    {
        double rate;
        float earlyMs;
        float tailDelay;
    };
    // The comb is 6.5 times the spacing: 1 ms at 48 kHz gives 48 * 6.5 = 312 samples. At 7 ms this
    // would be 2184, so the 45 ms cap of 2160 applies. At 4 kHz the smallest spacing of 0.3 ms
    // gives only 7.8, which is raised to 8.
    const Case cases[] = {
        { 44100.0, 0.12f, 85.995f }, // 0.3 ms worth at least
        { 48000.0, 1.0f, 312.0f },
        { 48000.0, 3.5f, 1092.0f },
        { 48000.0, 7.0f, 2160.0f },  // 45 ms at most
        { 4000.0, 0.12f, 8.0f },     // 8 samples at least
    };
    for (const Case& c : cases)
    {
        PlaceProfile p = neutralProfile();
        p.earlyMs = c.earlyMs;
        p.tailLevel = 0.3f;
        const SpaceStages space = preparedSpace(p, c.rate);
        EXPECT_NEAR(space.tailDelay, c.tailDelay, 0.01f) << c.rate << " Hz, " << c.earlyMs << " ms";
        // The second comb is 9 percent longer than the first, so the two do not repeat in step.
        EXPECT_NEAR(space.tailLag[1], 1.09f * c.tailDelay, 0.01f) << c.rate << " Hz, " << c.earlyMs << " ms";
    }
}

TEST(Echo, RepeatsBounceBetweenTheShortAndTheLongLine)
{
    PlaceProfile p = neutralProfile();
    p.echoLevel = 1.0f;
    p.echoMs = 420.0f;
    p.echoFeedback = 0.5f;
    SpaceStages space = preparedSpace(p);
    EXPECT_FLOAT_EQ(space.echoLag[0], 20160.0f);
    // The long line is 1.37 times the short one: 20160 * 1.37 = 27619.2.
    EXPECT_NEAR(space.echoLag[1], 27619.2f, 0.01f);
    // A fractional lag also needs the neighbouring older sample, so the line must hold one slot
    // beyond the lag.
    EXPECT_LT(space.echoLag[1] + 1.0f, static_cast<float>(space.echoLines[1].length()));

    // An impulse in the left channel only: its first repeat comes from the short line on both
    // sides; the crossed feedback sends it through the long line next, never the short one twice.
    const std::vector<StereoSample> out = impulseResponse(space, 48000, 1.0f, 0.0f);
    EXPECT_EQ(firstNonZeroAfterStart(out, &StereoSample::left), 20160);
    EXPECT_EQ(firstNonZeroAfterStart(out, &StereoSample::right), 20160);
    EXPECT_NEAR(out[20160].right / out[20160].left, 0.2f / 0.55f, 1e-5f);
    // The second repeat is due at 20160 + 27619 = 47779. A signal passing the short line twice
    // would show at 40320, inside this range. Starting at 21000 gives the first repeat 840 samples
    // to die away, and the tiny bound allows for what remains of it.
    for (std::size_t n = 21000; n < 47779; ++n)
    {
        ASSERT_LT(std::abs(out[n].left), 1e-30f) << n;
        ASSERT_LT(std::abs(out[n].right), 1e-30f) << n;
    }
    ASSERT_GT(std::abs(out[47779].right), 0.0f);
    EXPECT_NEAR(out[47779].right / out[47779].left, 0.45f / 0.2f, 1e-5f);
}

// An echo turned off fades out over a few milliseconds and then stops; turned on again before it
// has faded out, it keeps its lines, and from fully off it starts from cleared lines, so nothing
// it held comes back.
TEST(Echo, ReturnsWithItsLinesOnlyBeforeItHasFadedOut)
{
    PlaceProfile on = neutralProfile();
    on.echoLevel = 1.0f;
    on.echoMs = 100.0f; // 4800 samples
    PlaceProfile off = on;
    off.echoLevel = 0.0f;

    struct Case
    {
        int samplesOff;
        int firstEcho;  // -1: none
    };
    // The impulse is due back at sample 4800. After 1000 samples with the echo on and 3000 off,
    // only 4000 have passed, so the impulse would still return if the lines had not been cleared.
    // After 100 samples off the fade is unfinished and the repeat arrives on time.
    for (const Case& c : { Case { 100, 4800 }, Case { 3000, -1 } })
    {
        SpaceStages space = preparedSpace(on);
        std::vector<StereoSample> out = impulseResponse(space, 1000);
        space.update(off, fs);
        for (int n = 0; n < c.samplesOff; ++n)
            out.push_back(space.process(0.0f, 0.0f));
        space.update(on, fs);
        for (int n = 0; n < 8000; ++n)
            out.push_back(space.process(0.0f, 0.0f));
        EXPECT_EQ(firstNonZeroAfterStart(out, &StereoSample::left), c.firstEcho) << c.samplesOff << " samples off";
    }
}

// While the echo runs, a change of its time moves the reads slowly (a tenth of a sample per
// sample); an echo that starts again from fully off takes its new time at once.
TEST(Echo, StartsAgainOnItsNewTimeAtOnce)
{
    PlaceProfile longEcho = neutralProfile();
    longEcho.echoLevel = 1.0f;
    longEcho.echoMs = 420.0f;
    PlaceProfile off = longEcho;
    off.echoLevel = 0.0f;
    PlaceProfile shortEcho = longEcho;
    shortEcho.echoMs = 100.0f; // 4800 samples

    SpaceStages space = preparedSpace(longEcho);
    for (int n = 0; n < 1000; ++n)
        space.process(0.0f, 0.0f);
    space.update(off, fs);
    // These samples let the fade finish; while the echo is still audible, the new time would be
    // approached slowly instead.
    for (int n = 0; n < 1000; ++n)
        space.process(0.0f, 0.0f);
    space.update(shortEcho, fs);
    // Gliding from 20160 to 4800 at a tenth of a sample per sample would take 153600 samples, and
    // the repeat would then fall outside the 6000 examined here.
    EXPECT_EQ(firstNonZeroAfterStart(impulseResponse(space, 6000), &StereoSample::left), 4800);
}

TEST(ChannelShaping, MufflingSlopeLeakAndLowBell)
{
    struct Case
    {
        const char* what;
        std::function<void(PlaceProfile&)> set;
        double hz;
        double expectedDb;
        double toleranceDb;
    };
    const auto db = [](double gain) { return 20.0 * std::log10(gain); };
    // Cutoff frequencies in the profile are stored as the base-2 logarithm of their value in Hz.
    const auto dullAt500 = [](PlaceProfile& p) { p.dullHz = std::log2(500.0f); };
    const auto steepAt500 = [](PlaceProfile& p) { p.dullHz = std::log2(500.0f); p.dullSlope = 1.0f; };
    const auto wall = [](PlaceProfile& p) { p.dullHz = std::log2(150.0f); p.dullSlope = 1.0f; };
    const auto leakyWall = [&](PlaceProfile& p) { wall(p); p.leakLevel = 0.12f; };
    const auto lowBell = [](PlaceProfile& p) { p.bell3Db = 6.0f; };
    // The steep slope is two equal one-poles in series, hence twice the dB. At 1500 Hz the wall
    // alone gives about -40 dB, so the leak at 0.12, or -18.4 dB, sets the level; the wider
    // tolerance covers the muffled part added to it. At 40 Hz the wall still passes nearly
    // everything and the leak must hardly matter.
    const Case cases[] = {
        { "one-pole slope, 2 kHz", dullAt500, 2000.0, db(onePoleGain(500.0, 2000.0)), 0.05 },
        { "one-pole slope, 4 kHz", dullAt500, 4000.0, db(onePoleGain(500.0, 4000.0)), 0.05 },
        { "two-pole slope, 4 kHz", steepAt500, 4000.0, 2.0 * db(onePoleGain(500.0, 4000.0)), 0.05 },
        { "muffled mids", wall, 1500.0, 2.0 * db(onePoleGain(150.0, 1500.0)), 0.05 },
        { "leak through the wall", leakyWall, 1500.0, db(0.12), 1.5 },
        { "leak leaves the lows", leakyWall, 40.0, 2.0 * db(onePoleGain(150.0, 40.0)), 0.3 },
        { "low bell", lowBell, 100.0, 6.0, 0.05 },
        { "low bell, off its frequency", lowBell, 3000.0, 0.0, 0.1 },
    };
    for (const Case& c : cases)
    {
        PlaceProfile p = neutralProfile();
        c.set(p);
        SpaceStages space = preparedSpace(p);
        EXPECT_NEAR(midGainDb(space, c.hz), c.expectedDb, c.toleranceDb) << c.what;
    }
}

TEST(Air, SkippedAtNeutralAndOpenedByDistance)
{
    ControlSnapshot s;
    s.place = 2; // no air of its own
    s.amount = 1.0f;
    s.ambience = s.width = s.leak = s.drive = s.comp = s.rattle = s.noise = 1.0f;
    EXPECT_FALSE(preparedSpace(resolveProfile(s)).airActive);

    s.distance = 1.0f;
    const PlaceProfile far = resolveProfile(s);
    EXPECT_NEAR(std::exp2(far.airHz), 7778.0f, 1.0f);

    PlaceProfile p = neutralProfile();
    EXPECT_FALSE(preparedSpace(p).airActive);
    // Only the air cutoff is carried over, so other changes that distance makes to the resolved
    // profile stay out of the measured gain.
    p.airHz = far.airHz;
    SpaceStages space = preparedSpace(p);
    EXPECT_TRUE(space.airActive);
    for (const double hz : { 1000.0, 7778.0, 16000.0 })
        EXPECT_NEAR(midGainDb(space, hz), 20.0 * std::log10(onePoleGain(std::exp2(far.airHz), hz)), 0.05) << hz;
}

TEST(SpaceStages, ReverbSettingsFollowTheProfile)
{
    PlaceProfile p = neutralProfile();
    p.reverbAPreMs = 20.0f;
    p.reverbADecayS = 1.0f;
    const SpaceStages space = preparedSpace(p);
    // Large reverb at size 0.75, small at 0.25, at 48 kHz.
    EXPECT_NEAR(space.reverbA.lineLength(0), 1878.0f, 0.01f);
    // 0.0313 * (1.2 * 0.25 + 0.35) * 48000 = 976.56 samples.
    EXPECT_NEAR(space.reverbB.lineLength(0), 976.56f, 0.01f);
    // The line lasts 1878 / 48000 = 0.039125 s, and a decay of 1 s loses three powers of ten in
    // amplitude per second.
    EXPECT_NEAR(space.reverbA.lineDecayGain(0), std::pow(10.0f, -3.0f * 0.039125f), 1e-5f);
    // Lags count from 1, so 20 ms is 960 + 1. The small reverb has 4 ms, or 192 + 1.
    EXPECT_NEAR(space.reverbA.preDelayLag(), 961.0f, 0.01f);
    EXPECT_NEAR(space.reverbB.preDelayLag(), 193.0f, 0.01f);
}

// The tests that enable a single stage rest on this: a stage left running in the neutral profile
// could add its own sound to their measurements. The flags are already settled after update(),
// before any sample is processed.
TEST(SpaceStages, NeutralProfileSkipsEveryStage)
{
    const SpaceStages space = preparedSpace(neutralProfile());
    for (const bool active :
         { space.largeReverbActive, space.mufflingActive, space.leakActive, space.bell3.active, space.slapActive,
           space.reflectionsActive, space.tailActive, space.smallReverbActive, space.echoActive, space.airActive })
        EXPECT_FALSE(active);
}
} // namespace
