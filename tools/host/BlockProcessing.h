#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

// Gives the processor a main input and output bus of numChannels each and prepares it for
// sampleRate and blockSize; offline processing when nonRealtime. False when it refuses the layout.
bool prepareForChannels(juce::AudioProcessor& processor, int numChannels, double sampleRate, int blockSize,
                        bool nonRealtime);

// Processes audio in place, in blocks of blockSize (the last one shorter), on a prepared processor.
// Returns the CPU time, in seconds, that this thread spent in the block loop.
double processInBlocks(juce::AudioProcessor& processor, juce::AudioBuffer<float>& audio, int blockSize);

// Processed audio and the CPU time, in seconds, that processing it took.
struct TimedRender
{
    juce::AudioBuffer<float> audio;
    double cpuSeconds = 0.0;
};

// Runs the processor over input and then over a tail of silence, offline, in blocks of blockSize,
// prepared at sampleRate with the input's channel count. The tail lasts tailSeconds, or when that
// is absent the tail the prepared processor reports. The output has the input's channels and is
// longer by the tail; a reported latency is rendered past and dropped. Empty when the processor
// refuses the layout.
std::optional<TimedRender> renderWithTail(juce::AudioProcessor& processor, const juce::AudioBuffer<float>& input,
                                          double sampleRate, int blockSize, std::optional<double> tailSeconds);
