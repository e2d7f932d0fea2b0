#pragma once

#include "tools/render/Progress.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

// Whether a render goes on through the processor's tail of silence after the input.
enum class Tail
{
    rendered,
    skipped,
};

// Runs the processor over input and then, unless tail says otherwise, over its tail of silence, in
// blocks of blockSize, the way a host bounces offline: mono or stereo layout to match the input,
// non-realtime, prepared at sampleRate. The output has the input's channels and is longer by the
// tail rendered; a reported latency is rendered past and dropped. Empty when the processor
// refuses the layout.
std::optional<juce::AudioBuffer<float>> renderThrough(juce::AudioProcessor& processor,
                                                      const juce::AudioBuffer<float>& input,
                                                      double sampleRate, int blockSize, Tail tail,
                                                      const ProgressCallback& onProgress);
