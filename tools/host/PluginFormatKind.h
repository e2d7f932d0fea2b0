#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The plug-in formats the host loads.
enum class PluginFormatKind
{
    vst3,
    lv2,
};

// The format named on a command line ("vst3" or "lv2", any letter case); empty for anything else.
std::optional<PluginFormatKind> parsePluginFormatKind(const juce::String& text);

// The format's name for messages: "VST3" or "LV2".
juce::String nameOf(PluginFormatKind kind);
