/*
 * Checks the answers a processor gives a host outside of audio processing: which channel layouts
 * it takes, its fixed properties, its single program, and what it reports once prepared. Each test
 * builds its own processor and queries it directly, without an editor or any audio.
 */
#include "processor/OrbelaProcessor.h"

#include <gtest/gtest.h>

namespace
{
using juce::AudioChannelSet;

struct LayoutCase
{
    const char* name;
    AudioChannelSet input;
    AudioChannelSet output;
    bool supported;
};

TEST(ProcessorShell, AcceptsOnlyMatchingMonoOrStereoLayouts)
{
    const LayoutCase cases[] = {
        { "stereo to stereo", AudioChannelSet::stereo(), AudioChannelSet::stereo(), true },
        { "mono to mono", AudioChannelSet::mono(), AudioChannelSet::mono(), true },
        { "mono to stereo", AudioChannelSet::mono(), AudioChannelSet::stereo(), false },
        { "stereo to mono", AudioChannelSet::stereo(), AudioChannelSet::mono(), false },
        { "no input", AudioChannelSet::disabled(), AudioChannelSet::stereo(), false },
        { "no output", AudioChannelSet::stereo(), AudioChannelSet::disabled(), false },
        { "surround", AudioChannelSet::create5point1(), AudioChannelSet::create5point1(), false },
    };
    OrbelaProcessor processor;
    for (const auto& c : cases)
    {
        // One bus each way, as a host would propose it; a disabled set stands for a bus without
        // channels. The query does not apply the layout, so one processor can serve all rows.
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add(c.input);
        layout.outputBuses.add(c.output);
        EXPECT_EQ(processor.checkBusesLayoutSupported(layout), c.supported) << c.name;
    }
}

TEST(ProcessorShell, GivesTheFixedAnswersAndIgnoresPrograms)
{
    OrbelaProcessor processor;
    EXPECT_EQ(processor.getName(), "ORBELA");
    EXPECT_EQ(processor.getTailLengthSeconds(), 2.5);
    EXPECT_FALSE(processor.acceptsMidi());
    EXPECT_FALSE(processor.producesMidi());
    EXPECT_TRUE(processor.hasEditor());
    EXPECT_EQ(processor.getNumPrograms(), 1);
    EXPECT_EQ(processor.getCurrentProgram(), 0);
    EXPECT_TRUE(processor.getProgramName(0).isEmpty());

    // Moves a parameter off its default first. A program change that reset or loaded anything
    // would then show up as a value other than 0.3.
    processor.getParameters()[1]->setValueNotifyingHost(0.3f);
    processor.setCurrentProgram(0);
    processor.changeProgramName(0, "renamed");
    EXPECT_TRUE(processor.getProgramName(0).isEmpty());
    EXPECT_FLOAT_EQ(processor.getParameters()[1]->getValue(), 0.3f);
    EXPECT_EQ(processor.getBus(true, 0)->getName(), "Input");
    EXPECT_EQ(processor.getBus(false, 0)->getName(), "Output");
}

TEST(ProcessorShell, PrepareStoresTheSampleRateForTheEditor)
{
    OrbelaProcessor processor;
    processor.prepareToPlay(96000.0, 256);
    EXPECT_EQ(processor.currentSampleRate.load(), 96000.0);
    // Read after prepareToPlay, when a host takes the latency into account.
    EXPECT_EQ(processor.getLatencySamples(), 0);
}
} // namespace
