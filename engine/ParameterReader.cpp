#include "engine/ParameterReader.h"

#include "processor/ParameterIds.h"

#include <algorithm>
#include <cmath>

namespace
{
// Positions in the host order of the ids.
enum Slot : std::size_t
{
    placeSlot, amountSlot, ambienceSlot, sizeSlot, distanceSlot, widthSlot, brightSlot, bassSlot,
    leakSlot, lowcutSlot, presenceSlot, driveSlot, compSlot, rattleSlot, noiseSlot, outSlot,
};
} // namespace

void ParameterReader::bind(const std::map<juce::String, std::atomic<float>*>& paramValues)
{
    for (std::size_t slot = 0; slot < kParamIds.size(); ++slot)
        values[slot] = paramValues.at(kParamIds[slot]);
}

ControlSnapshot ParameterReader::snapshot() const noexcept
{
    const auto percent = [this](Slot slot) { return values[slot]->load() * 0.01f; };
    const auto plain = [this](Slot slot) { return values[slot]->load(); };

    ControlSnapshot s;
    s.place = static_cast<int>(std::clamp(std::lround(plain(placeSlot)), 0L, 99L));
    s.amount = percent(amountSlot);
    s.ambience = percent(ambienceSlot);
    s.size = percent(sizeSlot);
    s.distance = percent(distanceSlot);
    s.width = percent(widthSlot);
    s.bright = percent(brightSlot);
    s.bass = plain(bassSlot);
    s.leak = percent(leakSlot);
    s.lowcut = percent(lowcutSlot);
    s.presence = plain(presenceSlot);
    s.drive = percent(driveSlot);
    s.comp = percent(compSlot);
    s.rattle = percent(rattleSlot);
    s.noise = percent(noiseSlot);
    return s;
}

float ParameterReader::outDb() const noexcept
{
    return values[outSlot]->load();
}
