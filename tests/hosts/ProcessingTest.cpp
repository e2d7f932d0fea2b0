#include "tests/hosts/HostTestSupport.h"
#include "tools/host/AudioFileIo.h"
#include "tools/host/BlockProcessing.h"
#include "tools/host/HostedParameters.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

// Audio through the loaded bundles, sample for sample against orbela-render, which runs the same
// processor compiled into a program of its own.
namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int kBlockSize = 480;  // not the renderer's default, and not a power of two
constexpr double kTailSeconds = 2.5;

const std::vector<PlainSetting> kPlaceAndSettings {
    { "place", 37 }, { "amount", 80 }, { "distance", -40 }, { "width", 150 }, { "bright", 25 }, { "out", -6 },
};

// 1.5 s of stereo: a tone on each side over white noise, then a burst of noise alone.
juce::AudioBuffer<float> makeTestSignal()
{
    const auto length = static_cast<int>(1.5 * kSampleRate);
    juce::AudioBuffer<float> signal(2, length);
    juce::Random random(7);
    for (int i = 0; i < length; ++i)
    {
        const double seconds = i / kSampleRate;
        const float noise = 0.1f * (2.0f * random.nextFloat() - 1.0f);
        const bool burst = seconds >= 1.2;
        for (int channel = 0; channel < 2; ++channel)
        {
            const double hz = channel == 0 ? 220.0 : 1320.0;
            const auto tone = static_cast<float>(0.3 * std::sin(juce::MathConstants<double>::twoPi * hz * seconds));
            signal.setSample(channel, i, burst ? 4.0f * noise : tone + noise);
        }
    }
    return signal;
}

juce::StringArray rendererOptions(const std::vector<PlainSetting>& settings)
{
    juce::StringArray options { "--format", "wav32f", "--block", juce::String(kBlockSize) };
    for (const auto& setting : settings)
        options.addArray({ "--" + setting.id, juce::String(setting.value) });
    return options;
}

// What orbela-render writes for the input file with these settings; empty when it fails.
std::optional<juce::AudioBuffer<float>> renderWithRenderer(const juce::File& input, const juce::File& output,
                                                           const std::vector<PlainSetting>& settings)
{
    auto arguments = rendererOptions(settings);
    arguments.addArray({ input.getFullPathName(), output.getFullPathName() });
    const auto run = runRenderer(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    AudioFileContents rendered;
    const auto read = readAudioFile(output, rendered);
    EXPECT_TRUE(read.wasOk()) << read.getErrorMessage();
    if (run.exitCode != 0 || read.failed())
        return std::nullopt;
    return rendered.samples;
}

// Fails the test unless the two buffers hold the same samples, naming the first one that differs.
void expectSameSamples(const juce::AudioBuffer<float>& actual, const juce::AudioBuffer<float>& expected)
{
    ASSERT_EQ(actual.getNumChannels(), expected.getNumChannels());
    ASSERT_EQ(actual.getNumSamples(), expected.getNumSamples());
    ASSERT_GT(expected.getMagnitude(0, expected.getNumSamples()), 0.01f) << "the reference is silent";
    int differing = 0;
    std::optional<std::pair<int, int>> first;
    for (int channel = 0; channel < expected.getNumChannels(); ++channel)
    {
        for (int i = 0; i < expected.getNumSamples(); ++i)
        {
            if (std::memcmp(actual.getReadPointer(channel, i), expected.getReadPointer(channel, i), sizeof(float)) == 0)
                continue;
            ++differing;
            if (! first || i < first->second)
                first = std::pair { channel, i };
        }
    }
    if (first)
        ADD_FAILURE() << differing << " samples differ, the first at frame " << first->second << " of channel "
                      << first->first << ": " << actual.getSample(first->first, first->second) << " instead of "
                      << expected.getSample(first->first, first->second);
}

class HostedProcessing : public HostedPluginTest
{
protected:
    void SetUp() override
    {
        HostedPluginTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(writeFloatWav(inputFile, input, kSampleRate).wasOk());
    }

    // The host's render of the input through a fresh instance given the settings before it is
    // prepared. LV2 carries no tail, so the plug-in's is given.
    std::optional<juce::AudioBuffer<float>> renderThroughHost(const std::vector<PlainSetting>& settings)
    {
        const auto instance = newInstance();
        if (instance == nullptr)
            return std::nullopt;
        EXPECT_TRUE(applyPlainSettings(*instance, kind(), settings).wasOk());
        auto rendered = renderWithTail(*instance, input, kSampleRate, kBlockSize, kTailSeconds);
        EXPECT_TRUE(rendered.has_value()) << "the instance refused stereo";
        if (! rendered)
            return std::nullopt;
        return std::move(rendered->audio);
    }

    const juce::AudioBuffer<float> input = makeTestSignal();
    const ScratchFolder scratch;
    const juce::File inputFile = scratch.file("input.wav");
};

TEST_P(HostedProcessing, AtDefaultSettingsEqualsTheRenderer)
{
    const auto expected = renderWithRenderer(inputFile, scratch.file("renderer.wav"), {});
    const auto actual = renderThroughHost({});
    ASSERT_TRUE(expected && actual);
    expectSameSamples(*actual, *expected);
}

// The renderer sets the parameters before it prepares the processor; JUCE's LV2 client prepares
// its processor as it is instantiated, so there the values arrive between preparing and the first
// block. Either way the output is the same.
TEST_P(HostedProcessing, WithAPlaceAndSettingsEqualsTheRenderer)
{
    const auto expected = renderWithRenderer(inputFile, scratch.file("renderer.wav"), kPlaceAndSettings);
    const auto actual = renderThroughHost(kPlaceAndSettings);
    ASSERT_TRUE(expected && actual);
    expectSameSamples(*actual, *expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, HostedProcessing, ::testing::ValuesIn(kFormatsUnderTest), formatTestName);
} // namespace
