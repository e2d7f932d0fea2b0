#include "engine/ParameterTable.h"
#include "tests/engine/EngineHarness.h"
#include "tools/render/PinkNoise.h"

#include <juce_dsp/juce_dsp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// What each kind of place must do to a signal, measured on the whole chain at full amount with
// bounds loose enough to survive any sensible retuning of a profile.
namespace
{
constexpr double fs = 48000.0;
constexpr int fftOrder = 12;
constexpr int fftSize = 1 << fftOrder;

// Renders the buffer in place through a freshly prepared processor set to the place.
void render(int place, juce::AudioBuffer<float>& buffer, float noisePercent = 100.0f)
{
    EngineHarness harness;
    harness.set(ParamId::place, static_cast<float>(place));
    harness.set(ParamId::noise, noisePercent);
    harness.prepare(fs);
    harness.run(buffer, 512);
}

// Power summed over [loHz, hiHz) of the Hann-windowed spectra of every channel, from start on.
double bandPower(const juce::AudioBuffer<float>& buffer, int start, double loHz, double hiHz)
{
    const juce::dsp::FFT fft(fftOrder);
    juce::dsp::WindowingFunction<float> window(fftSize, juce::dsp::WindowingFunction<float>::hann, false);
    std::vector<float> frame(2 * fftSize);
    const int firstBin = static_cast<int>(std::ceil(loHz * fftSize / fs));
    const int lastBin = std::min(fftSize / 2, static_cast<int>(std::ceil(hiHz * fftSize / fs)));
    double power = 0.0;
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int at = start; at + fftSize <= buffer.getNumSamples(); at += fftSize / 2)
        {
            std::fill(frame.begin(), frame.end(), 0.0f);
            std::copy_n(buffer.getReadPointer(ch, at), fftSize, frame.begin());
            window.multiplyWithWindowingTable(frame.data(), fftSize);
            fft.performFrequencyOnlyForwardTransform(frame.data(), true);
            for (int bin = firstBin; bin < lastBin; ++bin)
            {
                const double magnitude = frame[static_cast<std::size_t>(bin)];
                power += magnitude * magnitude;
            }
        }
    return power;
}

// Ratio of two powers in dB.
double powerDb(double numerator, double denominator)
{
    return 10.0 * std::log10(std::max(numerator, 1e-30) / std::max(denominator, 1e-30));
}

struct BandShape
{
    double belowDb; // power under 250 Hz relative to 250 Hz-4 kHz
    double aboveDb; // power over 4 kHz relative to 250 Hz-4 kHz
};

// Where the place puts pink noise's energy, each band relative to 250 Hz-4 kHz and to the
// same ratio of the input, so that 0 dB means "as much as the input had".
BandShape bandShapeOnPinkNoise(int place)
{
    const int settle = 12000;
    const juce::AudioBuffer<float> input = makePinkNoise(2, 48000, -20.0f);
    juce::AudioBuffer<float> output(input);
    render(place, output);
    auto shape = [settle](const juce::AudioBuffer<float>& buffer)
    {
        const double mid = bandPower(buffer, settle, 250.0, 4000.0);
        return BandShape { powerDb(bandPower(buffer, settle, 20.0, 250.0), mid),
                           powerDb(bandPower(buffer, settle, 4000.0, 20000.0), mid) };
    };
    const BandShape in = shape(input);
    const BandShape out = shape(output);
    return { out.belowDb - in.belowDb, out.aboveDb - in.aboveDb };
}

// Decay time (RT60, in seconds) of what the place leaves after a pink-noise burst stops:
// the -5 to -25 dB slope of the backward-integrated energy, extrapolated to 60 dB.
double decayAfterBurstSeconds(int place)
{
    const int burst = 14400;
    const int total = 144000;
    juce::AudioBuffer<float> buffer(2, total);
    buffer.clear();
    const juce::AudioBuffer<float> noise = makePinkNoise(2, burst, -20.0f);
    for (int ch = 0; ch < 2; ++ch)
        buffer.copyFrom(ch, 0, noise, ch, 0, burst);
    render(place, buffer);

    std::vector<double> remaining(static_cast<std::size_t>(total - burst) + 1, 0.0);
    for (int i = total - 1; i >= burst; --i)
    {
        const double l = buffer.getSample(0, i);
        const double r = buffer.getSample(1, i);
        remaining[static_cast<std::size_t>(i - burst)] = remaining[static_cast<std::size_t>(i - burst) + 1] + l * l + r * r;
    }
    auto secondsToFall = [&remaining](double db)
    {
        const double threshold = remaining[0] * std::pow(10.0, -db / 10.0);
        std::size_t i = 0;
        while (i + 1 < remaining.size() && remaining[i] > threshold)
            ++i;
        return static_cast<double>(i) / fs;
    };
    return 3.0 * (secondsToFall(25.0) - secondsToFall(5.0));
}

