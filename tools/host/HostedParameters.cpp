/*
 * Translates between the plug-in's own string ids and plain values and the ids and 0..1 values
 * that JUCE's hosts work with. A setting passes from applyPlainSettings through the id lookup,
 * then through normalisation, and reaches the plug-in as a host notification. Stepped parameters
 * are converted by step index, the others through the parameter's own text conversion, in both
 * directions.
 */
#include "tools/host/HostedParameters.h"

#include <array>
#include <charconv>
#include <cmath>

namespace
{
// The shortest decimal text that reads back as exactly this float.
juce::String exactText(float value)
{
    std::array<char, 32> digits {};
    const auto [end, status] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    if (status != std::errc())
        return juce::String(value);
    return juce::String(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

// More than one step is required because the conversions divide by the step count minus one, which
// would be zero for a single step.
bool hasDiscreteSteps(const juce::AudioProcessorParameter& parameter)
{
    return parameter.isDiscrete() && parameter.getNumSteps() > 1;
}
} // namespace

juce::String publishedParameterId(PluginFormatKind kind, const juce::PluginDescription& plugin,
                                  const juce::String& id)
{
    switch (kind)
    {
        case PluginFormatKind::vst3:
            // JUCE's VST3 client keeps the hash within 31 bits for hosts that misread the top bit.
            return juce::String(juce::VST3ClientExtensions::convertJuceParameterId(id, true));
        case PluginFormatKind::lv2:
            return "des:" + plugin.fileOrIdentifier + ":" + id;
    }
    return {};
}

juce::AudioProcessorParameter* findHostedParameter(juce::AudioPluginInstance& instance, PluginFormatKind kind,
                                                   const juce::String& id)
{
    const auto wanted = publishedParameterId(kind, instance.getPluginDescription(), id);
    for (auto* parameter : instance.getParameters())
    {
        // Parameters without a hosted string id cannot be matched and are passed over.
        if (const auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*>(parameter))
        {
            if (hosted->getParameterID() == wanted)
                return parameter;
        }
    }
    return nullptr;
}

float normalisedFromPlain(const juce::AudioProcessorParameter& parameter, float plainValue)
{
    if (hasDiscreteSteps(parameter))
    {
        // With 5 steps the last index is 4: plain 3 becomes 0.75, and plain 9 is clamped to 4 and
        // becomes 1.0.
        const int lastStep = parameter.getNumSteps() - 1;
        const int step = juce::jlimit(0, lastStep, static_cast<int>(std::lround(plainValue)));
        return static_cast<float>(step) / static_cast<float>(lastStep);
    }
    return juce::jlimit(0.0f, 1.0f, parameter.getValueForText(exactText(plainValue)));
}

float plainFromNormalised(const juce::AudioProcessorParameter& parameter, float normalised)
{
    if (hasDiscreteSteps(parameter))
        return static_cast<float>(std::lround(normalised * static_cast<float>(parameter.getNumSteps() - 1)));
    // Reads only the leading number of the text, so a unit after it does no harm.
    return parameter.getText(normalised, 64).getFloatValue();
}

void setPlainValue(juce::AudioProcessorParameter& parameter, float plainValue)
{
    parameter.setValueNotifyingHost(normalisedFromPlain(parameter, plainValue));
}

juce::Result applyPlainSettings(juce::AudioPluginInstance& instance, PluginFormatKind kind,
                                const std::vector<PlainSetting>& settings)
{
    for (const auto& setting : settings)
    {
        auto* parameter = findHostedParameter(instance, kind, setting.id);
        // Stops at the first unknown id; the settings before it have already reached the plug-in
        // and stay in force.
        if (parameter == nullptr)
            return juce::Result::fail("the plug-in has no parameter '" + setting.id + "'");
        setPlainValue(*parameter, setting.value);
    }
    return juce::Result::ok();
}
