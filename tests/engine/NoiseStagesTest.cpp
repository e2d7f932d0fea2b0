/*
 * Tests the stages that add noise and faults to the music: hiss, rumble, crackle, fading, rattle,
 * radio beeps and squelch, tremolo and dropouts. Most tests feed a constant accumulator and a
 * scripted input envelope through render, so the output shows either the added sound or the gain
 * by itself. State lives in the NoiseStages object and runs on between calls, which the tests of
 * speech starts and ends depend on. Random events are counted over long runs and held against
 * their expected rate. The last two tests run the whole engine through EngineHarness, for silence
 * and for repeatable output.
 */
#include "catalogue/PlaceTable.h"
#include "engine/NoiseStages.h"
#include "engine/ParameterTable.h"
#include "tests/engine/EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
constexpr double fs = 48000.0;

// Resetting before the profile is applied gives two objects with the same profile the same random
// sequence. Several tests compare such objects sample by sample.
NoiseStages preparedNoise(const PlaceProfile& profile)
{
    NoiseStages stages;
    stages.prepare(fs);
    stages.reset();
    stages.update(profile, fs);
    return stages;
}

// The left accumulator for a constant accumulator input and an input envelope given per sample.
std::vector<float> render(NoiseStages& stages, int length, float in, const std::function<float(int)>& envelope)
{
    const juce::ScopedNoDenormals noDenormals; // as in the engine
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(length));
    // The accumulator is filled anew for each sample, while the stages keep their state. A second
    // call on the same object therefore continues where the first one stopped.
    for (int n = 0; n < length; ++n)
    {
        StereoSample acc { in, in };
        stages.process(acc, envelope(n));
        out.push_back(acc.left);
    }
    return out;
}

std::function<float(int)> steady(float envelope)
{
    return [envelope](int) { return envelope; };
}

// Frequency from the upward zero crossings of x[from, to), interpolated between samples.
double toneHz(const std::vector<float>& x, std::size_t from, std::size_t to)
{
    // Counts whole periods between the first and the last crossing, which is one fewer than the
    // crossings. Each time is interpolated: from -0.1 to 0.3 the crossing lies 0.25 of a sample
    // after the first point. The range must hold at least two crossings.
    double first = -1.0;
    double last = -1.0;
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
        {
            const double t = static_cast<double>(i - 1) + x[i - 1] / (x[i - 1] - x[i]);
            if (crossings == 0)
                first = t;
            last = t;
            ++crossings;
        }
    return fs * static_cast<double>(crossings - 1) / (last - first);
}

float peakOf(const std::vector<float>& x, std::size_t from, std::size_t to)
{
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(x[i]));
    return peak;
}

// The gate follows 12 x envelope up to 1: 0.0834 just opens it fully, 1/24 gives half and 0 shuts
// it.
TEST(NoiseBed, GateOpensFullyFromAnEnvelopeOfOneTwelfth)
{
    PlaceProfile p = neutralProfile();
    p.hissLevel = 1.0f;
    p.rumbleLevel = 0.5f;
    NoiseStages open = preparedNoise(p);
    // The reference has the gate fully open. Every case below replays the same noise, so its
    // samples should differ from these by the gate's share alone.
    const std::vector<float> full = render(open, 2000, 0.0f, steady(1.0f));

    struct Case
    {
        float envelope;
        float share;
    };
    const Case cases[] = { { 0.0834f, 1.0f }, { 0.5f, 1.0f }, { 1.0f / 24.0f, 0.5f }, { 0.0f, 0.0f } };
    for (const Case& c : cases)
    {
        NoiseStages stages = preparedNoise(p);
        for (std::size_t n = 0; n < full.size(); ++n)
        {
            StereoSample acc { 0.0f, 0.0f };
            stages.process(acc, c.envelope);
            ASSERT_NEAR(acc.left, c.share * full[n], 1e-6f * std::abs(full[n])) << c.envelope << " at " << n;
            ASSERT_EQ(acc.left, acc.right) << "the same noise in both channels";
        }
    }
    // Without this check a silent noise bed would pass every comparison above.
    EXPECT_GT(peakOf(full, 0, full.size()), 0.001f);
}