// Peak magnitude over every channel from start on.
float peakFrom(const juce::AudioBuffer<float>& buffer, int start)
{
    float peak = 0.0f;
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        peak = std::max(peak, buffer.getMagnitude(ch, start, buffer.getNumSamples() - start));
    return peak;
}

TEST(PlaceSignatures, PhonesAndRadiosKeepOnlyTheVoiceBand)
{
    // The bounds leave room for what distortion, clipping and hiss spread outside the band.
    struct Row
    {
        int place;
        const char* name;
        double highestBelowDb;
        double highestAboveDb;
    };
    const Row rows[] = { { 60, "cell phone call", -15.0, -15.0 }, { 64, "security walkie", -10.0, -8.0 },
                         { 66, "mission control", -15.0, -15.0 }, { 70, "old AM radio", -6.0, -12.0 } };
    for (const Row& row : rows)
    {
        const BandShape shape = bandShapeOnPinkNoise(row.place);
        EXPECT_LT(shape.belowDb, row.highestBelowDb) << row.name;
        EXPECT_LT(shape.aboveDb, row.highestAboveDb) << row.name;
    }
}

TEST(PlaceSignatures, WallsDoorsTheTrunkAndWaterMuffleTheTop)
{
    struct Row
    {
        int place;
        const char* name;
    };
    const Row rows[] = { { 10, "through the wall" }, { 48, "locked in the trunk" },
                         { 80, "head underwater" }, { 85, "behind a closed door" } };
    for (const Row& row : rows)
    {
        const BandShape shape = bandShapeOnPinkNoise(row.place);
        EXPECT_LT(shape.aboveDb - shape.belowDb, -20.0) << row.name;
    }
}

TEST(PlaceSignatures, BigHardSpacesRingLongerThanSmallOnesAndDryOnes)
{
    struct Row
    {
        int place;
        const char* name;
        double shortestSeconds;
    };
    const Row ringing[] = { { 30, "packed stadium", 1.0 }, { 31, "indoor arena", 1.0 },
                            { 82, "deep in a cave", 1.0 }, { 83, "highway tunnel", 1.0 } };
    const double dry = decayAfterBurstSeconds(93);
    EXPECT_LT(dry, 0.5) << "whisper in your ear";
    for (const Row& row : ringing)
    {
        const double decay = decayAfterBurstSeconds(row.place);
        EXPECT_GT(decay, row.shortestSeconds) << row.name;
        EXPECT_GT(decay, 2.0 * dry) << row.name;
    }

    const double cathedral = decayAfterBurstSeconds(34);
    const double church = decayAfterBurstSeconds(33);
    const double hallway = decayAfterBurstSeconds(36);
    EXPECT_GT(cathedral, 1.2 * church);
    EXPECT_GT(church, 1.2 * hallway);
    EXPECT_GT(hallway, 2.0 * dry);
}

TEST(PlaceSignatures, WornMediaHissUnderMusicAndStaySilentInSilence)
{
    struct Row
    {
        int place;
        const char* name;
    };
    const Row rows[] = { { 70, "old AM radio" }, { 72, "late-night shortwave" },
                         { 73, "worn vinyl" }, { 75, "mixtape cassette" } };
    for (const Row& row : rows)
    {
        // A low tone leaves the top octaves to whatever the medium adds; the noise control at 0
        // takes the hiss and crackle away, leaving only the tone's own distortion up there.
        const int settle = 9600;
        juce::AudioBuffer<float> withNoise = sineBuffer(2, 48000, 200.0, fs, 0.25f);
        juce::AudioBuffer<float> withoutNoise(withNoise);
        render(row.place, withNoise, 100.0f);
        render(row.place, withoutNoise, 0.0f);
        EXPECT_GT(powerDb(bandPower(withNoise, settle, 5000.0, 16000.0),
                          bandPower(withoutNoise, settle, 5000.0, 16000.0)),
                  20.0)
            << row.name;

        juce::AudioBuffer<float> silence(2, 24000);
        silence.clear();
        render(row.place, silence);
        EXPECT_LT(peakFrom(silence, 0), 1e-6f) << row.name;
    }
}
} // namespace
