#include "tests/hosts/HostTestSupport.h"
#include "tools/host/BlockProcessing.h"
#include "tools/host/HostedParameters.h"

#include <vector>

// A project saved and reopened: the state a host takes from one instance restores every parameter
// in a fresh one.
namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int kBlockSize = 512;

// Values off every default, some between whole numbers.
const std::vector<PlainSetting> kSettings {
    { "place", 37 }, { "amount", 62.5f }, { "ambience", 180 }, { "size", -40 }, { "distance", 33.3f },
    { "width", 150 }, { "bright", -12.5f }, { "bass", 3.5f }, { "leak", 20 }, { "lowcut", 55 },
    { "presence", -7.25f }, { "drive", 0 }, { "comp", 200 }, { "rattle", 75 }, { "noise", 140 },
    { "out", -6 },
};

// Runs one block of silence through a prepared instance, as a playing host does: an LV2 plug-in
// takes parameter values and reports restored ones only while it runs.
void runOneBlock(juce::AudioPluginInstance& instance)
{
    juce::AudioBuffer<float> silence(2, kBlockSize);
    silence.clear();
    juce::MidiBuffer midi;
    instance.processBlock(silence, midi);
}

void prepareAndRunOneBlock(juce::AudioPluginInstance& instance)
{
    ASSERT_TRUE(prepareForChannels(instance, 2, kSampleRate, kBlockSize, false));
    runOneBlock(instance);
}

class HostedState : public HostedPluginTest
{
};

TEST_P(HostedState, AFreshInstanceRestoresEveryParameterFromTheSavedState)
{
    const auto original = newInstance();
    ASSERT_NE(original, nullptr);
    ASSERT_TRUE(applyPlainSettings(*original, kind(), kSettings).wasOk());
    prepareAndRunOneBlock(*original);
    juce::MemoryBlock state;
    original->getStateInformation(state);
    ASSERT_GT(state.getSize(), 0u);

    const auto restored = newInstance();
    ASSERT_NE(restored, nullptr);
    restored->setStateInformation(state.getData(), static_cast<int>(state.getSize()));
    prepareAndRunOneBlock(*restored);

    for (const auto& setting : kSettings)
    {
        SCOPED_TRACE(setting.id);
        auto* saved = findHostedParameter(*original, kind(), setting.id);
        auto* loaded = findHostedParameter(*restored, kind(), setting.id);
        ASSERT_NE(saved, nullptr);
        ASSERT_NE(loaded, nullptr);
        EXPECT_FLOAT_EQ(saved->getValue(), normalisedFromPlain(*saved, setting.value));
        EXPECT_FLOAT_EQ(loaded->getValue(), saved->getValue());
        EXPECT_EQ(loaded->getCurrentValueAsText(), saved->getCurrentValueAsText());
    }
}

// A preset loaded while the host plays. (JUCE's LV2 host would keep showing the old values if the
// instance were prepared again before running: that makes a new plug-in instance, which runs on
// the restored values but never reports them.)
TEST_P(HostedState, AStateOfDefaultsLoadedWhilePlayingResetsEveryParameter)
{
    const auto fresh = newInstance();
    ASSERT_NE(fresh, nullptr);
    prepareAndRunOneBlock(*fresh);
    juce::MemoryBlock defaults;
    fresh->getStateInformation(defaults);

    const auto changed = newInstance();
    ASSERT_NE(changed, nullptr);
    ASSERT_TRUE(applyPlainSettings(*changed, kind(), kSettings).wasOk());
    prepareAndRunOneBlock(*changed);
    changed->setStateInformation(defaults.getData(), static_cast<int>(defaults.getSize()));
    runOneBlock(*changed);

    for (const auto& setting : kSettings)
    {
        SCOPED_TRACE(setting.id);
        auto* parameter = findHostedParameter(*changed, kind(), setting.id);
        ASSERT_NE(parameter, nullptr);
        EXPECT_FLOAT_EQ(parameter->getValue(), parameter->getDefaultValue());
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, HostedState, ::testing::ValuesIn(kFormatsUnderTest), formatTestName);
} // namespace
