#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <string_view>

// The saved state: JUCE's binary wrapper (magic, length, one-line XML, trailing zero) around the
// parameter tree "PARAMS" with one "PARAM" child (id, value) per parameter.
void writeStateBlock(juce::AudioProcessorValueTreeState& apvts, juce::MemoryBlock& destination);

// The XML of a saved state block: null when the block is short, has the wrong magic number or a
// non-positive length, or its text is not safe to parse or does not parse. A length larger than
// the data present is cut to the data present.
std::unique_ptr<juce::XmlElement> parseStateBlock(const void* data, int sizeInBytes);

// Wraps XML text, byte for byte, in the block that hosts save, so outside text reaches the
// processor's own checks without JUCE writing it out again first.
juce::MemoryBlock makeStateBlock(std::string_view xmlText);

// Restores the parameters from a saved state. A block that is short, has the wrong magic number,
// a non-positive length, XML that does not parse or another root tag changes nothing.
void readStateBlock(juce::AudioProcessorValueTreeState& apvts, const void* data, int sizeInBytes);
