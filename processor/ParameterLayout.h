#pragma once

#include "processor/UnitText.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

namespace qfx
{
using ParameterList = std::vector<std::unique_ptr<juce::RangedAudioParameter>>;

// Appends a linear, continuous float parameter whose value text is formatted in the given unit.
void addFloat(ParameterList& list, const juce::String& id, const juce::String& name,
              float minimum, float maximum, float defaultValue, Unit unit);
} // namespace qfx

// The sixteen parameters in host order, with their Spanish names.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
