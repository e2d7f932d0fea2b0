/*
 * Checks the compare command in two stages: that parsing turns its options into references and
 * places or into an error, and that short real runs print the expected report. Parsing cases go
 * through parse and load no plug-in. The runs go through runCompareOn, which parses a line the
 * same way, hands the options to runCompare inside this process and returns the exit code with
 * what was printed. The full run reads the report by line index, so it asserts the line count
 * before it looks at a line.
 */
#include "tests/hosts/HostTestSupport.h"
#include "tests/support/ScopedHome.h"
#include "tools/host/CompareCommand.h"
#include "tools/host/HostCommandLine.h"

#include <gtest/gtest.h>

// orbela-host compare against several references (JUCE's reverb, installed LV2 plug-ins) with one
// instance of the plug-in per place: the command line, and a short run taking turns.
namespace
{
// Splits at each space and knows no quotes, so a bundle path put into a line must not contain a
// space.
ParsedHostCommandLine parse(const juce::String& line)
{
    return parseHostCommandLine(juce::StringArray::fromTokens(line, " ", ""));
}

TEST(CompareReferences, TakesReferencesInOrderAndOnePlacePerInstance)
{
    const auto parsed = parse("compare lv2 b - --against lv2:urn:dragonfly:room --places 7,37.0,84 "
                              "--against juce --against lv2:http://calf.sourceforge.net/plugins/Reverb");
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error;
    const auto& references = parsed.options.references;
    ASSERT_EQ(references.size(), 3u);
    // The references keep the order of the command line, and the one given as juce is told apart
    // by its empty URI.
    EXPECT_EQ(references[0].lv2Uri, "urn:dragonfly:room");
    EXPECT_TRUE(references[1].lv2Uri.isEmpty());
    EXPECT_EQ(references[2].lv2Uri, "http://calf.sourceforge.net/plugins/Reverb");
    EXPECT_EQ(parsed.options.places, (std::vector<float> { 7.0f, 37.0f, 84.0f }));

    const auto plain = parse("compare lv2 b -");
    ASSERT_TRUE(plain.error.isEmpty()) << plain.error;
    EXPECT_TRUE(plain.options.references.empty());
    EXPECT_TRUE(plain.options.places.empty());
}

TEST(CompareReferences, RefusesWhatItCannotUse)
{
    // Matching is case-sensitive here: juce is accepted as a reference, JUCE is not. The last two
    // lines give options of compare to other commands, which refuse them.
    for (const auto* line : {
             "compare lv2 b - --against",
             "compare lv2 b - --against lv2:",
             "compare lv2 b - --against vst3:b.vst3",
             "compare lv2 b - --against JUCE",
             "compare lv2 b - --places 7,,84",
             "compare lv2 b - --places seven",
             "compare lv2 b - --places 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17",
             "process lv2 b in.wav out.wav --against juce",
             "instances lv2 b 2 10 --places 7",
         })
    {
        EXPECT_TRUE(parse(line).error.isNotEmpty()) << line;
    }
}

struct Captured
{
    HostExitCode exitCode;
    juce::StringArray lines;  // stdout
    juce::String errors;      // stderr
};

Captured runCompareOn(const juce::String& line)
{
    const auto parsed = parse(line);
    // An expectation and not an assertion, because googletest's fatal assertions need a function
    // that returns void.
    EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const auto exitCode = runCompare(parsed.options);
    const juce::String out(testing::internal::GetCapturedStdout());
    // Trailing newlines are cut before splitting, as each would add an empty line to the count the
    // tests check.
    return { exitCode, juce::StringArray::fromLines(out.trimEnd()), juce::String(testing::internal::GetCapturedStderr()) };
}

// The plug-in's VST3 at two places against JUCE's reverb and against its own LV2 bundle, installed
// where JUCE's LV2 host looks (~/.lv2) and found by its URI like any other installed plug-in.
TEST(CompareReferences, EveryContenderRunsEveryRoundTakingTurnsToGoFirst)
{
    const ScopedHome home;
    // JUCE expands ~ when the File is built, so the scoped home has to be in place before this
    // line.
    const auto installed = juce::File("~/.lv2/ORBELA.lv2");
    ASSERT_TRUE(installed.getParentDirectory().createDirectory());
    ASSERT_TRUE(juce::File(ORBELA_LV2_BUNDLE).createSymbolicLink(installed, true));

    const auto run = runCompareOn(juce::String("compare vst3 ") + ORBELA_VST3_BUNDLE
                                  + " - --seconds 0.5 --rounds 3 --places 7,84 --against juce --against lv2:urn:varnu:orbela");
    ASSERT_EQ(run.exitCode, HostExitCode::ok) << run.errors;
    const auto& lines = run.lines;
    // One heading, four contenders, a separator, three rounds, the median heading, four medians, a
    // separator, the column names and two rows make 18.
    ASSERT_EQ(lines.size(), 18) << lines.joinIntoString("\n");
    EXPECT_EQ(lines[0], "Contenders:");
    EXPECT_TRUE(lines[1].startsWith("  ORBELA place 7 (VST3 --place 7)")) << lines[1];
    EXPECT_TRUE(lines[2].startsWith("  ORBELA place 84 (VST3 --place 84)")) << lines[2];
    EXPECT_TRUE(lines[3].startsWith("  JUCE reverb (room size 0.8")) << lines[3];
    EXPECT_EQ(lines[4], "  ORBELA (LV2 urn:varnu:orbela, at its defaults)");

    const char* firsts[] = { "ORBELA place 7", "ORBELA place 84", "JUCE reverb" };
    // Round r is led by contender r, so three rounds reach the first three of the four. The
    // results on each line still begin with place 7, whoever went first.
    for (int round = 0; round < 3; ++round)
    {
        const auto& line = lines[6 + round];
        EXPECT_TRUE(line.startsWith("round " + juce::String(round + 1) + " (" + firsts[round] + " first): ORBELA place 7 "))
            << line;
        EXPECT_EQ(juce::StringArray::fromTokens(line, ",", "").size(), 4) << line;
    }

    EXPECT_EQ(lines[9], "median of the rounds:");
    for (int i = 10; i < 14; ++i)
        EXPECT_TRUE(lines[i].endsWith("x real time")) << lines[i];
    EXPECT_TRUE(lines[15].trim() == "JUCE reverb  ORBELA") << lines[15];
    // The table has a row for each place of the plug-in and a column for each reference, hence two
    // ratios in a row.
    for (const auto& [row, name] : { std::pair { lines[16], "ORBELA place 7" }, std::pair { lines[17], "ORBELA place 84" } })
    {
        EXPECT_TRUE(row.startsWith(juce::String("  ") + name + " ")) << row;
        // Skips the indent of two and the name, so that the number in the name is not read as a
        // ratio: for "ORBELA place 84" the cut is at 2 + 15 = 17.
        auto ratios = juce::StringArray::fromTokens(row.substring(2 + juce::String(name).length()), " ", "");
        ratios.removeEmptyStrings();
        ASSERT_EQ(ratios.size(), 2) << row;
        // Text that is not a number reads as 0.0, so this also fails on a word in place of a
        // ratio.
        for (const auto& ratio : ratios)
            EXPECT_GT(ratio.getDoubleValue(), 0.0) << row;
    }
}

TEST(CompareReferences, AReferenceThatIsNotInstalledFailsWithItsUri)
{
    const auto run = runCompareOn(juce::String("compare vst3 ") + ORBELA_VST3_BUNDLE
                                  + " - --seconds 0.1 --rounds 1 --against lv2:urn:nobody:nothing");
    EXPECT_EQ(run.exitCode, HostExitCode::failure);
    EXPECT_TRUE(run.errors.contains("no installed LV2 plug-in has the URI 'urn:nobody:nothing'")) << run.errors;
    // The missing reference has to be reported before the list of contenders is printed.
    EXPECT_TRUE(run.lines.joinIntoString("").isEmpty());
}
} // namespace
