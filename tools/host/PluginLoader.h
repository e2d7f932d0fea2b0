#pragma once

#include "tools/host/PluginFormatKind.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// One plug-in bundle opened through JUCE's hosting for its format, ready to make instances.
// Instances must be destroyed before their loader: for LV2 the loader owns the plug-in world.
class PluginLoader
{
public:
    // Opens bundle as the given format; fails when the format finds no plug-in in it.
    juce::Result open(PluginFormatKind kind, const juce::File& bundle);

    // Opens the installed LV2 plug-in with this URI (lv2ls lists them); fails when there is none.
    juce::Result openInstalledLv2(const juce::String& uri);

    // The format the bundle was opened as.
    PluginFormatKind kind() const { return formatKind; }

    // The plug-in the format found (name, identifier, format name); valid after a successful open.
    const juce::PluginDescription& description() const { return plugin; }

    // A new instance for sampleRate and maximumBlockSize, not yet prepared; null with the reason
    // in error when the plug-in cannot be instantiated.
    std::unique_ptr<juce::AudioPluginInstance> createInstance(double sampleRate, int maximumBlockSize,
                                                              juce::String& error);

private:
    std::unique_ptr<juce::AudioPluginFormat> format;
    juce::PluginDescription plugin;
    PluginFormatKind formatKind = PluginFormatKind::vst3;
};
