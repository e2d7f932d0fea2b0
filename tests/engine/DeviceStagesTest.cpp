/*
 * Checks the processing chain that colours the sound like a playback device, first stage by stage
 * and then as a whole. Some tests drive a bare stage through its own prepare, update and process
 * calls; others send samples through a complete chain made by preparedStages. Both start from the
 * neutral profile and raise the fields under test, so a difference in the output can be traced to
 * one stage. Expected values are worked out by hand from levels in decibels and from times in
 * samples at 48 kHz. The last test ties the stages together by finding the setting at which each
 * begins to touch the signal.
 */
#include "catalogue/PlaceTable.h"
#include "engine/DeviceStages.h"
#include "engine/Lcg.h"
#include "tests/engine/ToneGain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace
{
constexpr double fs = 48000.0;

// Returns a new chain by value, so delay lines, filters and held samples from one case can't leak
// into the next. The calls run in the order prepare, reset, update, which leaves the profile
// applied last, to a cleared chain.
DeviceStages preparedStages(const PlaceProfile& profile)
{
    DeviceStages stages;
    stages.prepare(fs);
    stages.reset();
    stages.update(profile, fs);
    return stages;
}

// The curve is scaled so that an input of 0.3 comes out at 0.3 whatever the drive amount. A change
// to the curve or its bias has to keep both fixed points, 0 and 0.3.
TEST(DriveStage, KeepsPointThreeAtPointThreeAndSilenceAtSilence)
{
    for (const float amount : { 0.05f, 0.2f, 0.6f, 1.0f })
    {
        PlaceProfile p = neutralProfile();
        p.driveAmount = amount;
        Drive drive;
        drive.prepare(fs);
        drive.update(p);
        EXPECT_NEAR(drive.shape(0.3f), 0.3f, 1e-6f) << amount;
        EXPECT_EQ(drive.shape(0.0f), 0.0f) << amount;
        EXPECT_GT(std::abs(drive.shape(-0.3f)), 0.3f) << "the bias drives the negative half harder at " << amount;
        // A biased curve has an offset of its own at rest. A thousand silent samples must come out
        // as exactly 0, so neither that offset nor a slow drift from the stage's state may reach
        // the output.
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(drive.process(0.0f, 0), 0.0f) << amount;
    }
}

// Share of a loud sine's energy that the drive curve moves out of the fundamental.
double harmonicShare(Drive& drive)
{
    // The sum runs over one whole period, where sine and cosine are orthogonal to the harmonics
    // and to a constant offset. A partial period would leak those into the fundamental.
    constexpr int period = 480;
    double total = 0.0, sine = 0.0, cosine = 0.0;
    for (int i = 0; i < period; ++i)
    {
        const double phase = 2.0 * std::numbers::pi * i / period;
        const double shaped = drive.shape(static_cast<float>(0.6 * std::sin(phase)));
        total += shaped * shaped;
        sine += shaped * std::sin(phase);
        cosine += shaped * std::cos(phase);
    }
    // A sine of amplitude A gives a correlation sum of A x period / 2 and an energy of A squared x
    // period / 2, hence the factor 2 / period. An unbent 0.6 sine sums to 144, so the fundamental
    // is 2 x 144 x 144 / 480 = 86.4, equal to the total, and the share is 0.
    const double fundamental = 2.0 * (sine * sine + cosine * cosine) / period;
    return 1.0 - fundamental / total;
}

TEST(DriveStage, MoreDriveBendsALoudSineHarder)
{
    // Starting from 0 makes the lowest amount prove some distortion too; after that each share has
    // to exceed the one before.
    double previous = 0.0;
    for (const float amount : { 0.1f, 0.3f, 0.6f, 1.0f })
    {
        PlaceProfile p = neutralProfile();
        p.driveAmount = amount;
        Drive drive;
        drive.prepare(fs);
        drive.update(p);
        const double share = harmonicShare(drive);
        EXPECT_GT(share, previous) << amount;
        previous = share;
    }
    EXPECT_GT(previous, 0.01) << "full drive audibly distorts";
}

TEST(ClipStage, ClipsAtPointThreeFullyFromPointSixSeven)
{
    // At amount 0.7 the blend 1.5 x 0.7 = 1.05 is limited to 1, so 0.5 comes out at the clip level
    // of 0.3. At 0.2 the blend is 0.3, which moves 0.5 by 0.3 of the way towards 0.3 and gives
    // 0.44.
    struct Case
    {
        float amount;
        float input;
        float expected;
    };
    const Case cases[] = {
        { 0.7f, 0.5f, 0.3f },
        { 0.7f, -0.5f, -0.3f },
        { 0.7f, 0.01f, 0.108f },        // gain 10.8, under the clip level
        { 0.2f, 0.5f, 0.5f + (0.3f - 0.5f) * 0.3f }, // blended by 1.5 x amount
    };
    for (const Case& c : cases)
    {
        PlaceProfile p = neutralProfile();
        p.clipAmount = c.amount;
        Clip clip;
        clip.update(p);
        EXPECT_NEAR(clip.process(c.input), c.expected, 1e-6f) << c.amount << " " << c.input;
    }
}

// Six sevenths of the overshoot is what a 7:1 ratio removes. An input of 0.5 is -6.02 dB, 11.98 dB
// over the -18 dB threshold, so the gain settles at -10.27 dB.
TEST(CompressorStage, SettlesAtSixSeventhsOfTheOvershootForFullCompression)
{
    PlaceProfile p = neutralProfile();
    p.compAmount = 1.0f;
    Compressor compressor;
    compressor.prepare(fs);
    compressor.update(p);
    float gainDb = 0.0f;
    for (int i = 0; i < 24000; ++i)
    {
        // The alternating sign keeps the peak at a constant 0.5, and the opposite right channel
        // would cancel in a detector that summed the two. Only the gain of the last sample, after
        // half a second, is judged.
        const float in = (i % 2 == 0) ? 0.5f : -0.5f;
        float left = in;
        float right = -in;
        compressor.process(left, right);
        gainDb = 20.0f * std::log10(left / in);
    }
    EXPECT_NEAR(gainDb, -(6.0f / 7.0f) * (20.0f * std::log10(0.5f) + 18.0f), 0.01f);
    EXPECT_NEAR(gainDb, -10.27f, 0.02f);
}

TEST(CompressorStage, LeavesPeaksUnderMinusEighteenDecibelsAlone)
{
    PlaceProfile p = neutralProfile();
    p.compAmount = 1.0f;
    Compressor compressor;
    compressor.prepare(fs);
    compressor.update(p);
    for (int i = 0; i < 4800; ++i)
    {
        // 0.12 is -18.4 dB, just under the threshold. The comparison is exact, so the gain has to
        // be 1 and not merely close to it.
        float left = 0.12f;
        float right = 0.0f;
        compressor.process(left, right);
        ASSERT_EQ(left, 0.12f);
    }
}

TEST(CodecStage, CompandsWithMuLaw)
{
    // Mu-law with 255 spreads the levels over log2(1 + 255x) / 8, cut into 127 steps per sign. The
    // first step above 0 therefore lies at (2^(8/127) - 1) / 255, about 0.000175. An input of
    // 0.0001 maps to 0.58 of a step and rounds up to it, while 0.00005 maps to 0.29 and rounds to
    // 0.
    const float smallestStep = (std::exp2(8.0f / 127.0f) - 1.0f) / 255.0f;
    struct Case
    {
        float input;
        float expected;
        float tolerance;
    };
    const Case cases[] = {
        { 1.0f, 1.0f, 1e-6f },
        { -1.0f, -1.0f, 1e-6f },
        { 3.0f, 1.0f, 1e-6f },
        { 0.0001f, smallestStep, 1e-9f },
        { -0.0001f, -smallestStep, 1e-9f },
        { 0.00005f, 0.0f, 0.0f },
        { 0.0f, 0.0f, 0.0f },
        { 0.5f, 0.5f, 0.02f },
    };
    EXPECT_NEAR(smallestStep, 0.000175f, 0.000001f);
    for (const Case& c : cases)
        EXPECT_NEAR(Codec::muLaw(c.input), c.expected, c.tolerance) << c.input;
}

TEST(CodecStage, HoldsANewValueEverySixSamplesAtEightKilohertz)
{
    PlaceProfile p = neutralProfile();
    p.codecMix = 1.0f;
    p.codecHz = 8000.0f;
    DeviceStages stages = preparedStages(p);

    Lcg random;
    std::vector<int> changes;
    // Lies outside the range of the generator's draws, so the first held value registers as a
    // change at sample 0.
    float lastHeld = -2.0f;
    for (int i = 0; i < 48000; ++i)
    {
        float left = random.bipolar();
        float right = left;
        stages.process(left, right);
        // Two successive held values can fall on the same mu-law level, and then no change is
        // seen. That is why slightly fewer than 48000 / 6 = 8000 changes are accepted.
        if (std::abs(stages.codec.codecHeld[0] - lastHeld) > 0.0f)
            changes.push_back(i);
        lastHeld = stages.codec.codecHeld[0];
    }
    ASSERT_GT(changes.size(), 7900u);
    EXPECT_EQ(changes.front(), 0) << "the first sample takes a fresh value";
    EXPECT_GE(changes[1], 5) << "the float phase may reach 1 one sample early, once";
    // Gaps are tested as multiples of 6 because an unseen change merges two holds into a gap of
    // 12. The loop starts at 2 to leave out the first gap, which may be 5.
    for (std::size_t k = 2; k < changes.size(); ++k)
        ASSERT_EQ((changes[k] - changes[k - 1]) % 6, 0) << "at sample " << changes[k];
}

TEST(CodecStage, AtSixKilohertzCutsContentAboveTheTelephoneBand)
{
    PlaceProfile p = neutralProfile();
    p.codecMix = 1.0f;
    p.codecHz = 6000.0f;
    const auto gainAt = [&p](double hz)
    {
        // A new chain per tone keeps the filter state of one frequency out of the measurement of
        // the next.
        DeviceStages stages = preparedStages(p);
        return toneGainDb([&stages](float x)
                          {
                              float left = x;
                              float right = x;
                              stages.process(left, right);
                              return left;
                          },
                          hz, fs, 0.05);
    };
    EXPECT_NEAR(gainAt(500.0), 0.0, 0.5);
    EXPECT_LT(gainAt(2700.0), -3.0);
    EXPECT_LT(gainAt(4000.0), -18.0);
}

// Centre of gravity in samples of a response, the input impulse at sample 0.
double centroid(const std::vector<float>& response, std::size_t from)
{
    // Weights each sample index by its magnitude, so an impulse split between two samples gives a
    // fractional delay: 0.6 at 77 and 0.4 at 78 gives 77.4. Indices stay absolute even when the
    // sum starts later, and the range must hold a sample other than 0.
    double weighted = 0.0;
    double total = 0.0;
    for (std::size_t i = from; i < response.size(); ++i)
    {
        weighted += static_cast<double>(i) * std::abs(response[i]);
        total += std::abs(response[i]);
    }
    return weighted / total;
}

TEST(WowFlutterStage, DelaysByOnePointSixTimesTheWowDepthAtTheStartOfItsCycle)
{
    PlaceProfile p = neutralProfile();
    p.wowMs = 1.0f;
    DeviceStages stages = preparedStages(p);
    std::vector<float> response;
    for (int i = 0; i < 200; ++i)
    {
        float left = i == 0 ? 1.0f : 0.0f;
        float right = left;
        stages.process(left, right);
        response.push_back(left);
    }
    // 1.6 ms at 48 kHz is 76.8 samples; the wow has moved the delay on by 0.6 by the time the
    // impulse comes out.
    EXPECT_EQ(response[75], 0.0f);
    EXPECT_NEAR(centroid(response, 0), 77.4, 0.1);
}

TEST(BoxStage, EchoesFourHundredFiftyMicrosecondsLater)
{
    PlaceProfile p = neutralProfile();
    p.boxAmount = 0.5f;
    DeviceStages stages = preparedStages(p);
    std::vector<float> response;
    // Forty samples stop short of the second trip round the loop, due near sample 43.2, so the
    // response holds the direct impulse and one echo.
    for (int i = 0; i < 40; ++i)
    {
        float left = i == 0 ? 1.0f : 0.0f;
        float right = left;
        stages.process(left, right);
        response.push_back(left);
    }
    EXPECT_EQ(response[0], 1.0f);
    for (std::size_t i = 1; i <= 20; ++i)
        ASSERT_EQ(response[i], 0.0f) << "0.45 ms is 21.6 samples: nothing before sample 21, at " << i;
    EXPECT_GT(response[21], 0.0f);
    // The delay of 21.6 samples falls between two samples and splits the echo over 21 and 22, so
    // their sum is what compares with the loop gain.
    EXPECT_LT(response[21] + response[22], 0.31f) << "the loop gain is 0.31, less the 5 kHz damping";
}

struct ThresholdCase
{
    const char* description;
    std::function<void(PlaceProfile&)> set;
    bool runs;
};

// A stage runs only past its threshold; a skipped stage passes the signal bit for bit.
TEST(DeviceStages, EachStageRunsOnlyPastItsThreshold)
{
    // The high-pass and low-pass fields hold log2 of the frequency: 3.5 is about 11.3 Hz and 14.3
    // about 20.2 kHz. Most cases come in pairs on either side of a threshold, which pins both its
    // place and its direction.
    const ThresholdCase cases[] = {
        { "neutral profile", [](PlaceProfile&) {}, false },
        { "high-pass at 10 Hz", [](PlaceProfile& p) { p.highPassHz = std::log2(10.0f); }, false },
        { "high-pass at log2 3.5", [](PlaceProfile& p) { p.highPassHz = 3.5f; }, false },
        { "high-pass just above log2 3.5", [](PlaceProfile& p) { p.highPassHz = 3.51f; }, true },
        { "low-pass at log2 14.3", [](PlaceProfile& p) { p.lowPassHz = 14.3f; }, false },
        { "low-pass just below log2 14.3", [](PlaceProfile& p) { p.lowPassHz = 14.29f; }, true },
        { "first bell at 0.01 dB", [](PlaceProfile& p) { p.bell1Db = 0.01f; }, false },
        { "first bell at -0.02 dB", [](PlaceProfile& p) { p.bell1Db = -0.02f; }, true },
        { "second bell at 0.02 dB", [](PlaceProfile& p) { p.bell2Db = 0.02f; }, true },
        { "wow at 0.001 ms", [](PlaceProfile& p) { p.wowMs = 0.001f; }, false },
        { "wow at 0.002 ms", [](PlaceProfile& p) { p.wowMs = 0.002f; }, true },
        { "flutter at 0.002 ms", [](PlaceProfile& p) { p.flutterMs = 0.002f; }, true },
        { "drive at 0.001", [](PlaceProfile& p) { p.driveAmount = 0.001f; }, false },
        { "drive at 0.002", [](PlaceProfile& p) { p.driveAmount = 0.002f; }, true },
        { "clip at 0.001", [](PlaceProfile& p) { p.clipAmount = 0.001f; }, false },
        { "clip at 0.002", [](PlaceProfile& p) { p.clipAmount = 0.002f; }, true },
        { "box at 0.001", [](PlaceProfile& p) { p.boxAmount = 0.001f; }, false },
        { "box at 0.002", [](PlaceProfile& p) { p.boxAmount = 0.002f; }, true },
        { "compressor at 0.001", [](PlaceProfile& p) { p.compAmount = 0.001f; }, false },
        { "compressor at 0.002", [](PlaceProfile& p) { p.compAmount = 0.002f; }, true },
        { "codec at 0.001", [](PlaceProfile& p) { p.codecMix = 0.001f; }, false },
        { "codec at 0.002", [](PlaceProfile& p) { p.codecMix = 0.002f; }, true },
    };
    for (const ThresholdCase& c : cases)
    {
        PlaceProfile p = neutralProfile();
        c.set(p);
        DeviceStages stages = preparedStages(p);
        bool changed = false;
        for (int i = 0; i < 2000; ++i)
        {
            // The slow factor goes through nearly one full cycle in 2000 samples, so the tone
            // swells to almost 0.8 twice and passes through quiet levels in between.
            // Level-dependent stages such as the compressor thus get something to act on.
            const float in = 0.8f * static_cast<float>(std::sin(0.05 * i) * std::sin(0.0031 * i));
            float left = in;
            float right = -in;
            stages.process(left, right);
            if (std::abs(left - in) > 0.0f || std::abs(right + in) > 0.0f)
                changed = true;
        }
        EXPECT_EQ(changed, c.runs) << c.description;
    }
}
} // namespace
