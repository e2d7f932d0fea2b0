#pragma once

#include "editor/EditorLookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class OrbelaProcessor;
class Ui;

// The plug-in's window: the Ui laid out at its design size and scaled uniformly to the window,
// which the host may resize between 0.75 and 2 times that size at a fixed aspect ratio.
class OrbelaEditor : public juce::AudioProcessorEditor
{
public:
    explicit OrbelaEditor(OrbelaProcessor& owner);
    ~OrbelaEditor() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    // Supplies the typeface; shared by every open editor and outlives the Ui.
    juce::SharedResourcePointer<EditorLookAndFeel> lookAndFeel;
    std::unique_ptr<Ui> ui;
};
