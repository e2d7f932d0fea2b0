/*
 * Checks that a processor's state survives a save and a load, and that damaged data leaves the
 * processor as it was. The helpers set and read parameters in plain units, save to a block, and
 * build blocks by hand around any XML text. Tests that compare two processors move values off
 * their defaults first, so that a load which did nothing would be noticed. The byte layout is
 * checked separately from the round trip, because saved sessions depend on it.
 */
#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"

#include <gtest/gtest.h>

namespace
{
// Reads the plain value; an unknown id throws at the lookup, so a typo cannot pass as a zero.
float plainValue(OrbelaProcessor& processor, const char* id)
{
    return processor.paramValues.at(id)->load();
}

// The host's setter expects 0 to 1, hence the conversion: 50 on a range of 0 to 100 is sent as
// 0.5.
void setPlain(OrbelaProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.apvts.getParameter(id);
    parameter->setValueNotifyingHost(parameter->convertTo0to1(value));
}

juce::MemoryBlock saved(OrbelaProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation(block);
    return block;
}

// A state block as the host would hand it back, wrapped around the given XML text.
juce::MemoryBlock blockAround(const std::string& xml, int lengthField)
{
    // The layout is a four-byte magic, a four-byte length, the text and a closing zero. The length
    // is the caller's to choose, so that a test can state one that does not match the text.
    juce::MemoryBlock block;
    juce::MemoryOutputStream stream(block, false);
    // writeInt is little-endian, so the block starts with the bytes 56 43 32 21.
    stream.writeInt(0x21324356);
    stream.writeInt(lengthField);
    stream.write(xml.data(), xml.size());
    stream.writeByte(0);
    // Trims the block to the bytes written; the stream may have grown it further, and load passes
    // its size on.
    stream.flush();
    return block;
}

// States the true length, which leaves out the closing zero.
juce::MemoryBlock blockAround(const std::string& xml)
{
    return blockAround(xml, static_cast<int>(xml.size()));
}

void load(OrbelaProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation(block.getData(), static_cast<int>(block.getSize()));
}

TEST(State, FreshStateRestoresDefaultsAndChangedStateRestoresEveryValue)
{
    OrbelaProcessor source;
    OrbelaProcessor target;
    // The default is 100, so the 12 has to give way when the fresh state is loaded.
    setPlain(target, ParamId::amount, 12.0f);
    load(target, saved(source));
    for (const auto& parameter : kParameters)
        EXPECT_EQ(plainValue(target, parameter.id), plainValue(source, parameter.id)) << parameter.id;

    // Fractions, negative values and a range end. 3.3 and -23.9 have no exact float, so equality
    // also shows that the saved text keeps full precision.
    const std::pair<const char*, float> changes[] = {
        { ParamId::place, 73.0f }, { ParamId::amount, 37.25f }, { ParamId::size, -12.5f },
        { ParamId::bass, 3.3f },   { ParamId::out, -23.9f },    { ParamId::width, 200.0f },
    };
    for (const auto& [id, value] : changes)
        setPlain(source, id, value);
    OrbelaProcessor restored;
    load(restored, saved(source));
    for (const auto& parameter : kParameters)
        EXPECT_EQ(plainValue(restored, parameter.id), plainValue(source, parameter.id)) << parameter.id;
    EXPECT_EQ(restored.getName(), "ORBELA");
}

TEST(State, BytesAreTheMagicTheLengthOneLineOfXmlAndAZero)
{
    OrbelaProcessor processor;
    const auto block = saved(processor);
    const auto* bytes = static_cast<const juce::uint8*>(block.getData());
    // Eight bytes of header and the closing zero make nine; the offsets below need at least one
    // byte of text besides.
    ASSERT_GT(block.getSize(), 9u);
    EXPECT_EQ(bytes[0], 0x56);
    EXPECT_EQ(bytes[1], 0x43);
    EXPECT_EQ(bytes[2], 0x32);
    EXPECT_EQ(bytes[3], 0x21);
    EXPECT_EQ(juce::ByteOrder::littleEndianInt(bytes + 4), block.getSize() - 9);
    EXPECT_EQ(bytes[block.getSize() - 1], 0);

    const juce::String xml = juce::String::fromUTF8(reinterpret_cast<const char*>(bytes + 8),
                                                    static_cast<int>(block.getSize() - 9));
    EXPECT_FALSE(xml.containsChar('\n'));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMS>"));
    // The state is ordered by id, not in the host's order of parameters.
    const char* sortedIds[] = { "ambience", "amount", "bass", "bright", "comp", "distance", "drive", "leak",
                                "lowcut", "noise", "out", "place", "presence", "rattle", "size", "width" };
    int from = 0;
    for (const char* id : sortedIds)
    {
        // Each search starts at the previous match, so an id that comes too early is not found and
        // the -1 fails the check below.
        const int at = xml.indexOf(from, juce::String("<PARAM id=\"") + id + "\"");
        ASSERT_GE(at, from) << id;
        from = at;
    }
    EXPECT_TRUE(xml.contains("<PARAM id=\"place\" value=\"10.0\"/>")) << xml;
    EXPECT_TRUE(xml.contains("<PARAM id=\"amount\" value=\"100.0\"/>"));
}

struct RestoreCase
{
    const char* name;
    juce::MemoryBlock block;
    float expectedAmount;  // amount starts at 55 before loading
    float expectedOut;     // out starts at -6 before loading
};

TEST(State, RestoringAcceptsWhatIsValidAndIgnoresTheRest)
{
    const std::string valid = R"(<?xml version="1.0" encoding="UTF-8"?> <PARAMS><PARAM id="amount" value="20.0"/><PARAM id="out" value="3.0"/></PARAMS>)";
    const std::string deep = "<PARAMS>" + std::string(5000, '<') + "a";  // unparseable and deep
    // Each of the 100000 elements stays open, but the "/>" inside its quoted attribute looks like
    // an end to a scan that ignores quotes.
    std::string nested = "<PARAMS>";
    for (int i = 0; i < 100000; ++i)
        nested += "<a x=\"/>\">";
    // As long as the header alone, with no text after it.
    juce::MemoryBlock shortBlock(8, true);
    auto wrongMagic = blockAround(valid);
    static_cast<char*>(wrongMagic.getData())[0] = 0x55;

    // A refused block leaves 55 and -6 untouched. An accepted one replaces the whole state, so an
    // out that is missing from it goes to its default of 0 instead of staying at -6. A length of 1
    // << 30 is cut to the data at hand, but zero and negative lengths are refused. The truncated
    // case ends inside the id of the first PARAM.
    RestoreCase cases[] = {
        { "valid", blockAround(valid), 20.0f, 3.0f },
        { "lower-case root", blockAround(R"(<params><PARAM id="amount" value="20.0"/></params>)"), 20.0f, 0.0f },
        { "missing out returns it to its default",
          blockAround(R"(<PARAMS><PARAM id="amount" value="20.0"/></PARAMS>)"), 20.0f, 0.0f },
        { "length beyond the data is cut", blockAround(valid, 1 << 30), 20.0f, 3.0f },
        { "eight bytes", shortBlock, 55.0f, -6.0f },
        { "wrong magic", wrongMagic, 55.0f, -6.0f },
        { "zero length", blockAround(valid, 0), 55.0f, -6.0f },
        { "negative length", blockAround(valid, -5), 55.0f, -6.0f },
        { "not xml", blockAround("this is not xml"), 55.0f, -6.0f },
        { "truncated xml", blockAround(valid.substr(0, 60)), 55.0f, -6.0f },
        { "other root", blockAround(R"(<PRESET><PARAM id="amount" value="20.0"/></PRESET>)"), 55.0f, -6.0f },
        { "hostile nesting", blockAround(nested), 55.0f, -6.0f },
        { "deep garbage", blockAround(deep), 55.0f, -6.0f },
        { "processing instruction followed by text inside the root",
          blockAround(R"(<PARAMS><?x?>text<PARAM id="amount" value="20.0"/></PARAMS>)"), 55.0f, -6.0f },
    };
    for (const auto& c : cases)
    {
        OrbelaProcessor processor;
        // Neither the defaults (100 and 0) nor the values in the valid text (20 and 3), so an
        // ignored, a loaded and a reset state can be told apart.
        setPlain(processor, ParamId::amount, 55.0f);
        setPlain(processor, ParamId::out, -6.0f);
        load(processor, c.block);
        EXPECT_FLOAT_EQ(plainValue(processor, ParamId::amount), c.expectedAmount) << c.name;
        EXPECT_FLOAT_EQ(plainValue(processor, ParamId::out), c.expectedOut) << c.name;
    }
    OrbelaProcessor processor;
    // A host may have nothing to restore; amount stays at its default.
    processor.setStateInformation(nullptr, 0);
    EXPECT_EQ(plainValue(processor, ParamId::amount), 100.0f);
}

TEST(State, ValuesAreLimitedToTheirRangesAndUnknownIdsAreKept)
{
    OrbelaProcessor processor;
    load(processor, blockAround(R"(<PARAMS><PARAM id="place" value="37.6"/><PARAM id="width" value="250"/>)"
                                R"(<PARAM id="size" value="-1000"/><PARAM id="future" value="4.0"/></PARAMS>)"));
    // Place is a whole number, so 37.6 goes to 38; the other two stop at the nearest end of their
    // range.
    EXPECT_EQ(plainValue(processor, ParamId::place), 38.0f);
    EXPECT_EQ(plainValue(processor, ParamId::width), 200.0f);
    EXPECT_EQ(plainValue(processor, ParamId::size), -100.0f);

    const auto block = saved(processor);
    // Without a length, fromUTF8 reads up to the closing zero of the block.
    const juce::String xml = juce::String::fromUTF8(static_cast<const char*>(block.getData()) + 8);
    EXPECT_TRUE(xml.contains("<PARAM id=\"future\" value=\"4.0\"/>")) << xml;

    OrbelaProcessor another;
    // Off its default, so that equality below proves the second load took effect even with the
    // unknown id in the state.
    setPlain(another, ParamId::out, -6.0f);
    load(another, block);
    for (const auto& parameter : kParameters)
        EXPECT_EQ(plainValue(another, parameter.id), plainValue(processor, parameter.id)) << parameter.id;
}

} // namespace
