#include "tests/hosts/HostTestSupport.h"
#include "tests/support/HostileSettingsFiles.h"
#include "tests/support/ScopedHome.h"
#include "tools/host/BlockProcessing.h"

// Every instance reads the per-user settings file when it is created, so a damaged file must not
// take down a host that loads the plug-in: each instance is made, plays a block and leaves the
// file as it was.
namespace
{
class HostedWithHostileSettings : public HostedPluginTest
{
};

TEST_P(HostedWithHostileSettings, InstancesLoadAndPlayWhateverTheSettingsFileHolds)
{
    const ScopedHome home;
    for (const auto& hostile : kHostileSettingsFiles)
    {
        SCOPED_TRACE(hostile.name);
        const auto file = home.writeSettings(hostile.text);
        const auto instance = newInstance();
        ASSERT_NE(instance, nullptr);
        ASSERT_TRUE(prepareForChannels(*instance, 2, 48000.0, 256, false));
        juce::AudioBuffer<float> block(2, 256);
        block.clear();
        juce::MidiBuffer midi;
        instance->processBlock(block, midi);
        EXPECT_EQ(file.loadFileAsString(), juce::String::fromUTF8(hostile.text));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, HostedWithHostileSettings, ::testing::ValuesIn(kFormatsUnderTest), formatTestName);
} // namespace
