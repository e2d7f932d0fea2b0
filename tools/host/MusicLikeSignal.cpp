#include "tools/host/MusicLikeSignal.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace
{
constexpr double kBeatsPerSecond = 2.0;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 4;
// Brings the loudest moments, kick and snare together on the backbeat, to about -3 dBFS.
constexpr float kMixGain = 0.7f;

// One chord and its bass note per bar: A minor, F, C, G.
constexpr std::array<float, kBars> kBassHz { 55.0f, 43.65f, 65.41f, 49.0f };
constexpr std::array<std::array<float, 3>, kBars> kChordHz { {
    { 220.0f, 261.63f, 329.63f },
    { 174.61f, 220.0f, 261.63f },
    { 261.63f, 329.63f, 392.0f },
    { 196.0f, 246.94f, 293.66f },
} };

float sineOfCycles(double cycles)
{
    const double fraction = cycles - std::floor(cycles);
    return std::sin(juce::MathConstants<float>::twoPi * static_cast<float>(fraction));
}

// White noise from -1 to 1, the same sequence on every run.
class NoiseSource
{
public:
    float next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }

private:
    std::uint32_t state = 12345u;
};

// A kick whose pitch falls from 120 Hz to 50 Hz in the first tens of milliseconds of the beat.
float kick(float secondsIntoBeat)
{
    const float sweep = 70.0f * (1.0f - std::exp(-30.0f * secondsIntoBeat)) / 30.0f;
    return 0.5f * std::exp(-12.0f * secondsIntoBeat) * sineOfCycles(50.0f * secondsIntoBeat + sweep);
}

// A bass note with its first three harmonics, plucked at every beat.
float bass(double seconds, float secondsIntoBeat, float hz)
{
    const double cycles = seconds * hz;
    const float tone = sineOfCycles(cycles) + 0.5f * sineOfCycles(2.0 * cycles) + 0.25f * sineOfCycles(3.0 * cycles);
    return 0.18f * std::exp(-3.0f * secondsIntoBeat) * tone;
}

float chord(double seconds, const std::array<float, 3>& notesHz)
{
    float sum = 0.0f;
    for (const float hz : notesHz)
        sum += sineOfCycles(seconds * hz);
    return 0.05f * sum;
}
} // namespace

juce::AudioBuffer<float> makeMusicLikeSignal(double sampleRate, int numSamples)
{
    juce::AudioBuffer<float> signal(2, numSamples);
    NoiseSource noise;
    const auto secondsPerBeat = static_cast<float>(1.0 / kBeatsPerSecond);
    for (int i = 0; i < numSamples; ++i)
    {
        const double seconds = i / sampleRate;
        const double beats = seconds * kBeatsPerSecond;
        const auto beat = static_cast<long>(std::floor(beats));
        const auto intoBeat = static_cast<float>((beats - static_cast<double>(beat)) / kBeatsPerSecond);
        const auto bar = static_cast<std::size_t>((beat / kBeatsPerBar) % kBars);
        const bool backbeat = beat % 2 == 1;

        // Snare on beats two and four; the hi-hat on every off-beat, a little to the right.
        const float snare = backbeat ? 0.3f * std::exp(-18.0f * intoBeat) * noise.next() : 0.0f;
        const float intoOffBeat = intoBeat - 0.5f * secondsPerBeat;
        const float hatEnvelope = intoOffBeat >= 0.0f ? 0.12f * std::exp(-60.0f * intoOffBeat) : 0.0f;
        const float hatLeft = hatEnvelope * noise.next();
        const float hatRight = hatEnvelope * noise.next();

        const float centre = kick(intoBeat) + bass(seconds, intoBeat, kBassHz[bar]) + snare;
        const float chords = chord(seconds, kChordHz[bar]);
        signal.setSample(0, i, kMixGain * (centre + chords + 0.7f * hatLeft));
        signal.setSample(1, i, kMixGain * (centre + 0.8f * chords + hatRight));
    }
    return signal;
}
