#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The saved state: JUCE's binary wrapper (magic, length, one-line XML, trailing zero) around the
// parameter tree "PARAMS" with one "PARAM" child (id, value) per parameter.
void writeStateBlock(juce::AudioProcessorValueTreeState& apvts, juce::MemoryBlock& destination);

// Restores the parameters from a saved state. A block that is short, has the wrong magic number,
// a non-positive length, XML that does not parse or another root tag changes nothing.
void readStateBlock(juce::AudioProcessorValueTreeState& apvts, const void* data, int sizeInBytes);
