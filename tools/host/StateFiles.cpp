#include "tools/host/StateFiles.h"

namespace
{
constexpr juce::int64 kMaxStateBytes = 16 * 1024 * 1024;
}

juce::Result writeStateFile(juce::AudioPluginInstance& instance, const juce::File& file)
{
    juce::MemoryBlock state;
    instance.getStateInformation(state);
    if (! file.replaceWithData(state.getData(), state.getSize()))
        return juce::Result::fail("cannot write state '" + file.getFullPathName() + "'");
    return juce::Result::ok();
}

juce::Result readStateFile(juce::AudioPluginInstance& instance, const juce::File& file)
{
    const auto cannotRead = "cannot read state '" + file.getFullPathName() + "': ";
    if (! file.existsAsFile())
        return juce::Result::fail(cannotRead + "no such file");
    if (file.getSize() > kMaxStateBytes)
        return juce::Result::fail(cannotRead + "far too large for a saved state");

    juce::MemoryBlock state;
    if (! file.loadFileAsData(state))
        return juce::Result::fail(cannotRead + "the file cannot be opened");
    instance.setStateInformation(state.getData(), static_cast<int>(state.getSize()));
    return juce::Result::ok();
}
