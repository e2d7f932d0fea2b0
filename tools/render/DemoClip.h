#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

inline constexpr double kDemoSampleRate = 48000.0;

// The built-in demo clip: 13.75 s at 48 kHz stereo of a 96 BPM groove (kick, snare, hats), bass,
// a chord pad and a sung line, peaking at -3 dBFS; identical on every run.
juce::AudioBuffer<float> makeDemoClip();
