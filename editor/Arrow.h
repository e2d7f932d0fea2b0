#pragma once

#include "editor/Hover.h"

#include <functional>

// A round button with a chevron, 44 × 44, that steps to the previous (−1) or next (+1) place.
class Arrow : public Hover
{
public:
    explicit Arrow(int direction);
    ~Arrow() override;

    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    int direction;
    std::function<void()> onClick;
};
