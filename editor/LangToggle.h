#pragma once

#include "editor/Hover.h"

class OrbelaProcessor;

// The ES / EN switch of the header. It shows the processor's language and hands a click on either
// half to the processor, which stores it; the editor follows on its next frame.
class LangToggle : public Hover
{
public:
    explicit LangToggle(OrbelaProcessor& processor);
    ~LangToggle() override;

    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    OrbelaProcessor& processor;
};
