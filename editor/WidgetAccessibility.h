#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class ParamWidget;

// Accessibility handlers for the editor's own widgets. Titles are asked for each time a screen
// reader reads them, so they follow the editor language.
using TitleSource = std::function<juce::String()>;

// A button: its title, and a press action that runs press.
std::unique_ptr<juce::AccessibilityHandler> buttonAccessibility(juce::Component& widget, TitleSource title,
                                                                std::function<void()> press,
                                                                std::function<bool()> checked = {});

// A value control: its title and the value interface a reader sees and sets.
std::unique_ptr<juce::AccessibilityHandler> valueAccessibility(
    juce::Component& widget, TitleSource title, std::unique_ptr<juce::AccessibilityValueInterface> value);

// The value of a widget's parameter: its display text, its real range, and values set by a reader
// written as one complete host gesture each.
std::unique_ptr<juce::AccessibilityValueInterface> parameterValue(ParamWidget& widget);
