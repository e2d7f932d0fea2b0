#include "tools/host/BlockProcessing.h"
#include "tools/host/ReferenceReverb.h"

#include <gtest/gtest.h>

// The reverb the plug-in's processing cost is compared with: the layouts it takes and the large
// room it rings with.
namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int kBlockSize = 512;

// Level of the loudest sample in one channel between two times, in dB full scale.
float peakDb(const juce::AudioBuffer<float>& audio, int channel, double fromSeconds, double toSeconds)
{
    const auto start = static_cast<int>(fromSeconds * kSampleRate);
    const auto end = static_cast<int>(toSeconds * kSampleRate);
    return juce::Decibels::gainToDecibels(audio.getMagnitude(channel, start, end - start), -200.0f);
}

TEST(ReferenceReverb, TakesMonoOrStereoWithTheSameWidthInAndOut)
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const struct
    {
        juce::AudioChannelSet input;
        juce::AudioChannelSet output;
        bool supported;
    } cases[] = {
        { mono, mono, true },
        { stereo, stereo, true },
        { mono, stereo, false },
        { stereo, mono, false },
        { juce::AudioChannelSet::create5point1(), juce::AudioChannelSet::create5point1(), false },
    };
    ReferenceReverb reverb;
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add(c.input);
        layout.outputBuses.add(c.output);
        EXPECT_EQ(reverb.checkBusesLayoutSupported(layout), c.supported)
            << c.input.getDescription() << " to " << c.output.getDescription();
    }
}

// An impulse on the left only: the large room spreads it to both sides and rings for over a second,
// and by the tail it reports it has died away.
TEST(ReferenceReverb, AnImpulseRingsOnBothSidesAndDiesWithinTheTail)
{
    ReferenceReverb reverb;
    ASSERT_TRUE(prepareForChannels(reverb, 2, kSampleRate, kBlockSize, false));
    const double tailSeconds = reverb.getTailLengthSeconds();
    juce::AudioBuffer<float> audio(2, static_cast<int>((tailSeconds + 1.0) * kSampleRate));
    audio.clear();
    audio.setSample(0, 0, 1.0f);
    processInBlocks(reverb, audio, kBlockSize);

    for (int channel = 0; channel < 2; ++channel)
    {
        SCOPED_TRACE(channel);
        EXPECT_GT(peakDb(audio, channel, 0.05, 0.5), -40.0f);
        EXPECT_GT(peakDb(audio, channel, 1.0, 1.5), -80.0f);
        EXPECT_LT(peakDb(audio, channel, 1.0, 1.5), peakDb(audio, channel, 0.05, 0.5) - 20.0f);
        EXPECT_LT(peakDb(audio, channel, tailSeconds, tailSeconds + 1.0), -96.0f);
    }
}
} // namespace
