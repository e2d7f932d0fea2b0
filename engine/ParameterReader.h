#pragma once

#include "engine/ControlSnapshot.h"
#include "engine/ParameterTable.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <map>

// The engine's window on the sixteen host parameters: each live value is looked up by id once,
// when the reader is bound, so the audio thread only does atomic loads.
class ParameterReader
{
public:
    // Takes the live-value pointer of every parameter id from the processor's map.
    void bind(const std::map<juce::String, std::atomic<float>*>& paramValues);

    // The fifteen controls other than out, one atomic load each, converted to engine units.
    ControlSnapshot snapshot() const noexcept;

    // The output level in dB.
    float outDb() const noexcept;

private:
    std::array<const std::atomic<float>*, kParameters.size()> values {};
};