TEST(NoiseBed, RumbleGainKeepsItsLoudnessAcrossCutoffs)
{
    struct Case
    {
        float rumbleHz;
        float gain;
    };
    // The gain doesn't simply fall or rise with the cutoff: of these four it is lowest at 70 Hz
    // and grows towards both ends.
    const Case cases[] = { { 70.0f, 0.607f }, { 22.0f, 0.6833f }, { 110.0f, 0.6336f }, { 5.0f, 0.8034f } };
    for (const Case& c : cases)
    {
        PlaceProfile p = neutralProfile();
        p.rumbleLevel = 0.5f;
        p.rumbleHz = c.rumbleHz;
        EXPECT_NEAR(preparedNoise(p).rumbleGain, c.gain, 0.0005f) << c.rumbleHz;
    }
}

TEST(NoiseBed, CracklesFireNinePerSecondPerUnitOfRate)
{
    struct Case
    {
        float rate;
        double low, high; // about four standard deviations around 9 x rate x 20 s
    };
    const Case cases[] = { { 1.5f, 216.0, 324.0 }, { 1.0f, 130.0, 230.0 }, { 0.2f, 14.0, 58.0 } };
    for (const Case& c : cases)
    {
        PlaceProfile p = neutralProfile();
        p.crackleRate = c.rate;
        NoiseStages stages = preparedNoise(p);
        const juce::ScopedNoDenormals noDenormals;
        int crackles = 0;
        for (int n = 0; n < 20 * 48000; ++n)
        {
            // Left alone, the crackle state shrinks by the factor 0.6 per sample. The product is
            // taken before process runs, and a state that differs from it afterwards means that a
            // new crackle was added.
            const float decayed = stages.crackleState * 0.6f;
            StereoSample acc { 0.0f, 0.0f };
            stages.process(acc, 0.5f);
            if (stages.crackleState < decayed || stages.crackleState > decayed)
                ++crackles;
        }
        EXPECT_GE(crackles, c.low) << c.rate;
        EXPECT_LE(crackles, c.high) << c.rate;
    }
}

TEST(NoiseBed, FadingDipsByUpToAThirdOfTheDepth)
{
    PlaceProfile p = neutralProfile();
    p.fadeDepth = 1.0f;
    NoiseStages stages = preparedNoise(p);
    // An accumulator of 1 turns the output into the fading gain itself, since an envelope of 0
    // keeps the noise gate shut. Thirty seconds give the slow fading time to come near both of its
    // extremes.
    const std::vector<float> gain = render(stages, 30 * 48000, 1.0f, steady(0.0f));
    const auto [lowest, highest] = std::minmax_element(gain.begin(), gain.end());
    EXPECT_GE(*lowest, 0.65f);
    EXPECT_LT(*lowest, 0.7f);
    EXPECT_LE(*highest, 1.0f);
    EXPECT_GT(*highest, 0.95f);

    p.fadeDepth = 0.0f;
    // Hiss keeps the noise bed running while the shut gate adds nothing, so 0.3 must come through
    // exactly.
    p.hissLevel = 1.0f;
    NoiseStages still = preparedNoise(p);
    const std::vector<float> untouched = render(still, 4800, 0.3f, steady(0.0f));
    const auto unchanged = [](float x) { return juce::exactlyEqual(x, 0.3f); };
    EXPECT_TRUE(std::all_of(untouched.begin(), untouched.end(), unchanged));
}

