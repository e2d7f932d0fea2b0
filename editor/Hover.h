#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The base of the editor's widgets: tracks whether the mouse is over the widget and repaints when
// that changes.
class Hover : public juce::Component
{
public:
    ~Hover() override;

    void mouseEnter(const juce::MouseEvent& event) override;
    void mouseExit(const juce::MouseEvent& event) override;

    bool hovered = false;
};
