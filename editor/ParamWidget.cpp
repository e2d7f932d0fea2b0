/*
 * Links a widget to its parameter: edits leave through the attachment, whose callback stores the
 * real value and repaints.
 */
#include "editor/ParamWidget.h"

namespace
{
juce::RangedAudioParameter& lookUp(juce::AudioProcessorValueTreeState& state, const juce::String& id)
{
    auto* parameter = state.getParameter(id);
    jassert(parameter != nullptr);
    return *parameter;
}
} // namespace

// attachment is built from *param, so param must stay declared before it.
ParamWidget::ParamWidget(juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
    : param(&lookUp(state, parameterId)),
      attachment(*param, [this](float newValue) {
          value = newValue;
          repaint();
      })
{
    // Fills value with the parameter's present setting; without this it would stay 0 until the
    // first change.
    attachment.sendInitialUpdate();
}

ParamWidget::~ParamWidget() = default;

float ParamWidget::normalisedValue() const
{
    return param->convertTo0to1(value);
}

void ParamWidget::setNormalisedAsPartOfGesture(float n)
{
    attachment.setValueAsPartOfGesture(param->convertFrom0to1(juce::jlimit(0.0f, 1.0f, n)));
}

void ParamWidget::setNormalisedAsCompleteGesture(float n)
{
    attachment.setValueAsCompleteGesture(param->convertFrom0to1(juce::jlimit(0.0f, 1.0f, n)));
}
