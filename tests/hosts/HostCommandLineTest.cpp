/*
 * Feeds whole command lines to parseHostCommandLine and checks the options or the error that come
 * back; no plug-in is loaded and no file needs to exist. The accepted lines cover the process,
 * instances and editor commands, with their defaults where options are left out. The refused lines
 * need only some error text, so the wording of messages can change freely.
 */
#include "tools/host/HostCommandLine.h"

#include <gtest/gtest.h>

// The orbela-host command line: subcommands, positional arguments and options.
namespace
{
// An empty line gives no tokens at all, which is how the help test stands for a call without
// arguments.
ParsedHostCommandLine parse(const juce::String& line)
{
    return parseHostCommandLine(juce::StringArray::fromTokens(line, " ", ""));
}

TEST(HostCommandLine, ProcessTakesItsFilesBlockTailStateAndParametersInAnyOrder)
{
    // Options stand between the files on purpose: what is left after taking them out is read in
    // order as bundle, input and output. The format is matched without regard to case, and -6 has
    // to be taken as the value of --out although it begins with a dash.
    const auto parsed = parse("process LV2 bundle.lv2 --place 60 in.wav --block 480 out.wav --out -6 --tail 2.5"
                              " --state a.state --save-state b.state");
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error;
    const auto& options = parsed.options;
    EXPECT_EQ(options.command, HostCommand::process);
    EXPECT_EQ(options.format, PluginFormatKind::lv2);
    // Relative paths are resolved against the working directory, so the expected files are built
    // from it too.
    const auto here = juce::File::getCurrentWorkingDirectory();
    EXPECT_EQ(options.bundle, here.getChildFile("bundle.lv2"));
    EXPECT_EQ(options.input, here.getChildFile("in.wav"));
    EXPECT_EQ(options.output, here.getChildFile("out.wav"));
    EXPECT_EQ(options.blockSize, 480);
    EXPECT_EQ(options.tailSeconds, 2.5);
    EXPECT_EQ(options.stateToLoad, here.getChildFile("a.state"));
    EXPECT_EQ(options.stateToSave, here.getChildFile("b.state"));
    // Options such as --place and --out, which set plug-in parameters, are collected in the order
    // given, with the dashes removed from their names.
    ASSERT_EQ(options.parameters.size(), 2u);
    EXPECT_EQ(options.parameters[0].id, "place");
    EXPECT_FLOAT_EQ(options.parameters[0].value, 60.0f);
    EXPECT_EQ(options.parameters[1].id, "out");
    EXPECT_FLOAT_EQ(options.parameters[1].value, -6.0f);
}

TEST(HostCommandLine, DefaultsToTheRenderersBlockAndThePluginsOwnTail)
{
    const auto parsed = parse("process vst3 b in.wav out.wav");
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error;
    EXPECT_EQ(parsed.options.blockSize, 512);
    // Empty means that no tail was asked for, which is not the same as a tail of 0 seconds.
    EXPECT_FALSE(parsed.options.tailSeconds.has_value());
    EXPECT_TRUE(parsed.options.parameters.empty());
}

TEST(HostCommandLine, InstancesTakesACountAndSeconds)
{
    // The count is a whole number while the seconds may have a fraction; a parameter may follow
    // both.
    const auto parsed = parse("instances vst3 b 10 2.5 --amount 50");
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error;
    EXPECT_EQ(parsed.options.command, HostCommand::instances);
    EXPECT_EQ(parsed.options.instanceCount, 10);
    EXPECT_DOUBLE_EQ(parsed.options.seconds, 2.5);
    ASSERT_EQ(parsed.options.parameters.size(), 1u);
}

TEST(HostCommandLine, EditorTakesABundleAndWhatToDoOnceTheWindowShows)
{
    const auto parsed = parse("editor LV2 bundle.lv2 --size 1350x870 --reopen 50 --automate 2.5 --quit-after 10"
                              " --place 37 --block 256");
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error;
    const auto& options = parsed.options;
    EXPECT_EQ(options.command, HostCommand::editor);
    EXPECT_EQ(options.format, PluginFormatKind::lv2);
    EXPECT_EQ(options.bundle, juce::File::getCurrentWorkingDirectory().getChildFile("bundle.lv2"));
    // Asserted first, since the next two lines read through the optional.
    ASSERT_TRUE(options.windowSize.has_value());
    EXPECT_EQ(options.windowSize->width, 1350);
    EXPECT_EQ(options.windowSize->height, 870);
    EXPECT_EQ(options.reopenCount, 50);
    EXPECT_DOUBLE_EQ(options.automationSeconds, 2.5);
    EXPECT_EQ(options.quitAfterSeconds, 10.0);
    EXPECT_EQ(options.blockSize, 256);
    ASSERT_EQ(options.parameters.size(), 1u);
    EXPECT_EQ(options.parameters[0].id, "place");
}

TEST(HostCommandLine, EditorRunsUntilToldToQuitWhenGivenNoOptions)
{
    const auto parsed = parse("editor vst3 b");
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error;
    // Size and quitting time are optionals that stay empty, while the reopen count and the
    // automation time use zero for nothing to do.
    EXPECT_FALSE(parsed.options.windowSize.has_value());
    EXPECT_EQ(parsed.options.reopenCount, 0);
    EXPECT_DOUBLE_EQ(parsed.options.automationSeconds, 0.0);
    EXPECT_FALSE(parsed.options.quitAfterSeconds.has_value());
}

TEST(HostCommandLine, NoArgumentsOrHelpShowsTheHelp)
{
    for (const auto* line : { "", "--help", "-h", "help" })
    {
        const auto parsed = parse(line);
        // Asking for help is a valid command and not an error, so both the empty error and the
        // command are checked.
        EXPECT_TRUE(parsed.error.isEmpty()) << line;
        EXPECT_EQ(parsed.options.command, HostCommand::showHelp) << line;
    }
}

TEST(HostCommandLine, RefusesWhatItCannotUse)
{
    // Lines without a note test the edges of a value. 65537 is one above 65536 and 1e999 is beyond
    // the range of a double. 0x580 is a width of 0 and a height of 580, not a hexadecimal number,
    // and 900x580x2 has one part too many. The last three give a command an option that belongs to
    // another.
    for (const auto* line : {
             "render vst3 b in.wav out.wav",           // unknown command
             "process au b in.wav out.wav",            // unknown format
             "process vst3 b in.wav",                  // missing output
             "process vst3 b in.wav out.wav extra",    // one file too many
             "process vst3 b in.wav out.wav --block 0",
             "process vst3 b in.wav out.wav --block 65537",
             "process vst3 b in.wav out.wav --tail -1",
             "process vst3 b in.wav out.wav --amount",  // option without a value
             "process vst3 b in.wav out.wav --amount loud",
             "process vst3 b in.wav out.wav --amount 1e999",
             "instances vst3 b -1 10",
             "instances vst3 b 2 ten",
             "instances vst3 b 2 10 --state a.state",
             "editor vst3",                            // missing bundle
             "editor vst3 b extra",
             "editor vst3 b --size 900",
             "editor vst3 b --size 900x",
             "editor vst3 b --size 0x580",
             "editor vst3 b --size 900x580x2",
             "editor vst3 b --size 99999x580",
             "editor vst3 b --reopen -1",
             "editor vst3 b --reopen 2.5",
             "editor vst3 b --automate -1",
             "editor vst3 b --quit-after soon",
             "editor vst3 b --tail 1",                 // process only
             "process vst3 b in.wav out.wav --size 900x580",
             "instances vst3 b 2 10 --automate 5",
         })
    {
        EXPECT_TRUE(parse(line).error.isNotEmpty()) << line;
    }
}
} // namespace
