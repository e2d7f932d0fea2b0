#pragma once

#include "editor/ParamWidget.h"

// One control of the advanced panel, 96 × 74: an arc from the default to the value, the label and
// the value text. Dragging right or up raises the value (180 units for the whole range, 800 with
// Shift); the wheel steps 5 %; a double-click restores the default.
class Knob : public ParamWidget
{
public:
    // label is the Spanish text; it is translated when drawn.
    Knob(juce::AudioProcessorValueTreeState& state, const juce::String& parameterId, const juce::String& label);
    ~Knob() override;

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent& event) override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    juce::String label;
    float dragStart = 0.0f; // normalised value at mouse-down
    bool dragging = false;
};
