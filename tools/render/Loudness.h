#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

// A biquad's coefficients, normalised so that a0 is 1.
struct BiquadCoefficients
{
    float b0 = 1.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
    float a1 = 0.0f;
    float a2 = 0.0f;
};

// The two K-weighting stages for sampleRate (Hz): the +4 dB high-frequency shelf, then the revised
// low-frequency B-curve high-pass, each the bilinear transform of its analogue prototype.
std::array<BiquadCoefficients, 2> kWeightingStages(double sampleRate);

// Ungated K-weighted power of audio: the sum over channels of each channel's mean square after
// K-weighting (1 for a 0 dBFS sine near 1 kHz in two channels, give or take the 0.691 dB).
float kWeightedPower(const juce::AudioBuffer<float>& audio, double sampleRate);

// Ungated loudness of audio in LKFS: -0.691 + 10 log10 of its K-weighted power.
float kWeightedLoudnessLkfs(const juce::AudioBuffer<float>& audio, double sampleRate);

// Change in K-weighted loudness from before to after, in dB; both are measured over after's length,
// before counting as silence past its own end.
float loudnessChangeDb(const juce::AudioBuffer<float>& before, const juce::AudioBuffer<float>& after,
                       double sampleRate);
