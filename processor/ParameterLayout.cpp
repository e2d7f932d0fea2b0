#include "processor/ParameterLayout.h"

#include "catalogue/PlaceTable.h"
#include "processor/ParameterIds.h"

namespace qfx
{
void addFloat(ParameterList& list, const juce::String& id, const juce::String& name,
              float minimum, float maximum, float defaultValue, Unit unit)
{
    auto attributes = juce::AudioParameterFloatAttributes().withStringFromValueFunction(
        [unit](float value, int maximumLength) { return formatUnitValue(unit, value, maximumLength); });
    list.push_back(std::make_unique<juce::AudioParameterFloat>(
        juce::ParameterID { id, 1 }, name, juce::NormalisableRange<float>(minimum, maximum),
        defaultValue, attributes));
}
} // namespace qfx

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    using qfx::Unit;
    using namespace juce;
    qfx::ParameterList list;

    StringArray placeNames;
    for (const auto& entry : placeTable())
        placeNames.add(String::fromUTF8(entry.nameEs));
    constexpr int throughTheWall = 10;
    list.push_back(std::make_unique<AudioParameterChoice>(
        ParameterID { ParamId::place, 1 }, "Lugar", placeNames, throughTheWall));

    qfx::addFloat(list, ParamId::amount, "Cantidad", 0, 100, 100, Unit::Percent);
    qfx::addFloat(list, ParamId::ambience, "Ambiente", 0, 200, 100, Unit::Percent);
    qfx::addFloat(list, ParamId::size, CharPointer_UTF8("Tama\xc3\xb1o"), -100, 100, 0, Unit::Percent);
    qfx::addFloat(list, ParamId::distance, "Distancia", -100, 100, 0, Unit::Percent);
    qfx::addFloat(list, ParamId::width, "Ancho", 0, 200, 100, Unit::Percent);
    qfx::addFloat(list, ParamId::bright, "Brillo", -100, 100, 0, Unit::Percent);
    qfx::addFloat(list, ParamId::bass, "Graves", -12, 12, 0, Unit::Decibels);
    qfx::addFloat(list, ParamId::leak, "Fuga", 0, 200, 100, Unit::Percent);
    qfx::addFloat(list, ParamId::lowcut, "Corte grave", -100, 100, 0, Unit::Percent);
    qfx::addFloat(list, ParamId::presence, "Presencia", -12, 12, 0, Unit::Decibels);
    qfx::addFloat(list, ParamId::drive, CharPointer_UTF8("Distorsi\xc3\xb3n"), 0, 200, 100, Unit::Percent);
    qfx::addFloat(list, ParamId::comp, CharPointer_UTF8("Compresi\xc3\xb3n"), 0, 200, 100, Unit::Percent);
    qfx::addFloat(list, ParamId::rattle, "Traqueteo", 0, 200, 100, Unit::Percent);
    qfx::addFloat(list, ParamId::noise, "Ruido", 0, 200, 100, Unit::Percent);
    qfx::addFloat(list, ParamId::out, "Salida", -24, 12, 0, Unit::Decibels);

    return { list.begin(), list.end() };
}
