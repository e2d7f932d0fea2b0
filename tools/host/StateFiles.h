#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Writes the state the instance gives its host (the format's own wrapping of it) into file.
juce::Result writeStateFile(juce::AudioPluginInstance& instance, const juce::File& file);

// Hands the bytes of file to the instance as a saved state of its format.
juce::Result readStateFile(juce::AudioPluginInstance& instance, const juce::File& file);
