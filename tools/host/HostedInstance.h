#pragma once

#include "tools/host/HostCommandLine.h"
#include "tools/host/PluginLoader.h"

#include <memory>

// Opens the bundle the options name with loader and creates one instance at the sample rate, in
// the options' block size; on failure prints why and returns null.
std::unique_ptr<juce::AudioPluginInstance> openHostedInstance(PluginLoader& loader, const HostOptions& options,
                                                              double sampleRate);
