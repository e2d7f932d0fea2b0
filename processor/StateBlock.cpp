#include "processor/StateBlock.h"

#include "processor/XmlGuard.h"

#include <cmath>
#include <cstdlib>

namespace
{
// A copy of an outside child with each property once: JUCE keeps repeated XML attributes as
// repeated properties, which reads one and writes another, so the first of each name is kept.
juce::ValueTree withUniqueProperties(const juce::ValueTree& child)
{
    juce::ValueTree clean(child.getType());
    for (int i = 0; i < child.getNumProperties(); ++i)
    {
        const auto name = child.getPropertyName(i);
        if (! clean.hasProperty(name))
            clean.setProperty(name, child.getProperty(name), nullptr);
    }
    for (const auto& grandchild : child)
        clean.appendChild(grandchild.createCopy(), nullptr);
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

    auto tree = juce::ValueTree::fromXml(*xml);
    sanitise(tree);
    apvts.replaceState(tree);
}
