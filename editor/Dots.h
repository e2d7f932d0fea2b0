#pragma once

#include "editor/ParamWidget.h"

// Ten dots for the ten places of the current category, 320 × 14; the current place is a pill.
// A release over a dot, after any drag, selects its place as one complete gesture.
class Dots : public ParamWidget
{
public:
    explicit Dots(juce::AudioProcessorValueTreeState& state);
    ~Dots() override;

    void mouseMove(const juce::MouseEvent& event) override;
    void mouseExit(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    int hoverIndex = -1; // dot under the mouse, −1 none

    // The current place, 0..99.
    int currentPlace() const;
    // Selects the place at position 0..9 of the current category as one complete gesture.
    void select(int position);

private:
    // Dot nearest to x, limited to 0..9.
    int dotAt(float x) const;
    float firstDotX() const;
};
