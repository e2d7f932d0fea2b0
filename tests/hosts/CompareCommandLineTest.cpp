/*
 * Feeds whole command lines to the parser as text and checks either the options it fills in or
 * that it reports an error. No plug-in or audio file is opened, so the names in the lines need not
 * exist. Accepted lines are checked for an empty error first, as the options are only compared
 * after that.
 */
#include "tools/host/HostCommandLine.h"

#include <gtest/gtest.h>

// The orbela-host compare command line: its input, rounds and synthesised seconds, and the options
// that belong to one subcommand only.
namespace
{
// Splits at spaces with no quote characters, so a path in a test line cannot contain a space.
ParsedHostCommandLine parse(const juce::String& line)
{
    return parseHostCommandLine(juce::StringArray::fromTokens(line, " ", ""));
}

// Options may stand between the plain arguments, whose own order still counts: format, then
// bundle, then input. The format is also accepted in capitals.
TEST(CompareCommandLine, TakesAFileRoundsBlockAndParametersInAnyOrder)
{
    const auto parsed = parse("compare VST3 --rounds 9 bundle.vst3 --place 7 in.wav --block 256");
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error;
    const auto& options = parsed.options;
    EXPECT_EQ(options.command, HostCommand::compare);
    EXPECT_EQ(options.format, PluginFormatKind::vst3);
    // Relative names are expected to resolve against the working directory.
    const auto here = juce::File::getCurrentWorkingDirectory();
    EXPECT_EQ(options.bundle, here.getChildFile("bundle.vst3"));
    EXPECT_EQ(options.input, here.getChildFile("in.wav"));
    EXPECT_FALSE(options.synthesisedSeconds.has_value());
    EXPECT_EQ(options.rounds, 9);
    EXPECT_EQ(options.blockSize, 256);
    // Guards the indexing below, which would be undefined on an empty list.
    ASSERT_EQ(options.parameters.size(), 1u);
    EXPECT_EQ(options.parameters[0].id, "place");
    EXPECT_FLOAT_EQ(options.parameters[0].value, 7.0f);
}

// The dash stands for synthesised input and may come before or after --seconds. The lines also pin
// the defaults of 7 rounds and 512 samples per block.
TEST(CompareCommandLine, ADashSynthesisesAMinuteUnlessToldOtherwise)
{
    const struct
    {
        const char* line;
        double seconds;
    } cases[] = {
        { "compare lv2 b -", 60.0 },
        { "compare lv2 b - --seconds 2.5", 2.5 },
        { "compare lv2 b --seconds 600 -", 600.0 },
    };
    for (const auto& c : cases)
    {
        const auto parsed = parse(c.line);
        ASSERT_TRUE(parsed.error.isEmpty()) << c.line << ": " << parsed.error;
        ASSERT_TRUE(parsed.options.synthesisedSeconds.has_value()) << c.line;
        EXPECT_DOUBLE_EQ(*parsed.options.synthesisedSeconds, c.seconds) << c.line;
        EXPECT_EQ(parsed.options.rounds, 7) << c.line;
        EXPECT_EQ(parsed.options.blockSize, 512) << c.line;
    }
}

// Pins the limits from outside: 0 and 1001 rounds are refused, and 600.5 seconds is too long
// although 600 is accepted above. The last two lines give compare's options to other subcommands.
TEST(CompareCommandLine, RefusesWhatItCannotUse)
{
    for (const auto* line : {
             "compare vst3 b",                         // no input
             "compare vst3 b in.wav out.wav",          // compare writes no file
             "compare vst3 b in.wav --rounds 0",
             "compare vst3 b in.wav --rounds 1001",
             "compare vst3 b in.wav --rounds 2.5",
             "compare vst3 b in.wav --seconds 10",     // seconds only for synthesised input
             "compare vst3 b - --seconds 0",
             "compare vst3 b - --seconds 600.5",
             "compare vst3 b - --seconds nan",
             "compare vst3 b - --tail 1",
             "compare vst3 b - --state a.state",
             "compare vst3 b - --save-state b.state",
             "process vst3 b in.wav out.wav --rounds 3",
             "instances vst3 b 2 10 --seconds 3",
         })
    {
        // Only the presence of an error is checked, so its wording can change freely.
        EXPECT_TRUE(parse(line).error.isNotEmpty()) << line;
    }
}
} // namespace
