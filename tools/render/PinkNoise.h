#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Deterministic pink noise (-3 dB per octave across the audible band) with every channel drawn
// independently and scaled to exactly rmsDb dBFS RMS; identical on every run.
juce::AudioBuffer<float> makePinkNoise(int numChannels, int numSamples, float rmsDb);

// The noise both measurements feed the places: 48 kHz at -20 dBFS RMS per channel.
inline constexpr double kMeasurementNoiseRate = 48000.0;
inline constexpr float kMeasurementNoiseRmsDb = -20.0f;
