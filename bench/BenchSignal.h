#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// About a second of music-like stereo input at the given rate: a bass line, a chord and a noise
// floor at -20 dBFS, with the channels slightly apart. The length is a whole number of blocks.
juce::AudioBuffer<float> makeBenchSignal(double sampleRate, int blockSize);