TEST(Rattle, BuzzesOnlyWhenTheBassPassesItsThreshold)
{
    struct Case
    {
        float amplitude;
        bool buzzes;
    };
    const Case cases[] = { { 0.035f, false }, { 0.3f, true } };
    for (const Case& c : cases)
    {
        PlaceProfile p = neutralProfile();
        p.rattleLevel = 0.9f;
        NoiseStages stages = preparedNoise(p);
        double added = 0.0;
        double leftOverRight = 0.0;
        // 9600 samples are ten cycles of the 50 Hz tone.
        for (int n = 0; n < 9600; ++n)
        {
            const double angle = 2.0 * 3.14159265358979323846 * 50.0 * n / fs;
            const float x = c.amplitude * static_cast<float>(std::sin(angle));
            StereoSample acc { x, x };
            stages.process(acc, 0.5f);
            added += std::abs(acc.left - x);
            // The rattle enters the left channel at 1.2 and the right at 1.1. The ratio is taken
            // where the added part exceeds 1e-3, because dividing smaller differences would mostly
            // show rounding.
            if (std::abs(acc.right - x) > 1e-3f)
                leftOverRight = (acc.left - x) / (acc.right - x);
        }
        if (c.buzzes)
        {
            EXPECT_GT(added / 9600.0, 1e-3) << c.amplitude;
            EXPECT_NEAR(leftOverRight, 1.2 / 1.1, 1e-3);
        }
        else
            EXPECT_EQ(added, 0.0) << c.amplitude;
    }
}

// Speech (an envelope of 0.05) for the first half second, then silence.
float speechThenSilence(int n)
{
    return n < 24000 ? 0.05f : 0.0f;
}

TEST(RadioLink, BeepsAtTheStartAndTheEndOfSpeechWithFourMillisecondFades)
{
    PlaceProfile p = neutralProfile();
    p.beepLevel = 0.8f;
    NoiseStages stages = preparedNoise(p);
    const std::vector<float> out = render(stages, 48000, 0.0f, speechThenSilence);

    struct Case
    {
        const char* what;
        std::size_t start;
        double hz;
    };
    // Speech ends on the 2241st sample under 0.012: a third of the 6720-sample burst, plus one.
    const Case cases[] = { { "speech starts", 0, 2525.0 }, { "speech ends", 24000 + 2240, 2475.0 } };
    for (const Case& c : cases)
    {
        // A beep lasts 12000 samples, a quarter of a second.
        const std::size_t end = c.start + 12000;
        EXPECT_EQ(out[c.start], 0.0f) << c.what << ": fades in from 0";
        // Leaving out 400 samples at both ends keeps the 192-sample fades out of the frequency
        // measurement.
        EXPECT_NEAR(toneHz(out, c.start + 400, end - 400), c.hz, 0.5) << c.what;
        EXPECT_NEAR(peakOf(out, c.start + 192, end - 192), 0.1f * 0.8f, 0.0005f) << c.what;
        // The first 48 samples are a quarter of the fade, so the level may reach at most a quarter
        // of the 0.08 peak, which is 0.02.
        EXPECT_LE(peakOf(out, c.start, c.start + 48), 0.1f * 0.8f * 48.0f / 192.0f) << c.what;
        EXPECT_LE(peakOf(out, end - 48, end), 0.1f * 0.8f * 48.0f / 192.0f) << c.what;
        EXPECT_GT(peakOf(out, end - 48, end), 0.0f) << c.what;
    }
    EXPECT_EQ(peakOf(out, 12000, 26240), 0.0f) << "nothing between the beeps";
    EXPECT_EQ(peakOf(out, 26240 + 12000, out.size()), 0.0f);
}

