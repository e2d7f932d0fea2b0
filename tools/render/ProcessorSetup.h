#pragma once

#include "processor/OrbelaProcessor.h"
#include "tools/render/RenderOptions.h"

#include <optional>
#include <vector>

// What every fresh processor receives before it is prepared: the saved state, then the place
// and the parameters, in that order.
struct ProcessorSettings
{
    juce::MemoryBlock state;  // empty: the parameters' defaults
    std::optional<int> place;
    std::vector<ParameterSetting> parameters;
};

// Reads a saved-state file (the plug-in's state block, or its bare "PARAMS" XML) into state.
juce::Result loadStateFile(const juce::File& file, juce::MemoryBlock& state);

// Limits each setting to its parameter's range; returns one warning per value that was moved.
juce::StringArray limitToParameterRanges(std::vector<ParameterSetting>& parameters,
                                         juce::AudioProcessorValueTreeState& apvts);

// The settings the options ask for: the saved state read and each value limited to its
// parameter's range (every limit printed as a warning); fails when the state file cannot be used.
juce::Result settingsFromOptions(const RenderOptions& options, ProcessorSettings& settings);

// The settings of a command that measures every place (mode names it, as "--loudness"): warns
// that --place has no effect and prints why when the settings cannot be made (then empty).
std::optional<ProcessorSettings> settingsForEveryPlace(const RenderOptions& options, const char* mode);

// Applies the settings the way a host does: the state through setStateInformation, then each
// value through its parameter, in plain units.
void applySettings(OrbelaProcessor& processor, const ProcessorSettings& settings);

// The place index (0..99) the processor's `place` parameter selects.
int selectedPlace(const OrbelaProcessor& processor);
