/*
 * Asks new instances of each format for latency, tail and bus layouts, and compares the answers
 * with what FormatUnderTest holds for that format. Each rate and each layout gets an instance of
 * its own, so no answer can depend on an earlier case.
 */
#include "tests/hosts/HostTestSupport.h"
#include "tools/host/BlockProcessing.h"

// The fixed answers a host gets once it has prepared an instance: latency, tail and the channel
// layouts it may use.
namespace
{
class HostedAnswers : public HostedPluginTest
{
};

TEST_P(HostedAnswers, NoLatencyAndTheFormatsTailAtEveryRate)
{
    for (const double rate : { 44100.0, 48000.0, 96000.0 })
    {
        SCOPED_TRACE(rate);
        const auto instance = newInstance();
        ASSERT_NE(instance, nullptr);
        ASSERT_TRUE(prepareForChannels(*instance, 2, rate, 512, false));
        EXPECT_EQ(instance->getLatencySamples(), 0);
        // The tail is expected in seconds and so must not change with the sample rate.
        EXPECT_DOUBLE_EQ(instance->getTailLengthSeconds(), GetParam().reportedTailSeconds);
        instance->releaseResources();
    }
}

// A main input and output layout a host may offer.
struct LayoutCase
{
    const char* description;
    int inputChannels;
    int outputChannels;
    bool accepted;
};

TEST_P(HostedAnswers, AcceptsMatchingMonoOrStereoAndRefusesMonoToStereo)
{
    // Only mono to mono depends on the format; the other three answers are the same for all.
    const LayoutCase cases[] {
        { "mono to mono", 1, 1, GetParam().monoLayout },
        { "stereo to stereo", 2, 2, true },
        { "mono to stereo", 1, 2, false },
        { "stereo to mono", 2, 1, false },
    };
    for (const auto& layoutCase : cases)
    {
        SCOPED_TRACE(layoutCase.description);
        const auto instance = newInstance();
        ASSERT_NE(instance, nullptr);
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add(juce::AudioChannelSet::canonicalChannelSet(layoutCase.inputChannels));
        layout.outputBuses.add(juce::AudioChannelSet::canonicalChannelSet(layoutCase.outputChannels));
        EXPECT_EQ(instance->setBusesLayout(layout), layoutCase.accepted);
        // Reads the layout back as well: a refused one must not have taken effect, and an accepted
        // one must be in force.
        EXPECT_EQ(instance->getBusesLayout() == layout, layoutCase.accepted);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, HostedAnswers, ::testing::ValuesIn(kFormatsUnderTest), formatTestName);
} // namespace
