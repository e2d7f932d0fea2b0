#pragma once

#include "editor/Hover.h"

#include <juce_audio_processors/juce_audio_processors.h>

// A widget bound to one parameter of the tree. It writes only through its attachment, so every
// edit reaches the host as a gesture, and repaints whenever the parameter changes, whoever
// changed it.
class ParamWidget : public Hover
{
public:
    // parameterId must name a parameter of state.
    ParamWidget(juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);
    ~ParamWidget() override;

    juce::RangedAudioParameter* param;
    juce::ParameterAttachment attachment;
    float value = 0.0f; // the parameter's real value as last reported

protected:
    float normalisedValue() const;
    // Writes the real value of normalised n (clamped to 0..1) inside the open drag gesture.
    void setNormalisedAsPartOfGesture(float n);
    // Writes the real value of normalised n (clamped to 0..1) as one complete gesture.
    void setNormalisedAsCompleteGesture(float n);
};
