/*
 * Turns the command's options into settings and puts settings into a processor. Reading the state
 * file and limiting the values happen once, in settingsFromOptions; applySettings can then
 * configure any number of processors from the result. The layers are applied from general to
 * specific, so a later one overrides what an earlier one set.
 */
#include "tools/render/ProcessorSetup.h"

#include "catalogue/PlaceGroupings.h"
#include "engine/ParameterTable.h"
#include "processor/StateBlock.h"
#include "processor/XmlGuard.h"
#include "tools/render/Console.h"

namespace
{
constexpr const char* kStateTag = "PARAMS";
constexpr juce::int64 kMaxStateBytes = 1024 * 1024;

// Converts a plain value to the 0 to 1 scale that hosts use: on a linear range of 0 to 100, 25 is
// sent as 0.25. The id must name an existing parameter, as the pointer is used without a test.
void setPlain(OrbelaProcessor& processor, const juce::String& id, float value)
{
    auto* parameter = processor.apvts.getParameter(id);
    parameter->setValueNotifyingHost(parameter->convertTo0to1(value));
}
} // namespace

// On success state holds a complete state block whichever form the file had. After a failure it
// may still hold the file's raw bytes, so callers must not use it.
juce::Result loadStateFile(const juce::File& file, juce::MemoryBlock& state)
{
    const auto cannotUse = "cannot read state " + file.getFullPathName().quoted('\'') + ": ";
    if (! file.existsAsFile())
        return juce::Result::fail(cannotUse + "no such file");
    // Tested before loading, so an oversized file is not read into memory.
    if (file.getSize() > kMaxStateBytes)
        return juce::Result::fail(cannotUse + "far too large for a saved state");
    if (! file.loadFileAsData(state))
        return juce::Result::fail(cannotUse + "the file cannot be opened");

    // A host's saved block, or the bare XML inside one, which is wrapped as it stands; either way
    // the text passes the same checks as every other outside XML.
    const auto* bytes = static_cast<const char*>(state.getData());
    const auto size = static_cast<int>(state.getSize());
    // The tag is compared too, since well-formed XML from elsewhere would otherwise pass as a
    // state.
    if (const auto xml = parseStateBlock(bytes, size); xml != nullptr && xml->hasTagName(kStateTag))
        return juce::Result::ok();

    const std::string_view bare { bytes, state.getSize() };
    if (const auto xml = parseGuardedXml(bare); xml != nullptr && xml->hasTagName(kStateTag))
    {
        // bare looks into the memory of state, so the new block has to be built from it before the
        // assignment replaces that memory.
        state = makeStateBlock(bare);
        return juce::Result::ok();
    }
    return juce::Result::fail(cannotUse + "not a saved ORBELA state");
}

juce::StringArray limitToParameterRanges(std::vector<ParameterSetting>& parameters,
                                         juce::AudioProcessorValueTreeState& apvts)
{
    juce::StringArray warnings;
    for (auto& setting : parameters)
    {
        const auto range = apvts.getParameterRange(setting.id).getRange();
        const float limited = range.clipValue(setting.value);
        // The limits themselves are allowed: with a range of 0 to 100, 100 passes silently, while
        // 130 becomes 100 and adds a warning.
        if (setting.value < range.getStart() || setting.value > range.getEnd())
            warnings.add("--" + setting.id + " " + juce::String(setting.value) + " is outside "
                         + juce::String(range.getStart()) + " to " + juce::String(range.getEnd())
                         + "; using " + juce::String(limited));
        setting.value = limited;
    }
    return warnings;
}

juce::Result settingsFromOptions(const RenderOptions& options, ProcessorSettings& settings)
{
    // Replaces whatever settings held before. The place is copied as given; the limiting below
    // covers the listed parameters alone.
    settings = { {}, options.place, options.parameters };
    if (options.stateFile)
    {
        const auto loaded = loadStateFile(*options.stateFile, settings.state);
        if (loaded.failed())
            return loaded;
    }
    // Exists just to supply the parameter ranges and is discarded on return.
    OrbelaProcessor reference;
    for (const auto& warning : limitToParameterRanges(settings.parameters, reference.apvts))
        printWarning(warning);
    return juce::Result::ok();
}

void applySettings(OrbelaProcessor& processor, const ProcessorSettings& settings)
{
    // Goes first because a restored state would overwrite values set before it.
    if (settings.state.getSize() > 0)
        processor.setStateInformation(settings.state.getData(), static_cast<int>(settings.state.getSize()));
    if (settings.place)
        setPlain(processor, ParamId::place, static_cast<float>(*settings.place));
    for (const auto& setting : settings.parameters)
        setPlain(processor, setting.id, setting.value);
}

int selectedPlace(const OrbelaProcessor& processor)
{
    return placeFromParameter(processor.paramValues.at(ParamId::place)->load());
}

std::optional<ProcessorSettings> settingsForEveryPlace(const RenderOptions& options, const char* mode)
{
    // The place remains in the settings, but renderPlace replaces it with the one being measured.
    if (options.place)
        printWarning(juce::String("--place has no effect with ") + mode + ", which measures every place");
    ProcessorSettings settings;
    if (const auto configured = settingsFromOptions(options, settings); configured.failed())
    {
        printError(configured.getErrorMessage());
        return std::nullopt;
    }
    return settings;
}