TEST(RadioLink, SquelchBurstFadesOutOverHundredFortyMillisecondsWhenSpeechEnds)
{
    PlaceProfile p = neutralProfile();
    p.squelchLevel = 1.0f;
    NoiseStages stages = preparedNoise(p);
    // 140 ms at 48 kHz is 6720 samples.
    EXPECT_EQ(stages.burstLength, 6720);
    const std::vector<float> out = render(stages, 48000, 0.0f, speechThenSilence);

    const std::size_t start = 24000 + 2240;
    EXPECT_EQ(peakOf(out, 0, start), 0.0f);
    EXPECT_EQ(peakOf(out, start + 6720, out.size()), 0.0f);
    const auto quarterRms = [&](std::size_t quarter)
    {
        // With a linear fade the mean square is 0.771 in the first quarter and 0.0208 in the last,
        // a ratio of 37 whose root is 6.08. The wide tolerance allows for the randomness of short
        // stretches of noise.
        std::vector<float> part(out.begin() + static_cast<long>(start + quarter * 1680),
                                out.begin() + static_cast<long>(start + (quarter + 1) * 1680));
        double sum = 0.0;
        for (const float x : part)
            sum += static_cast<double>(x) * x;
        return std::sqrt(sum / 1680.0);
    };
    // A linear fade: the RMS of its first quarter is 6.08 times that of its last.
    EXPECT_NEAR(quarterRms(0) / quarterRms(3), 6.08, 1.0);
    EXPECT_GT(quarterRms(0), 0.01);
}

TEST(RadioLink, ABeepThatStartsDuringAnotherRestartsItsCountdownAndFade)
{
    PlaceProfile p = neutralProfile();
    p.beepLevel = 1.0f;
    NoiseStages stages = preparedNoise(p);
    // A 100-sample word: its end is detected at sample 2340, while the first beep still sounds.
    const std::vector<float> out = render(stages, 16000, 0.0f, [](int n) { return n < 100 ? 0.05f : 0.0f; });
    EXPECT_GT(peakOf(out, 2300, 2340), 0.09f);
    // The restarted beep begins its fade at 0 again, even though the first one was at full level a
    // moment earlier.
    EXPECT_EQ(out[2340], 0.0f);
    EXPECT_LE(std::abs(out[2341]), 0.1f / 192.0f);
    EXPECT_GT(std::abs(out[2341]), 0.0f);
    // The first beep would have ended at sample 12000. Sound at 14339 shows that the countdown
    // began again at 2340.
    EXPECT_GT(std::abs(out[2340 + 11999]), 0.0f);
    EXPECT_EQ(peakOf(out, 2340 + 12000, out.size()), 0.0f);
    // The pitch is now that of the end of speech, so the second beep replaces the first and isn't
    // mixed with it.
    EXPECT_NEAR(toneHz(out, 3000, 14000), 2475.0, 0.5);
}

// A link turned on again while the track plays (its level gliding back up from 0) sounds only what
// happens after that: no beep for speech that began while it was off, and no burst and beep for
// speech that ended while it was off.
TEST(RadioLink, TurnedOnMidTrackTakesTheTalkStateItFinds)
{
    struct Case
    {
        const char* what;
        float whileOn;     // envelope for the first half second, the link on
        float whileOff;    // then for half a second with the link off
        float onAgain;     // then, from 10 ms after it is on again, for half a second
        bool soundsAgain;  // a beep or burst is due in that last half second
    };
    const Case cases[] = {
        { "speech began while off", 0.0f, 0.05f, 0.05f, false },
        { "speech ended while off", 0.05f, 0.0f, 0.0f, false },
        { "speech begins once on again", 0.0f, 0.0f, 0.05f, true },
    };
    for (const Case& c : cases)
    {
        PlaceProfile on = neutralProfile();
        on.beepLevel = 1.0f;
        on.squelchLevel = 1.0f;
        NoiseStages stages = preparedNoise(on);
        // The output is dropped; the call serves to bring the link into the talk state of the
        // first phase.
        render(stages, 24000, 0.0f, steady(c.whileOn));
        // Updating with the neutral profile turns the link off without a reset, so whatever the
        // stages remember about speech has to be handled by the stages themselves.
        stages.update(neutralProfile(), fs);
        // Half a second is far longer than the 2241 quiet samples that mark the end of speech, so
        // in the second case speech does end while the link is off.
        render(stages, 24000, 0.0f, steady(c.whileOff));
        stages.update(on, fs);
        // The envelope stays as it was for the first 480 samples after the link is turned on, so
        // the third case puts its change clearly after that moment.
        const std::vector<float> out =
            render(stages, 24000, 0.0f, [&c](int n) { return n < 480 ? c.whileOff : c.onAgain; });
        EXPECT_EQ(peakOf(out, 0, out.size()) > 0.0f, c.soundsAgain) << c.what;
    }
}

