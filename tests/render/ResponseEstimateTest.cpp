/*
 * Checks the frequency-response estimator and the pink-noise generator against signals whose
 * spectra are known in advance. Seeded white noise goes through a filter, gain, delay or added
 * hiss; the input and output then pass through measureCrossSpectra and smoothResponse, and the
 * resulting curve is compared with the filter's analytic magnitude. The pink noise goes through
 * the same two calls, one channel standing in as input and the other as output. Fixed seeds keep
 * the signals the same on every run, so the tolerances never meet a new random draw.
 */
#include "tools/render/PinkNoise.h"
#include "tools/render/ResponseEstimate.h"

#include <juce_dsp/juce_dsp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
constexpr double kRate = 48000.0;
constexpr int kLength = 10 * 48000;

// Uniform noise in [-amplitude, amplitude), since nextFloat gives [0, 1). Signals that must be
// uncorrelated need different seeds; the same seed and length give the same samples up to the
// amplitude factor.
std::vector<float> whiteNoise(int length, juce::int64 seed, float amplitude)
{
    juce::Random random(seed);
    std::vector<float> noise(static_cast<std::size_t>(length));
    for (float& sample : noise)
        sample = amplitude * (2.0f * random.nextFloat() - 1.0f);
    return noise;
}

std::vector<float> lowPassed(const std::vector<float>& input, const juce::dsp::IIR::Coefficients<float>::Ptr& coefficients)
{
    // A new filter per call starts from zero state, so one case cannot leak its tail into the
    // next.
    juce::dsp::IIR::Filter<float> filter(coefficients);
    std::vector<float> output(input.size());
    for (std::size_t i = 0; i < input.size(); ++i)
        output[i] = filter.processSample(input[i]);
    return output;
}

// The signal must not be empty, or the division gives NaN.
float rms(const std::vector<float>& signal)
{
    float sum = 0.0f;
    for (const float sample : signal)
        sum += sample * sample;
    return std::sqrt(sum / static_cast<float>(signal.size()));
}

float analyticDb(const juce::dsp::IIR::Coefficients<float>::Ptr& coefficients, float hz)
{
    // The explicit -300 dB floor keeps deep stopband values from being clamped at JUCE's default
    // of -100 dB.
    return juce::Decibels::gainToDecibels(static_cast<float>(coefficients->getMagnitudeForFrequency(hz, kRate)), -300.0f);
}

// Only the input's size is passed on, so the output must hold at least as many samples. The grid
// has 48 points per octave from 20 Hz, so point i lies at 20 * 2^(i / 48) Hz; the tests below rely
// on this to turn a frequency into an index.
ResponseCurve estimate(const std::vector<float>& input, const std::vector<float>& output)
{
    const auto spectra = measureCrossSpectra(input.data(), output.data(), static_cast<int>(input.size()), kRate);
    return smoothResponse(spectra, 20.0f, 20000.0f, 48, 1.0f / 6.0f);
}

// Frequency where the curve first falls through levelDb, interpolated in log frequency.
float crossing(const ResponseCurve& curve, float levelDb)
{
    for (std::size_t i = 1; i < curve.frequencyHz.size(); ++i)
    {
        const float above = curve.responseDb[i - 1];
        const float below = curve.responseDb[i];
        if (above >= levelDb && below < levelDb)
        {
            // The condition above makes the divisor positive. With neighbours at -2.9 and -3.2 dB
            // and a level of -3.01 dB, t is 0.11 / 0.30, or about 0.37 of the step.
            const float t = (above - levelDb) / (above - below);
            return curve.frequencyHz[i - 1] * std::pow(curve.frequencyHz[i] / curve.frequencyHz[i - 1], t);
        }
    }
    // No crossing was found; 0 Hz lies far outside the caller's tolerance, so the expectation
    // there fails.
    return 0.0f;
}

struct SystemCase
{
    const char* name;
    std::function<std::vector<float>(const std::vector<float>&)> system;
    std::function<float(float)> expectedDb;
    float lowestExpectedDb;  // points where the true response is lower than this are not checked
    float toleranceDb;
};

