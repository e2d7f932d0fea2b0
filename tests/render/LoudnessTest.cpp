#include "tools/render/Loudness.h"
#include "tools/render/PinkNoise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
juce::AudioBuffer<float> sine(double rate, float hz, float amplitude, int channelsWithSignal)
{
    const int length = static_cast<int>(2.0 * rate);
    juce::AudioBuffer<float> audio(2, length);
    audio.clear();
    for (int channel = 0; channel < channelsWithSignal; ++channel)
        for (int i = 0; i < length; ++i)
            audio.setSample(channel, i, amplitude * static_cast<float>(std::sin(juce::MathConstants<double>::twoPi * hz * i / rate)));
    return audio;
}

struct SineCase
{
    const char* name;
    double rate;
    float hz;
    float amplitude;
    int channelsWithSignal;
    float expectedLkfs;
    float tolerance;
};

// The calibration point: a 997 Hz sine at full scale in one channel reads -3.01 LKFS at any rate.
// Away from it the K-weighting's shelf adds 4.0 dB at high frequencies (0.69 dB of which it
// already adds at 997 Hz) and its high-pass takes 13.3 dB off 20 Hz.
TEST(RenderLoudness, SinesReadTheLoudnessOfTheKWeightingCurve)
{
    const SineCase cases[] = {
        { "997 Hz, one channel, 48 kHz", 48000.0, 997.0f, 1.0f, 1, -3.01f, 0.05f },
        { "997 Hz, one channel, 44.1 kHz", 44100.0, 997.0f, 1.0f, 1, -3.01f, 0.05f },
        { "997 Hz, one channel, 96 kHz", 96000.0, 997.0f, 1.0f, 1, -3.01f, 0.05f },
        { "997 Hz, both channels", 48000.0, 997.0f, 1.0f, 2, 0.0f, 0.05f },
        { "997 Hz, 6 dB down", 48000.0, 997.0f, 0.5f, 1, -9.03f, 0.05f },
        { "10 kHz, 48 kHz", 48000.0, 10000.0f, 1.0f, 1, 0.30f, 0.1f },
        { "10 kHz, 44.1 kHz", 44100.0, 10000.0f, 1.0f, 1, 0.30f, 0.1f },
        { "20 Hz", 48000.0, 20.0f, 1.0f, 1, -17.02f, 0.3f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(kWeightedLoudnessLkfs(sine(c.rate, c.hz, c.amplitude, c.channelsWithSignal), c.rate), c.expectedLkfs, c.tolerance);
    }
}

TEST(RenderLoudness, At48kHzTheStagesAreThePublishedBiquads)
{
    const auto stages = kWeightingStages(48000.0);
    const float published[2][5] = {
        { 1.53512485958697f, -2.69169618940638f, 1.19839281085285f, -1.69065929318241f, 0.73248077421585f },
        { 1.0f, -2.0f, 1.0f, -1.99004745483398f, 0.99007225036621f },
    };
    for (std::size_t stage = 0; stage < 2; ++stage)
    {
        SCOPED_TRACE(stage);
        const auto& c = stages[stage];
        const float designed[5] = { c.b0, c.b1, c.b2, c.a1, c.a2 };
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(designed[i], published[stage][i], 2.0e-6f) << "coefficient " << i;
    }
}

struct ChangeCase
{
    const char* name;
    float gain;
    int delaySamples;    // where the copy starts in the output
    int trailingSilence; // samples of silence the output has beyond the copy
    float expectedDb;
};

// The change compares both signals over the output's length, so silence the output adds after the
// input (a tail) or a delay changes nothing, and a gain reads as itself.
TEST(RenderLoudness, ChangeIsTheGainWhateverSilenceOrDelayTheOutputAdds)
{
    const auto input = makePinkNoise(2, 48000, -20.0f);
    const ChangeCase cases[] = {
        { "unchanged", 1.0f, 0, 0, 0.0f },
        { "6 dB up", 2.0f, 0, 0, 6.02f },
        { "12 dB down", 0.25f, 0, 0, -12.04f },
        { "2.5 s of silence after it", 1.0f, 0, 120000, 0.0f },
        { "delayed by 0.3 s, 6 dB down", 0.5f, 14400, 120000, -6.02f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        juce::AudioBuffer<float> output(2, c.delaySamples + input.getNumSamples() + c.trailingSilence);
        output.clear();
        for (int channel = 0; channel < 2; ++channel)
            output.copyFrom(channel, c.delaySamples, input.getReadPointer(channel), input.getNumSamples(), c.gain);
        EXPECT_NEAR(loudnessChangeDb(input, output, 48000.0), c.expectedDb, 0.01f);
    }
}

TEST(RenderLoudness, SilentInputDoesNotBreakTheArithmetic)
{
    juce::AudioBuffer<float> silence(2, 4800);
    silence.clear();
    EXPECT_TRUE(std::isfinite(kWeightedLoudnessLkfs(silence, 48000.0)));
    EXPECT_TRUE(std::isfinite(loudnessChangeDb(silence, silence, 48000.0)));
    EXPECT_EQ(kWeightedPower(juce::AudioBuffer<float>(2, 0), 48000.0), 0.0f);
}
} // namespace
