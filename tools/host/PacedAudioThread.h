#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Runs a prepared stereo processor on a thread of its own at the pace of real time, over a looped
// music-like signal, the way a host's audio callback does while its window is open.
class PacedAudioThread : private juce::Thread
{
public:
    PacedAudioThread(juce::AudioProcessor& processor, double sampleRate, int blockSize);
    ~PacedAudioThread() override;

    void start();
    void stop();

private:
    void run() override;
    void processNextBlock();

    juce::AudioProcessor& processor;
    const double blockMilliseconds;
    juce::AudioBuffer<float> loop;
    juce::AudioBuffer<float> block;
    juce::MidiBuffer midi;
    int loopPosition = 0;
};
