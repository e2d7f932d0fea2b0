#include "processor/StateBlock.h"

#include "processor/XmlGuard.h"

#include <cmath>
#include <cstdlib>

namespace
{
// JUCE's mark at the start of a saved block that holds XML.
constexpr juce::uint32 kStateBlockMagic = 0x21324356;

// A copy of an outside child with each property once and nothing inside it: JUCE keeps repeated
// XML attributes as repeated properties, which reads one and writes another, so the first of
// each name is kept; and our parameters never have children, whose one-line rewriting by JUCE is
// where its XML writer is fragile.
juce::ValueTree withUniqueProperties(const juce::ValueTree& child)
{
    juce::ValueTree clean(child.getType());
    for (int i = 0; i < child.getNumProperties(); ++i)
    {
        const auto name = child.getPropertyName(i);
        if (! clean.hasProperty(name))
            clean.setProperty(name, child.getProperty(name), nullptr);
    }
    return clean;
}

// True when the property is a finite decimal number and nothing else, as JUCE writes it. JUCE
// reads "nan" as NaN, and text or control characters around the digits loosely and not the same
// way after a resave, so such values are not trusted.
bool isPlainNumber(const juce::var& property)
{
    const auto text = property.toString();
    if (text.isEmpty() || ! text.containsOnly("0123456789+-.eE"))
        return false;
    const auto utf8 = text.toStdString();
    char* end = nullptr;
    const double number = std::strtod(utf8.c_str(), &end);
    return end == utf8.c_str() + utf8.size() && std::isfinite(number);
}

// Makes an outside tree safe to bind: a value that is not a plain finite number could reach the
// audio path as NaN or load differently each time, so it is dropped and the parameter takes its
// default; and of several children with
// one id only the last, the one the parameter binds to, is kept, so that saving and loading again
// gives the same values.
void sanitise(juce::ValueTree& tree)
{
    const juce::Identifier id("id");
    const juce::Identifier value("value");
    juce::StringArray seen;
    for (int i = tree.getNumChildren(); --i >= 0;)
    {
        auto child = withUniqueProperties(tree.getChild(i));
        tree.removeChild(i, nullptr);
        if (child.hasProperty(id))
        {
            const auto key = child.getProperty(id).toString();
            if (seen.contains(key))
                continue;
            seen.add(key);
        }
        if (child.hasProperty(value) && ! isPlainNumber(child.getProperty(value)))
            child.removeProperty(value, nullptr);
        tree.addChild(child, i, nullptr);
    }
}
} // namespace

void writeStateBlock(juce::AudioProcessorValueTreeState& apvts, juce::MemoryBlock& destination)
{
    // copyState flushes every parameter's value into its child under the tree's lock.
    const auto xml = apvts.copyState().createXml();
    juce::AudioProcessor::copyXmlToBinary(*xml, destination);
}

std::unique_ptr<juce::XmlElement> parseStateBlock(const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt(data) != kStateBlockMagic)
        return {};
    const auto length = static_cast<int>(juce::ByteOrder::littleEndianInt(juce::addBytesToPointer(data, 4)));
    if (length <= 0)
        return {};
    return parseGuardedXml({ static_cast<const char*>(data) + 8,
                             static_cast<size_t>(juce::jmin(sizeInBytes - 8, length)) });
}

juce::MemoryBlock makeStateBlock(std::string_view xmlText)
{
    juce::MemoryBlock block;
    juce::MemoryOutputStream out(block, false);
    out.writeInt(static_cast<int>(kStateBlockMagic));
    out.writeInt(static_cast<int>(xmlText.size()));
    out.write(xmlText.data(), xmlText.size());
    out.writeByte(0);
    return block;
}

void readStateBlock(juce::AudioProcessorValueTreeState& apvts, const void* data, int sizeInBytes)
{
    const auto xml = parseStateBlock(data, sizeInBytes);
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase(apvts.state.getType().toString()))
        return;

    auto tree = juce::ValueTree::fromXml(*xml);
    sanitise(tree);
    apvts.replaceState(tree);
}
