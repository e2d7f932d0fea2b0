#pragma once

#include "editor/TextButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class OrbelaProcessor;

// The place browser: places by category, by moment of a song or by memory, on three tabs. It only
// reports the place clicked; the editor sets the parameter and hides the panel.
class Menu : public juce::Component
{
public:
    explicit Menu(OrbelaProcessor& processor);
    ~Menu() override;

    void mouseMove(const juce::MouseEvent& event) override;
    void mouseExit(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    std::function<void(int)> onPick;
    int tab = 0;        // 0 categories, 1 moments, 2 memories
    int listIndex = 0;  // category (tab 0) or moment (tab 1) chosen in the left list
    int hoverRow = -1;
    int hoverCell = -1; // grid cell on tabs 0 and 1, memory cell on tab 2
    int hoverTab = -1;
    OrbelaProcessor& processor;
    TextButton doneButton;
};