TEST(Tremolo, SwingsBetweenOneAndOneMinusTheDepth)
{
    struct Case
    {
        float depth;
        float hz;
    };
    const Case cases[] = { { 0.85f, 14.0f }, { 0.3f, 6.0f } };
    for (const Case& c : cases)
    {
        PlaceProfile p = neutralProfile();
        p.tremoloDepth = c.depth;
        p.tremoloHz = c.hz;
        NoiseStages stages = preparedNoise(p);
        const std::vector<float> gain = render(stages, 48000, 1.0f, steady(0.5f));
        const auto [lowest, highest] = std::minmax_element(gain.begin(), gain.end());
        EXPECT_NEAR(*lowest, 1.0f - c.depth, 1e-4f) << c.depth;
        EXPECT_NEAR(*highest, 1.0f, 1e-4f) << c.depth;
        // Counting downward passes through the middle of the swing gives one per cycle. The run
        // lasts one second, so the count equals the rate in hertz.
        const float halfway = 1.0f - 0.5f * c.depth;
        int dips = 0;
        for (std::size_t n = 1; n < gain.size(); ++n)
            if (gain[n - 1] >= halfway && gain[n] < halfway)
                ++dips;
        EXPECT_EQ(dips, static_cast<int>(c.hz)) << c.depth;
    }
}

TEST(Dropouts, StartAboutPointEightTimesTheRatePerSecondWhileMusicPlays)
{
    PlaceProfile p = neutralProfile();
    p.dropoutRate = 0.7f;
    NoiseStages stages = preparedNoise(p);
    const juce::ScopedNoDenormals noDenormals;

    int starts = 0;
    long mutedSamples = 0;
    int shortest = 1 << 30;
    int longest = 0;
    int length = 0;
    float gainAfterFourMs = -1.0f;
    for (int n = 0; n < 200 * 48000; ++n)
    {
        // The countdown is read before the sample is processed. Going from 0 or less to a positive
        // value marks a start, and a reading of 1 marks the last sample of a dropout.
        const int before = stages.dropoutLeft;
        StereoSample acc { 1.0f, 1.0f };
        stages.process(acc, 0.5f);
        if (before <= 0 && stages.dropoutLeft > 0)
        {
            ++starts;
            length = 0;
        }
        // Testing both readings includes the first sample, where only the new one is positive, and
        // the last, where only the old one is.
        if (stages.dropoutLeft > 0 || before > 0)
        {
            ++length;
            ++mutedSamples;
            // 192 samples are 4 ms, the time constant of the mute, so the gain should have dropped
            // to 1/e, about 0.37. The first dropout alone is measured.
            if (starts == 1 && length == 192)
                gainAfterFourMs = acc.left;
        }
        if (before == 1)
        {
            shortest = std::min(shortest, length);
            longest = std::max(longest, length);
        }
    }
    // 0.56 starts per second outside the dropouts, which last 110 ms on average: about 105 in
    // 200 s, give or take four standard deviations.
    EXPECT_GE(starts, 65);
    EXPECT_LE(starts, 145);
    // The average of 40 ms and 180 ms is 110 ms, which fits lengths drawn evenly between the two
    // limits checked below.
    EXPECT_NEAR(static_cast<double>(mutedSamples) / starts / fs, 0.11, 0.02);
    EXPECT_GE(shortest, static_cast<int>(0.04 * fs));
    EXPECT_LE(longest, static_cast<int>(0.18 * fs));
    EXPECT_NEAR(gainAfterFourMs, std::exp(-1.0f), 0.01f);
}

