/*
 * Turns the parameter table into the JUCE parameters the processor's tree is built from. The rows
 * are walked in order: the place row becomes a choice over the names in the place table, and the
 * others go through addFloat as linear floats.
 */
#include "processor/ParameterLayout.h"

#include "catalogue/PlaceTable.h"
#include "engine/ParameterTable.h"

#include <algorithm>
#include <string_view>

namespace qfx
{
void addFloat(ParameterList& list, const juce::String& id, const juce::String& name,
              float minimum, float maximum, float defaultValue, Unit unit)
{
    // The unit is captured by value because the parameter keeps this function after addFloat
    // returns.
    auto attributes = juce::AudioParameterFloatAttributes().withStringFromValueFunction(
        [unit](float value, int maximumLength) { return formatUnitValue(unit, value, maximumLength); });
    list.push_back(std::make_unique<juce::AudioParameterFloat>(
        juce::ParameterID { id, 1 }, name, juce::NormalisableRange<float>(minimum, maximum),
        defaultValue, attributes));
}
} // namespace qfx

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    // addFloat builds linear ranges, so the table must not ask for another skew.
    static_assert(std::all_of(kParameters.begin(), kParameters.end(), [](const auto& p) { return p.skew == 1.0f; }));

    qfx::ParameterList list;
    for (const auto& parameter : kParameters)
    {
        const auto name = juce::String::fromUTF8(parameter.nameEs);
        // Wrapping the id in a string_view compares the text; two plain const char* would compare
        // addresses.
        if (std::string_view(parameter.id) == ParamId::place)
        {
            juce::StringArray placeNames;
            for (const auto& entry : placeTable())
                placeNames.add(juce::String::fromUTF8(entry.nameEs));
            // The value is an index into placeTable(), so reordering its entries changes which
            // place a saved index selects.
            list.push_back(std::make_unique<juce::AudioParameterChoice>(
                juce::ParameterID { parameter.id, 1 }, name, placeNames, static_cast<int>(parameter.defaultValue)));
        }
        else
        {
            qfx::addFloat(list, parameter.id, name, parameter.minimum, parameter.maximum, parameter.defaultValue,
                          parameter.unit);
        }
    }
    // ParameterLayout moves the pointers out of the list, which is left holding nulls.
    return { list.begin(), list.end() };
}
