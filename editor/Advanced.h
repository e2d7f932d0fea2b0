#pragma once

#include "editor/Knob.h"
#include "editor/TextButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class OrbelaProcessor;

// The advanced panel: a knob for each of the fourteen shaping controls in four titled rows, a
// button that returns them to their defaults and one that closes the panel.
class Advanced : public juce::Component
{
public:
    explicit Advanced(OrbelaProcessor& processor);
    ~Advanced() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    OrbelaProcessor& processor;
    juce::OwnedArray<Knob> knobs;
    std::vector<juce::Array<Knob*>> groups; // one per row, pointing into knobs
    juce::StringArray titles;               // Spanish row titles
    TextButton resetButton;
    TextButton doneButton;
};
