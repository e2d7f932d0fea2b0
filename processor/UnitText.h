#pragma once

#include <juce_core/juce_core.h>

namespace qfx
{
// Display unit of a float parameter; the enumerator values are stable.
enum class Unit
{
    Percent = 0,
    Milliseconds = 1,
    Hertz = 2,
    Decibels = 3,
    Seconds = 4,
    Semitones = 5,
    Plain = 6,
    Pan = 7,
};
} // namespace qfx

// The host-visible text of a value in the given unit. The maximum length is ignored on purpose:
// hosts that pass small limits still get the whole unit text.
juce::String formatUnitValue(qfx::Unit unit, float value, int maximumLength);
