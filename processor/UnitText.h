#pragma once

#include "engine/ParameterTable.h"

#include <juce_core/juce_core.h>

// The host-visible text of a value in the given unit. The maximum length is ignored on purpose:
// hosts that pass small limits still get the whole unit text.
juce::String formatUnitValue(qfx::Unit unit, float value, int maximumLength);
