#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Runs a prepared stereo processor on a thread of its own at the pace of real time, over looped
// music, the way a host's audio callback does while its window is open.
class PacedAudioThread : private juce::Thread
{
public:
    // music: one or two channels at sampleRate; empty plays a music-like signal.
    PacedAudioThread(juce::AudioProcessor& processor, const juce::AudioBuffer<float>& music, double sampleRate,
                     int blockSize);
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
