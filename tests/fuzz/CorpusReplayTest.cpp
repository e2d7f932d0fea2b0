/*
 * Replays the stored fuzz seeds as ordinary tests, passing each file's bytes to the same check as
 * its fuzz target and expecting an empty fault text.
 */
#include "tests/fuzz/HostileInput.h"

#include <gtest/gtest.h>

namespace
{
// Every seed of one fuzz target's corpus, in a stable order.
juce::Array<juce::File> seeds(const char* target)
{
    auto files = juce::File(ORBELA_FUZZ_CORPUS).getChildFile(target).findChildFiles(juce::File::findFiles, false);
    // The file system gives no fixed order, and the state check reuses one processor, so order can
    // matter.
    files.sort();
    return files;
}

juce::MemoryBlock contents(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes;
}

TEST(FuzzCorpus, EverySavedStateSeedKeepsTheParametersSaneAndLetsAValidStateRestore)
{
    const auto files = seeds("state");
    // A missing or empty folder gives no seeds, and the loop would then pass without checking
    // anything.
    ASSERT_FALSE(files.isEmpty()) << ORBELA_FUZZ_CORPUS;
    for (const auto& file : files)
    {
        const auto bytes = contents(file);
        EXPECT_EQ(checkHostileState(static_cast<const std::uint8_t*>(bytes.getData()), bytes.getSize()), "")
            << file.getFileName();
    }
}

TEST(FuzzCorpus, EverySettingsSeedReadsAsALanguageWithoutTouchingTheFile)
{
    // This only picks an unused name; the next line makes a folder there.
    const juce::TemporaryFile folder;
    folder.getFile().createDirectory();
    const auto files = seeds("settings");
    ASSERT_FALSE(files.isEmpty()) << ORBELA_FUZZ_CORPUS;
    for (const auto& file : files)
    {
        const auto bytes = contents(file);
        EXPECT_EQ(checkHostileSettings(folder.getFile(), static_cast<const std::uint8_t*>(bytes.getData()),
                                       bytes.getSize()),
                  "")
            << file.getFileName();
    }
    folder.getFile().deleteRecursively();
}
} // namespace
