#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <string>
#include <vector>

// The X tools a person's hand stands in for, run on one display: xdotool moves the pointer,
// clicks, types and resizes windows as a window manager would; ImageMagick's import takes
// screenshots; xwininfo lists the windows. Window ids are X's, in decimal.
class WindowTools
{
public:
    explicit WindowTools(std::string displayName) : display(std::move(displayName)) {}

    // Clicks the left button at (x, y) in the window's own pixels.
    bool click(const std::string& windowId, int x, int y) const;
    // Presses and releases a key (an X key name: Left, Right, Escape); it goes to the window that
    // has the keyboard focus.
    bool pressKey(const std::string& key) const;
    // Moves the pointer a pixel and back: an event for the window under it, and nothing more.
    bool nudgePointer() const;
    // Resizes the window from outside, as a window manager does for a user dragging its corner.
    bool resize(const std::string& windowId, int width, int height) const;
    // What the screen shows in the area; invalid when it cannot be taken.
    juce::Image screenshot(juce::Rectangle<int> area) const;
    // How many windows exist on the display; empty when they cannot be listed.
    std::optional<int> countWindows() const;

    // Runs a program on the display and waits for it; its output, or empty when it fails.
    std::optional<std::string> run(const std::vector<std::string>& argv) const;

private:
    const std::string display;
};

// How many pixels of the area differ between two pictures by more than tolerance in some colour
// channel (0-255).
int countDifferingPixels(const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int tolerance);

// Whether the picture shows a drawing rather than a plain fill: more than a few dozen distinct colours.
bool showsADrawing(const juce::Image& picture);
