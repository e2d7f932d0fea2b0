#include "processor/StateBlock.h"

#include "processor/XmlGuard.h"

void writeStateBlock(juce::AudioProcessorValueTreeState& apvts, juce::MemoryBlock& destination)
{
    // copyState flushes every parameter's value into its child under the tree's lock.
    const auto xml = apvts.copyState().createXml();
    juce::AudioProcessor::copyXmlToBinary(*xml, destination);
}

void readStateBlock(juce::AudioProcessorValueTreeState& apvts, const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magic = 0x21324356;
    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt(data) != magic)
        return;

    const auto length = static_cast<int>(juce::ByteOrder::littleEndianInt(juce::addBytesToPointer(data, 4)));
    if (length <= 0)
        return;

    // A length larger than the data present is cut to the data present.
    const auto xml = parseGuardedXml({ static_cast<const char*>(data) + 8,
                                       static_cast<size_t>(juce::jmin(sizeInBytes - 8, length)) });
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase(apvts.state.getType().toString()))
        return;

    apvts.replaceState(juce::ValueTree::fromXml(*xml));
}
