/*
 * Measures how loud audio is after K-weighting, and how much a process changed that loudness. Each
 * channel runs through a shelf and then a high-pass, both designed for the given sample rate, and
 * the squares of the result are summed over time and channels. That energy is the common base:
 * divided by the length it gives a power, and in decibels it gives a loudness or, as a difference
 * of two, a change.
 */
#include "tools/render/Loudness.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kLkfsOffsetDb = -0.691f;
// Floor for the logarithm: digital silence reads as -200 dB instead of minus infinity, and two
// silent signals differ by 0 dB instead of NaN.
constexpr float kSilencePower = 1.0e-20f;
constexpr int kChunk = 4096;

// Analogue prototypes of the two stages: centre frequency (Hz) and Q, and the shelf's gains.
constexpr double kShelfHz = 1681.974450955533;
constexpr double kShelfQ = 0.7071752369554196;
constexpr double kShelfGainDb = 3.999843853973347;
constexpr double kShelfMidGainExponent = 0.4996667741545416;
constexpr double kHighPassHz = 38.13547087602444;
constexpr double kHighPassQ = 0.5003270373238773;

BiquadCoefficients shelfStage(double sampleRate)
{
    // The tangent warps the frequency so that the digital filter matches the prototype exactly at
    // kShelfHz after the bilinear transform.
    const double k = std::tan(juce::MathConstants<double>::pi * kShelfHz / sampleRate);
    const double highGain = std::pow(10.0, kShelfGainDb / 20.0);
    const double midGain = std::pow(highGain, kShelfMidGainExponent);
    const double a0 = 1.0 + k / kShelfQ + k * k;
    // With these terms the gain is 1 at DC and highGain, about 1.585, at half the sample rate.
    return { static_cast<float>((highGain + midGain * k / kShelfQ + k * k) / a0),
             static_cast<float>(2.0 * (k * k - highGain) / a0),
             static_cast<float>((highGain - midGain * k / kShelfQ + k * k) / a0),
             static_cast<float>(2.0 * (k * k - 1.0) / a0),
             static_cast<float>((1.0 - k / kShelfQ + k * k) / a0) };
}

// The published high-pass keeps b = (1, -2, 1) unnormalised, so its passband gain is slightly
// above 1; the design here does the same, which the -0.691 dB offset assumes.
BiquadCoefficients highPassStage(double sampleRate)
{
    const double k = std::tan(juce::MathConstants<double>::pi * kHighPassHz / sampleRate);
    const double a0 = 1.0 + k / kHighPassQ + k * k;
    return { 1.0f, -2.0f, 1.0f,
             static_cast<float>(2.0 * (k * k - 1.0) / a0),
             static_cast<float>((1.0 - k / kHighPassQ + k * k) / a0) };
}

// Transposed direct form II.
class Biquad
{
public:
    explicit Biquad(const BiquadCoefficients& coefficients) : c(coefficients) {}

    float process(float x)
    {
        const float y = c.b0 * x + s1;
        // s1 needs the s2 of the previous sample, so it must be updated before s2.
        s1 = c.b1 * x - c.a1 * y + s2;
        s2 = c.b2 * x - c.a2 * y;
        return y;
    }

private:
    BiquadCoefficients c;
    float s1 = 0.0f;
    float s2 = 0.0f;
};

// Sum of squares of one K-weighted channel over length samples, zeros past the channel's end.
// Summed in chunks so that long signals keep single-precision accuracy.
float kWeightedEnergy(const float* samples, int numSamples, int length, double sampleRate)
{
    const auto stages = kWeightingStages(sampleRate);
    Biquad shelf(stages[0]);
    Biquad highPass(stages[1]);
    float total = 0.0f;
    for (int start = 0; start < length; start += kChunk)
    {
        float chunk = 0.0f;
        const int end = std::min(length, start + kChunk);
        for (int i = start; i < end; ++i)
        {
            // Past the channel's end the filters still run on zeros, so their ringing counts
            // towards the energy.
            const float y = highPass.process(shelf.process(i < numSamples ? samples[i] : 0.0f));
            chunk += y * y;
        }
        total += chunk;
    }
    return total;
}

float kWeightedEnergy(const juce::AudioBuffer<float>& audio, int length, double sampleRate)
{
    float energy = 0.0f;
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        energy += kWeightedEnergy(audio.getReadPointer(channel), audio.getNumSamples(), length, sampleRate);
    return energy;
}

float powerToDb(float power)
{
    return 10.0f * std::log10(std::max(power, kSilencePower));
}
} // namespace

std::array<BiquadCoefficients, 2> kWeightingStages(double sampleRate)
{
    return { shelfStage(sampleRate), highPassStage(sampleRate) };
}

float kWeightedPower(const juce::AudioBuffer<float>& audio, double sampleRate)
{
    const int length = audio.getNumSamples();
    // An empty buffer has power 0, which avoids dividing by zero.
    return length > 0 ? kWeightedEnergy(audio, length, sampleRate) / static_cast<float>(length) : 0.0f;
}

float kWeightedLoudnessLkfs(const juce::AudioBuffer<float>& audio, double sampleRate)
{
    return kLkfsOffsetDb + powerToDb(kWeightedPower(audio, sampleRate));
}

float loudnessChangeDb(const juce::AudioBuffer<float>& before, const juce::AudioBuffer<float>& after,
                       double sampleRate)
{
    const int length = after.getNumSamples();
    // Both energies cover the same length, so dividing by it would cancel out. Twice the energy
    // gives about +3.01 dB.
    return powerToDb(kWeightedEnergy(after, length, sampleRate)) - powerToDb(kWeightedEnergy(before, length, sampleRate));
}
