/*
 * Checks how the interface language is chosen, stored and read back. The fixture points the
 * settings options at a temporary folder, and the tests write raw text there, read the preference
 * with a made-up system language, or switch the language and look at the file that results. The
 * last test goes through a whole processor instead, with a temporary home in place of the
 * fixture's options.
 */
#include "processor/LanguagePreference.h"
#include "processor/OrbelaProcessor.h"
#include "tests/support/HostileSettingsFiles.h"
#include "tests/support/ScopedHome.h"

#include <gtest/gtest.h>

namespace
{
// A settings file in a temporary folder, so tests never touch the user's own preference.
class LanguagePreference : public ::testing::Test
{
protected:
    juce::TemporaryFile folder;
    // Starts from the real options, so that only the folder differs from what the plugin uses.
    juce::PropertiesFile::Options options = settingsOptions();

    void SetUp() override
    {
        folder.getFile().createDirectory();
        // An absolute folder name replaces the default location instead of being appended to it,
        // which keeps settingsFile inside the temporary folder.
        options.folderName = folder.getFile().getFullPathName();
    }

    void TearDown() override { folder.getFile().deleteRecursively(); }

    juce::File settingsFile() const { return options.getDefaultFile(); }

    void writeSettings(const juce::String& text) const { settingsFile().replaceWithText(text); }

    // Stands in for the system's language lookup. The lambda keeps only the pointer, so code has
    // to outlive it; the string literals used here do.
    static SystemLanguageSource system(const char* code)
    {
        return [code] { return juce::String(code); };
    }
};

TEST_F(LanguagePreference, WithoutAFileTheSystemLanguageDecidesAndNothingIsWritten)
{
    // Case and region do not matter for Spanish, and anything else, the empty code included, gives
    // English.
    const std::pair<const char*, int> cases[] = {
        { "es", kSpanish }, { "ES", kSpanish }, { "es-419", kSpanish }, { "fr", kEnglish },
        { "en", kEnglish }, { "", kEnglish },   { "C", kEnglish },
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(readLanguagePreference(options, system(code)), expected) << code;
    EXPECT_FALSE(settingsFile().exists());
}

TEST_F(LanguagePreference, AStoredChoiceWinsOverTheSystem)
{
    // The stored number is the language itself, 0 for Spanish and 1 for English. Text that is no
    // number behaves like a stored 0, so it gives Spanish even on a French system, whereas -1
    // leaves the choice to the system.
    const std::tuple<const char*, const char*, int> cases[] = {
        { "1", "es", kEnglish },
        { "0", "fr", kSpanish },
        { "-1", "es", kSpanish },       // like a missing key
        { "-1", "fr", kEnglish },
        { "not a number", "fr", kSpanish },
    };
    for (const auto& [stored, code, expected] : cases)
    {
        writeSettings(juce::String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n"
                                   "  <VALUE name=\"lang\" val=\"") + stored + "\"/>\n</PROPERTIES>\n");
        EXPECT_EQ(readLanguagePreference(options, system(code)), expected) << stored << " " << code;
    }
}

TEST_F(LanguagePreference, UnreadableOrHostileFilesFallBackToTheSystem)
{
    // Plain garbage, a tag cut short, 5000 nested elements left open, and a long run of text
    // without markup.
    const juce::String cases[] = {
        "garbage", "<PROPERTIES><VALUE name=\"lang\"",
        "<PROPERTIES>" + juce::String::repeatedString("<VALUE>", 5000),
        juce::String::repeatedString("x", 100000),
    };
    for (const auto& text : cases)
    {
        writeSettings(text);
        // The message shows only the first 40 characters, as some cases run to tens of thousands.
        EXPECT_EQ(readLanguagePreference(options, system("es")), kSpanish) << text.substring(0, 40);
    }
}

TEST_F(LanguagePreference, FilesNotOfOurOwnShapeAreLeftAloneAndReplacedAtTheNextSwitch)
{
    for (const auto& hostile : kHostileSettingsFiles)
    {
        SCOPED_TRACE(hostile.name);
        writeSettings(hostile.text);
        // Two system languages with different answers show that the file has no say: a value taken
        // from it would give the same result twice.
        EXPECT_EQ(readLanguagePreference(options, system("es")), kSpanish);
        EXPECT_EQ(readLanguagePreference(options, system("fr")), kEnglish);
        EXPECT_EQ(settingsFile().loadFileAsString(), juce::String::fromUTF8(hostile.text)) << "reading never writes";

        // Starts on the other language, because choosing the active one writes nothing and the
        // file would stay as it is.
        std::atomic<int> language { kSpanish };
        writeLanguagePreference(language, kEnglish, options);
        EXPECT_EQ(readLanguagePreference(options, system("es")), kEnglish);
    }
}

TEST_F(LanguagePreference, SwitchingWritesOnceAndReachesNewInstances)
{
    std::atomic<int> language { kSpanish };
    writeLanguagePreference(language, kSpanish, options);
    EXPECT_FALSE(settingsFile().exists()) << "choosing the active language writes nothing";

    // The first real change updates the atomic and creates the file; both are checked, as running
    // instances use the one and new ones the other.
    writeLanguagePreference(language, kEnglish, options);
    EXPECT_EQ(language.load(), kEnglish);
    ASSERT_TRUE(settingsFile().existsAsFile());
    const auto xml = juce::parseXML(settingsFile());
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->getTagName(), "PROPERTIES");
    EXPECT_EQ(xml->getChildByAttribute("name", "lang")->getStringAttribute("val"), "1");
    EXPECT_EQ(readLanguagePreference(options, system("es")), kEnglish);

