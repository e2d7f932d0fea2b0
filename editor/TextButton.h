#pragma once

#include "editor/Hover.h"

#include <functional>

// A pill button with a translated label and, optionally, a slider icon before it. While active
// (its panel open) it is filled with the accent gradient.
class TextButton : public Hover
{
public:
    TextButton();
    ~TextButton() override;

    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    juce::String text; // Spanish; translated when drawn
    bool hasIcon = false;
    bool active = false;
    std::function<void()> onClick;
};