TEST(RenderResponseEstimate, FollowsKnownSystemsAndAveragesUncorrelatedNoiseOut)
{
    const auto lowPass = juce::dsp::IIR::Coefficients<float>::makeLowPass(kRate, 1000.0f);
    const auto input = whiteNoise(kLength, 1, 0.3f);
    const auto added = whiteNoise(kLength, 2, 1.0f);
    const auto lowPassDb = [&](float hz) { return analyticDb(lowPass, hz); };

    const SystemCase cases[] = {
        { "1 kHz low-pass", [&](const auto& x) { return lowPassed(x, lowPass); }, lowPassDb, -40.0f, 0.5f },
        { "1 kHz low-pass with noise 10 dB under its output",
          [&](const auto& x)
          {
              auto y = lowPassed(x, lowPass);
              // Scaling by the measured rms of both signals puts the noise 10 dB under the
              // filtered output whatever their levels are.
              const float noiseGain = juce::Decibels::decibelsToGain(-10.0f) * rms(y) / rms(added);
              for (std::size_t i = 0; i < y.size(); ++i)
                  y[i] += noiseGain * added[i];
              return y;
          },
          lowPassDb, -24.0f, 1.0f },
        { "6 dB down, 5 ms late",
          [](const auto& x)
          {
              std::vector<float> y(x.size());
              // 240 samples at 48 kHz are 5 ms; the first 240 outputs stay zero. A pure delay must
              // not change the magnitude, so only the gain of 0.5, or -6.02 dB, is expected.
              for (std::size_t i = 240; i < x.size(); ++i)
                  y[i] = 0.5f * x[i - 240];
              return y;
          },
          [](float) { return -6.02f; }, -100.0f, 0.5f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto curve = estimate(input, c.system(input));
        // 20 Hz to 20 kHz is about 9.97 octaves, or some 478 points at 48 per octave. Asserting
        // this first also keeps front() and back() off an empty curve.
        ASSERT_GT(curve.frequencyHz.size(), 400u);
        EXPECT_FLOAT_EQ(curve.frequencyHz.front(), 20.0f);
        EXPECT_GT(curve.frequencyHz.back(), 19500.0f);
        for (std::size_t i = 0; i < curve.frequencyHz.size(); ++i)
        {
            const float expected = c.expectedDb(curve.frequencyHz[i]);
            if (expected >= c.lowestExpectedDb)
            {
                EXPECT_NEAR(curve.responseDb[i], expected, c.toleranceDb) << curve.frequencyHz[i] << " Hz";
            }
        }
        // Picks out the low-pass cases; the flat -6.02 dB system has no corner to find.
        if (c.expectedDb(20000.0f) < -30.0f)
        {
            EXPECT_NEAR(crossing(curve, -3.01f), 1000.0f, 30.0f);
        }
    }
}

TEST(RenderResponseEstimate, OutputLevelKeepsTheNoiseTheResponseLeavesOut)
{
    const auto lowPass = juce::dsp::IIR::Coefficients<float>::makeLowPass(kRate, 1000.0f);
    const auto input = whiteNoise(kLength, 1, 0.3f);
    auto output = lowPassed(input, lowPass);
    const auto hiss = whiteNoise(kLength, 3, 0.01f);
    for (std::size_t i = 0; i < output.size(); ++i)
        output[i] += hiss[i];
    const auto curve = estimate(input, output);

    // The hiss is 29.5 dB under the input: at 8 kHz, where the low-pass is down 36 dB, it dominates
    // the output, yet the response still follows the filter.
    const auto at8k = static_cast<std::size_t>(std::lround(std::log2(8000.0 / 20.0) * 48.0));
    const float filterDb = analyticDb(lowPass, curve.frequencyHz[at8k]);
    const float hissDb = juce::Decibels::gainToDecibels(rms(hiss) / rms(input));
    // Uncorrelated signals add in power, not amplitude: -36 dB and -29.5 dB together give about
    // -28.6 dB, which is also more than 6 dB above the filter alone, as checked below.
    EXPECT_NEAR(curve.outputLevelDb[at8k], 10.0f * std::log10(std::pow(10.0f, filterDb / 10.0f) + std::pow(10.0f, hissDb / 10.0f)), 0.5f);
    EXPECT_NEAR(curve.responseDb[at8k], filterDb, 1.0f);
    EXPECT_GT(curve.outputLevelDb[at8k], filterDb + 6.0f);
    const auto at100 = static_cast<std::size_t>(std::lround(std::log2(100.0 / 20.0) * 48.0));
    // At 100 Hz the filter passes nearly everything, and hiss 29.5 dB down adds only about 0.005
    // dB, so both curves must agree.
    EXPECT_NEAR(curve.outputLevelDb[at100], curve.responseDb[at100], 0.1f);
}

TEST(RenderResponseEstimate, TooShortASignalGivesNoMeasurementRatherThanGarbage)
{
    const auto input = whiteNoise(8000, 1, 0.3f);
    // The input serves as its own output, so a real measurement would read 0 dB and could not be
    // mistaken for the floor expected below.
    const auto spectra = measureCrossSpectra(input.data(), input.data(), 8000, kRate);
    const auto curve = smoothResponse(spectra, 20.0f, 20000.0f, 12, 1.0f / 6.0f);
    // Without this, an empty curve would skip the loop and pass unchecked.
    ASSERT_FALSE(curve.responseDb.empty());
    for (const float db : curve.responseDb)
        EXPECT_LE(db, -199.0f);
}

TEST(RenderPinkNoise, IsMinus20DbfsRmsEqualPowerPerOctaveIndependentPerChannelAndRepeatable)
{
    const auto noise = makePinkNoise(2, kLength, -20.0f);
    for (int channel = 0; channel < 2; ++channel)
        EXPECT_NEAR(juce::Decibels::gainToDecibels(noise.getRMSLevel(channel, 0, kLength)), -20.0f, 0.01f);

    const auto spectra = measureCrossSpectra(noise.getReadPointer(0), noise.getReadPointer(1), kLength, kRate);
    const auto curve = smoothResponse(spectra, 20.0f, 20000.0f, 48, 1.0f / 6.0f);
    EXPECT_TRUE(std::all_of(curve.responseDb.begin(), curve.responseDb.end(), [](float db) { return db < -10.0f; }))
        << "the channels are independent";

    const float binHz = static_cast<float>(kRate / spectra.fftSize);
    // Each bin k covers k - 0.5 to k + 0.5 bins; the ones at the octave's edges count in part.
    const auto octavePowerDb = [&](float lowHz)
    {
        const float low = lowHz / binHz;
        const float high = 2.0f * low;
        float power = 0.0f;
        for (auto k = static_cast<std::size_t>(low); static_cast<float>(k) < high + 0.5f; ++k)
        {
            const float centre = static_cast<float>(k);
            // The overlap of the bin with the octave, clamped at zero because the first bin can
            // end before the octave starts. For low = 10.7 and high = 21.4, bin 10 counts 0, bin
            // 11 counts 0.8, bins 12 to 20 count 1 each and bin 21 counts 0.9: 10.7 bins in all,
            // the octave's exact width.
            power += std::max(0.0f, std::min(high, centre + 0.5f) - std::max(low, centre - 0.5f)) * spectra.inputPower[k];
        }
        return 10.0f * std::log10(power);
    };
    const float reference = octavePowerDb(1000.0f);
    // The highest octave ends at 20 kHz, still under the 24 kHz Nyquist limit.
    for (const float lowHz : { 25.0f, 50.0f, 100.0f, 250.0f, 500.0f, 2000.0f, 5000.0f, 10000.0f })
        EXPECT_NEAR(octavePowerDb(lowHz), reference, 0.6f) << lowHz << " Hz octave";

    const auto again = makePinkNoise(2, kLength, -20.0f);
    // Compares sample by sample with no tolerance, so a repeated call must give identical values.
    for (int channel = 0; channel < 2; ++channel)
        EXPECT_TRUE(std::equal(noise.getReadPointer(channel), noise.getReadPointer(channel) + kLength, again.getReadPointer(channel)));
}
} // namespace
