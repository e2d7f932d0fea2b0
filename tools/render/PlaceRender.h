#pragma once

#include "tools/render/ProcessorSetup.h"
#include "tools/render/Renderer.h"

// Renders input (at sampleRate, in blocks of blockSize) through a fresh processor that receives
// settings with their place replaced by place (0..99); the output is longer by the tail when it is
// rendered. Empty when the processor refuses the input's channel layout.
std::optional<juce::AudioBuffer<float>> renderPlace(int place, ProcessorSettings settings,
                                                    const juce::AudioBuffer<float>& input, double sampleRate,
                                                    int blockSize, Tail tail, const ProgressCallback& onProgress);