    const auto modified = settingsFile().getLastModificationTime();
    // The language is already English here, so the file must keep its time stamp.
    writeLanguagePreference(language, kEnglish, options);
    EXPECT_EQ(settingsFile().getLastModificationTime(), modified);
}

TEST_F(LanguagePreference, SwitchingReplacesAHostileFile)
{
    // Ten thousand open elements. The switch has to replace the file without keeping anything from
    // it.
    writeSettings("<PROPERTIES>" + juce::String::repeatedString("<a>", 10000));
    std::atomic<int> language { kEnglish };
    writeLanguagePreference(language, kSpanish, options);
    EXPECT_EQ(readLanguagePreference(options, system("fr")), kSpanish);
}

TEST_F(LanguagePreference, SwitchingDropsValuesHoldingMarkupAndKeepsPlainOnes)
{
    // Of our shape, so it is read; JUCE would save the markup back as child elements, a file the
    // reader refuses, and the choice would be lost.
    writeSettings(R"(<PROPERTIES><VALUE name="other" val="&lt;a&gt;&lt;b/&gt;&lt;/a&gt;"/>)"
                  R"(<VALUE name="plain" val="kept"/></PROPERTIES>)");
    std::atomic<int> language { kSpanish };
    writeLanguagePreference(language, kEnglish, options);
    EXPECT_EQ(readLanguagePreference(options, system("es")), kEnglish);

    // A fresh PropertiesFile loads from disk, so this sees what was saved and not what the writer
    // held in memory.
    const juce::PropertiesFile file(options);
    EXPECT_FALSE(file.containsKey("other"));
    EXPECT_EQ(file.getValue("plain"), "kept");
}

TEST_F(LanguagePreference, SettingsLiveInTheVarnuFolder)
{
    // Asks for the options anew, since the fixture's copy has its folder name replaced.
    const auto defaults = settingsOptions();
    EXPECT_EQ(defaults.getDefaultFile().getFileName(), "Varnu.settings");
    EXPECT_EQ(defaults.getDefaultFile().getParentDirectory().getFileName(), "Varnu");
    EXPECT_EQ(defaults.storageFormat, juce::PropertiesFile::storeAsXML);
    EXPECT_FALSE(defaults.commonToAllUsers);
    EXPECT_FALSE(defaults.ignoreCaseOfKeyNames);
}
} // namespace

namespace
{
// A damaged settings file once crashed every host at instantiation: a new processor must start
// on the language it would take without any file, and leave the file as it was.
TEST(ProcessorLanguage, ANewProcessorTreatsAHostileSettingsFileAsAbsent)
{
    // Stays in scope for the whole test, so that each processor built below looks for its settings
    // in the temporary home.
    const ScopedHome home;
    // Taken before any file is written; the result depends on the machine's language, so it is
    // measured instead of assumed.
    const int withoutFile = OrbelaProcessor().language.load();
    for (const auto& hostile : kHostileSettingsFiles)
    {
        SCOPED_TRACE(hostile.name);
        const auto file = home.writeSettings(hostile.text);
        // The language is picked up at construction, hence a new processor for each file.
        EXPECT_EQ(OrbelaProcessor().language.load(), withoutFile);
        EXPECT_EQ(file.loadFileAsString(), juce::String::fromUTF8(hostile.text));
    }
}
} // namespace
