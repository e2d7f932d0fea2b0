#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// numSamples of deterministic music-like stereo at sampleRate, peaking near -3 dBFS: a 120 bpm
// loop of kick, snare, hi-hat, bass line and chords over four bars, the channels slightly apart.
juce::AudioBuffer<float> makeMusicLikeSignal(double sampleRate, int numSamples);
