#include "tools/host/StateFiles.h"

#include "processor/XmlGuard.h"

namespace
{
constexpr juce::int64 kMaxStateBytes = 16 * 1024 * 1024;

// JUCE's VST3 hosting parses a state that starts with JUCE's XML block mark as XML; a text that
// its parser could loop on or read past is refused here first. Other states (LV2's) are not XML.
bool isSafeStateBlock(const juce::MemoryBlock& state)
{
    constexpr juce::uint32 xmlBlockMagic = 0x21324356;
    if (state.getSize() <= 8 || juce::ByteOrder::littleEndianInt(state.getData()) != xmlBlockMagic)
        return true;
    const auto length = juce::ByteOrder::littleEndianInt(juce::addBytesToPointer(state.getData(), 4));
    const auto present = std::min<size_t>(state.getSize() - 8, length);
    return isSafeXmlText({ static_cast<const char*>(state.getData()) + 8, present });
}
} // namespace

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
    if (! isSafeStateBlock(state))
        return juce::Result::fail(cannotRead + "its XML is damaged or hostile");
    instance.setStateInformation(state.getData(), static_cast<int>(state.getSize()));
    return juce::Result::ok();
}
