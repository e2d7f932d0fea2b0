/*
 * Runs one input through a chain of checks and returns the text of the first one that fails, or an
 * empty string. The state check works on a single processor kept between calls, loading the input,
 * then its own re-save, then a known valid state. The settings check starts from a fresh file on
 * each call and goes through writing, reading, comparing and choosing a language. Parameter values
 * are held in the order of kParameters, so an index means the same parameter throughout.
 */
#include "tests/fuzz/HostileInput.h"

#include "processor/LanguagePreference.h"
#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{
using Values = std::array<float, kParameters.size()>;

Values valuesOf(OrbelaProcessor& processor)
{
    Values values {};
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        values[i] = processor.paramValues.at(kParameters[i].id)->load();
    return values;
}

// Compares bytes, so a change from 0.0 to -0.0 counts as a move although == would miss it.
bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

juce::MemoryBlock savedState(OrbelaProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation(block);
    return block;
}

void load(OrbelaProcessor& processor, const void* data, std::size_t size)
{
    // setStateInformation takes an int, and a larger size could turn negative in the cast.
    const auto limited = std::min(size, static_cast<std::size_t>(std::numeric_limits<int>::max()));
    processor.setStateInformation(data, static_cast<int>(limited));
}

std::string describe(const char* id, float value)
{
    return std::string(id) + " = " + std::to_string(value);
}

// A processor that has loaded many states, and a valid state with every value off its default.
struct StateBench
{
    StateBench()
    {
        OrbelaProcessor source;
        for (std::size_t i = 0; i < kParameters.size(); ++i)
        {
            auto* parameter = source.apvts.getParameter(kParameters[i].id);
            // Spreads the normalised values from 0.05 to just under 0.95, so neighbours differ and
            // none sits at an end of its range. With ten parameters the first would get 0.05 and
            // the last 0.86.
            const float share = 0.05f + 0.9f * static_cast<float>(i) / static_cast<float>(kParameters.size());
            parameter->setValueNotifyingHost(share);
        }
        reference = savedState(source);
        // Read back from the processor rather than taken from the shares, which are normalised and
        // not in the parameters' own units.
        referenceValues = valuesOf(source);
    }

    OrbelaProcessor processor;
    juce::MemoryBlock reference;
    Values referenceValues {};
};

std::string rangeFault(OrbelaProcessor& processor)
{
    for (const auto& parameter : kParameters)
    {
        const float value = processor.paramValues.at(parameter.id)->load();
        const auto range = processor.apvts.getParameterRange(parameter.id);
        // NaN fails both range comparisons, so it needs the separate finite check.
        if (! std::isfinite(value) || value < range.start || value > range.end)
            return "after loading, " + describe(parameter.id, value) + " lies outside " + std::to_string(range.start)
                   + " to " + std::to_string(range.end);
        // A place of 2.5 could lie inside the range and still point at no entry.
        if (std::strcmp(parameter.id, ParamId::place) == 0 && ! juce::exactlyEqual(value, std::round(value)))
            return "after loading, " + describe(parameter.id, value) + " is not a place index";
    }
    return {};
}

std::string movedFault(const Values& expected, const Values& actual, const char* when)
{
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (! sameBits(expected[i], actual[i]))
            return std::string(when) + ", " + kParameters[i].id + " became " + std::to_string(actual[i])
                   + " instead of " + std::to_string(expected[i]);
    return {};
}
} // namespace

std::string checkHostileState(const std::uint8_t* data, std::size_t size)
{
    // Built on the first call and kept, so each input meets a processor that has already loaded
    // others.
    static StateBench bench;
    OrbelaProcessor& processor = bench.processor;

    load(processor, data, size);
    if (auto fault = rangeFault(processor); ! fault.empty())
        return fault;

    // Taken before the re-save is loaded, since that load overwrites the live values.
    const Values loaded = valuesOf(processor);
    const juce::MemoryBlock resaved = savedState(processor);
    load(processor, resaved.getData(), resaved.getSize());
    if (auto fault = movedFault(loaded, valuesOf(processor), "saving and reloading the loaded state"); ! fault.empty())
        return fault;

    // Besides checking recovery, this leaves the processor in the same valid state for the next
    // input whenever no fault is found.
    load(processor, bench.reference.getData(), bench.reference.getSize());
    if (auto fault = movedFault(bench.referenceValues, valuesOf(processor), "loading a valid state afterwards");
        ! fault.empty())
        return fault;
    // Equal parameter values do not prove equal states; the bytes also show anything else that the
    // input left in the saved state.
    if (savedState(processor) != bench.reference)
        return "a valid state loaded after the input saves different bytes";
    return {};
}

std::string checkHostileSettings(const juce::File& folder, const std::uint8_t* data, std::size_t size)
{
    auto options = settingsOptions();
    // JUCE takes an absolute folder name as it stands, so the file lands in the scratch folder and
    // not among the user's settings.
    options.folderName = folder.getFullPathName();
    const juce::File settings = options.getDefaultFile();

    // The previous call ended by writing a preference. Removing it makes an empty input mean that
    // no file exists.
    settings.deleteFile();
    if (size > 0 && ! settings.replaceWithData(data, size))
        return "the settings file could not be written for the test";

    // A fixed system language keeps the result independent of the machine, and it differs from the
    // English chosen below, so that answer has to come from the file.
    const auto spanishSystem = [] { return juce::String("es"); };
    const int language = readLanguagePreference(options, spanishSystem);
    if (language < 0)
        return "reading gave the language " + std::to_string(language);

    juce::MemoryBlock after;
    const bool stillThere = settings.loadFileAsData(after);
    // With an empty input the file must still be missing, so reading may not create one either.
    if (stillThere != (size > 0) || (size > 0 && after != juce::MemoryBlock(data, size)))
        return "reading the preference changed the settings file";

    // Starts on a different language from the one written, so the write is a real change.
    std::atomic<int> current { kSpanish };
    writeLanguagePreference(current, kEnglish, options);
    if (const int reread = readLanguagePreference(options, spanishSystem); reread != kEnglish)
        return "after choosing English over the file, reading gave " + std::to_string(reread);
    return {};
}
