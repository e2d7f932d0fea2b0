#pragma once

#include "editor/ParamWidget.h"

// The amount slider of the main view, 560 × 66: from the studio at the left to the current place at
// the right. A click jumps to the mouse, a drag follows it, the wheel steps 4 % and a double-click
// sets 100 %.
class AmountSlider : public ParamWidget
{
public:
    explicit AmountSlider(juce::AudioProcessorValueTreeState& state);
    ~AmountSlider() override;

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent& event) override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    juce::String placeName; // the current place in the editor language, kept by the Ui
    bool dragging = false;

private:
    // Normalised value under mouse x: the track runs from 8 to width − 8.
    float normalisedAt(float x) const;
};
