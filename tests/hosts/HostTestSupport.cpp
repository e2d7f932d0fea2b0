/*
 * Shared support for the host tests: it keeps JUCE running around them, opens bundles and makes
 * instances, provides temporary folders and runs the renderer as a child process. HostedPluginTest
 * opens the bundle of the current format in SetUp, and newInstance then creates from that loader.
 * The renderer's output also supplies the place names.
 */
#include "tests/hosts/HostTestSupport.h"

#include <juce_events/juce_events.h>

#include <vector>

namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int kBlockSize = 512;
constexpr int kRendererTimeoutMs = 60000;

// Plug-in hosting runs on the message thread: the one that runs the tests.
class JuceRuntime : public ::testing::Environment
{
public:
    void SetUp() override { runtime = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
    void TearDown() override { runtime.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> runtime;
};

// Registered during static initialisation, before the tests run. googletest takes ownership of the
// environment, so it must not be deleted here.
[[maybe_unused]] const auto* const juceRuntime = ::testing::AddGlobalTestEnvironment(new JuceRuntime);
} // namespace

// googletest builds the test's name from this, so it must be unique among the formats and free of
// spaces and punctuation.
std::string formatTestName(const ::testing::TestParamInfo<FormatUnderTest>& info)
{
    return nameOf(info.param.kind).toStdString();
}

void PrintTo(const FormatUnderTest& format, std::ostream* out)
{
    *out << nameOf(format.kind);
}

void HostedPluginTest::SetUp()
{
    const auto opened = loader.open(kind(), juce::File(GetParam().bundlePath));
    ASSERT_TRUE(opened.wasOk()) << opened.getErrorMessage();
}

std::unique_ptr<juce::AudioPluginInstance> HostedPluginTest::newInstance()
{
    juce::String error;
    auto instance = loader.createInstance(kSampleRate, kBlockSize, error);
    // Does not end the test: the caller gets the null pointer and has to check it.
    EXPECT_NE(instance, nullptr) << error;
    return instance;
}

void openVst3(PluginLoader& loader)
{
    const auto opened = loader.open(PluginFormatKind::vst3, juce::File(ORBELA_VST3_BUNDLE));
    // A failure here returns from this function only; the calling test carries on unless it checks
    // for it.
    ASSERT_TRUE(opened.wasOk()) << opened.getErrorMessage();
}

ScratchFolder::ScratchFolder()
    : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                 .getNonexistentChildFile("orbela-host-test", ""))
{
    folder.createDirectory();
}

ScratchFolder::~ScratchFolder()
{
    folder.deleteRecursively();
}

ChildRun runRenderer(const juce::StringArray& arguments)
{
    juce::StringArray command { ORBELA_RENDER_PATH };
    command.addArray(arguments);
    juce::ChildProcess process;
    if (! process.start(command))
        return {};
    ChildRun run;
    // Reading comes before waiting, because a child that fills its output pipe would block and
    // never finish.
    run.output = process.readAllProcessOutput();
    process.waitForProcessToFinish(kRendererTimeoutMs);
    run.exitCode = static_cast<int>(process.getExitCode());
    return run;
}

juce::StringArray placeNamesFromRenderer()
{
    const auto run = runRenderer({ "--list" });
    juce::StringArray names;
    for (const auto& line : juce::StringArray::fromLines(run.output.trimEnd()))
    {
        const auto fields = juce::StringArray::fromTokens(line, "\t", "");
        // A line counts only if it has four fields and its number is the next one due: after two
        // names, that is 2. A name's index is therefore its place number.
        if (fields.size() == 4 && fields[0].getIntValue() == names.size())
            names.add(fields[2]);
    }
    return names;
}

juce::String rereadAsUtf8(const juce::String& readAsLatin1)
{
    std::vector<char> bytes;
    // Turns each character back into the one byte it was read from, so characters must lie below
    // 256: 0xC3 and 0xA9 become a single é.
    for (const auto character : readAsLatin1)
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(character)));
    return juce::String::fromUTF8(bytes.data(), static_cast<int>(bytes.size()));
}
