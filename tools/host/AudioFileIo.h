#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Samples read from an audio file and their rate in hertz.
struct AudioFileContents
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 0.0;
};

// Reads a WAV, AIFF or FLAC file of one or two channels; fails with a message.
juce::Result readAudioFile(const juce::File& file, AudioFileContents& contents);

// Writes samples as a 32-bit float WAV file at sampleRate, replacing the file; fails with a message.
juce::Result writeFloatWav(const juce::File& file, const juce::AudioBuffer<float>& samples, double sampleRate);
