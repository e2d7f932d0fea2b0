/*
 * Reads live parameter values through pointers that start null, so bind must run before snapshot
 * or outDb.
 */
#include "engine/ParameterReader.h"

#include "catalogue/PlaceGroupings.h"
#include "engine/ParameterTable.h"

namespace
{
constexpr std::size_t kPlace = parameterIndex(ParamId::place);
constexpr std::size_t kOut = parameterIndex(ParamId::out);
} // namespace

void ParameterReader::bind(const std::map<juce::String, std::atomic<float>*>& paramValues)
{
    // A missing id makes at() throw here, rather than leaving a null pointer for snapshot to load.
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        values[i] = paramValues.at(kParameters[i].id);
}

ControlSnapshot ParameterReader::snapshot() const noexcept
{
    ControlSnapshot s;
    s.place = placeFromParameter(values[kPlace]->load());
    // Null controls are skipped; a percentage of 150 is stored as 1.5.
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (const auto control = kParameters[i].control)
            s.*control = values[i]->load() * engineScale(kParameters[i].unit);
    return s;
}

float ParameterReader::outDb() const noexcept
{
    return values[kOut]->load();
}