// All stages share one generator, so a stage that drew while idle would shift the random numbers
// of the others and change their sound.
TEST(NoiseStages, OnlyStagesThatRunDrawFromTheGenerator)
{
    struct Case
    {
        const char* what;
        std::function<void(PlaceProfile&)> set;
        float envelope;
        int drawsPerSample;
    };
    const Case cases[] = {
        { "tremolo and rattle", [](PlaceProfile& p) { p.tremoloDepth = 0.5f; p.rattleLevel = 0.5f; }, 0.5f, 0 },
        { "hiss, no crackle", [](PlaceProfile& p) { p.hissLevel = 1.0f; }, 0.5f, 3 },
        { "hiss and wash", [](PlaceProfile& p) { p.hissLevel = 1.0f; p.washLevel = 0.5f; }, 0.5f, 5 },
        { "radio link before speech", [](PlaceProfile& p) { p.squelchLevel = 1.0f; }, 0.0f, 0 },
        { "dropouts in a quiet passage", [](PlaceProfile& p) { p.dropoutRate = 1.0f; }, 0.015f, 0 },
    };
    for (const Case& c : cases)
    {
        PlaceProfile p = neutralProfile();
        c.set(p);
        NoiseStages stages = preparedNoise(p);
        render(stages, 1000, 0.5f, steady(c.envelope));
        // A generator with the default seed is moved on by the expected number of draws. If the
        // stages used that many, the next value of both is the same; one draw more or less would
        // put them out of step.
        Lcg expected;
        for (int i = 0; i < 1000 * c.drawsPerSample; ++i)
            expected.next();
        EXPECT_EQ(stages.noise.next(), expected.next()) << c.what;
    }
}

// Places whose noise stages cover rattle, hiss, crackle, rumble, fading, wash, squelch, beeps,
// tremolo and dropouts, beside echoes, tails and both reverbs.
constexpr int noisyPlaces[] = { 3, 4, 27, 29, 49, 61, 62, 64, 66, 70, 73, 94, 96 };

// Noise and rattle are turned up to 200 percent, yet the output must be exactly 0. The noise may
// sound only with an input, so a stage that adds sound without looking at the envelope would fail
// here.
TEST(NoiseStagesInTheEngine, SilenceInGivesSilenceOutInEveryPlace)
{
    EngineHarness harness;
    harness.set(ParamId::noise, 200);
    harness.set(ParamId::rattle, 200);
    for (int place = 0; place < kNumPlaces; ++place)
    {
        harness.set(ParamId::place, static_cast<float>(place));
        // Preparing after the place is set starts each place afresh, without echoes or tails from
        // the one before.
        harness.prepare(48000.0);
        juce::AudioBuffer<float> buffer(2, 4800);
        buffer.clear();
        harness.run(buffer, 512);
        EXPECT_EQ(buffer.getMagnitude(0, 4800), 0.0f) << place;
        EXPECT_EQ(harness.processor.peakLevel.load(), 0.0f) << place;
    }
}

TEST(NoiseStagesInTheEngine, RendersRepeatAfterPreparation)
{
    for (const int place : noisyPlaces)
    {
        EngineHarness harness;
        harness.set(ParamId::place, static_cast<float>(place));
        harness.set(ParamId::noise, 150);
        // A phrase, then silence for the end-of-speech artefacts.
        juce::AudioBuffer<float> input = noiseBuffer(2, 24000, 0.3f, 3);
        for (int ch = 0; ch < 2; ++ch)
            input.clear(ch, 12000, 12000);

        harness.prepare(48000.0);
        // The harness processes in place, so each render works on its own copy and the input stays
        // available for the comparisons.
        juce::AudioBuffer<float> first(input);
        harness.run(first, 480);

        harness.prepare(48000.0);
        juce::AudioBuffer<float> second(input);
        // Another block size than the first render's 480 makes the test cover two things:
        // preparation restores the whole state, random sequence included, and the result doesn't
        // depend on where blocks begin.
        harness.run(second, 333);

        // Shows that the place changed the input at all; two untouched copies would match
        // trivially.
        EXPECT_FALSE(bitIdentical(input, first, 2)) << place;
        EXPECT_TRUE(bitIdentical(first, second, 2)) << place;
    }
}
} // namespace
