#pragma once

#include "tools/host/PluginFormatKind.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

// A parameter id of the plug-in (place, amount, ...) and a plain value for it.
struct PlainSetting
{
    juce::String id;
    float value = 0.0f;
};

// The identifier under which JUCE's host for a format names the plug-in parameter with string id:
// for VST3 the decimal 31-bit hash of the id, for LV2 "des:" and the parameter's URI (the plug-in
// URI, a colon and the id).
juce::String publishedParameterId(PluginFormatKind kind, const juce::PluginDescription& plugin,
                                  const juce::String& id);

// The instance's parameter for one of the plug-in's string ids (place, amount, ...); null when
// the instance publishes none under that id.
juce::AudioProcessorParameter* findHostedParameter(juce::AudioPluginInstance& instance, PluginFormatKind kind,
                                                   const juce::String& id);

// The normalised value (0..1) for a plain value: for a parameter with discrete steps the plain
// value is a step index, otherwise a value in the parameter's own units, read by its text parser.
float normalisedFromPlain(const juce::AudioProcessorParameter& parameter, float plainValue);

// The plain value of a normalised one: the step index for a parameter with discrete steps,
// otherwise the number that the parameter's text for it starts with.
float plainFromNormalised(const juce::AudioProcessorParameter& parameter, float normalised);

// Sets the parameter to a plain value the way a host does: normalised, then sent to the plug-in.
void setPlainValue(juce::AudioProcessorParameter& parameter, float plainValue);

// Sets each parameter in order; fails, naming the id, when the instance has no such parameter.
juce::Result applyPlainSettings(juce::AudioPluginInstance& instance, PluginFormatKind kind,
                                const std::vector<PlainSetting>& settings);
