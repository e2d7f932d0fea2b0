#pragma once

#include "tests/hosts/HostTestSupport.h"
#include "tests/hosts/WindowTools.h"
#include "tests/support/InteractiveChild.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// `orbela-host editor` running one format's bundle on a display, driven through its stdin and
// stdout and, like a person would, through the X tools.
class HostedEditor
{
public:
    HostedEditor(const FormatUnderTest& format, const std::string& display);

    // Starts the host with the extra arguments and waits for its window and the editor's first
    // paint; false, with the test failed, when either does not come.
    bool start(const std::vector<std::string>& extraArguments = {});

    // Closes the editor and opens a new one in a new window, and waits for its first paint.
    bool reopen();

    // Waits until the editor has drawn itself into the window.
    bool waitUntilPainted();

    // The host-visible value of a parameter, read through the host; empty when it does not answer.
    std::optional<float> value(const std::string& id);
    // Asks for values until the parameter reaches the expected one or the timeout passes; the last value read.
    std::optional<float> valueOnceItIs(const std::string& id, float expected, std::chrono::milliseconds timeout);

    // The editor's size once it has stayed the same for a moment after the next report of a size
    // (waited for a few seconds); empty when no size was ever reported.
    std::optional<juce::Point<int>> settledEditorSize();

    // Clicks at a point of the editor, in the window's pixels.
    bool click(juce::Point<int> point) const;
    bool pressKey(const std::string& key) const;
    // Sends the plug-in's window an event that changes nothing. Now and then, on a busy machine, a
    // key or click the plug-in has already received waits in its X queue until the next event
    // comes; this delivers it, as a person's next move of the mouse would.
    bool nudge() const;
    // Clicks at a point until the area of the window visibly changes, as a footer button does when
    // its panel opens or closes; a click whose effect does not show is nudged before it is tried
    // again, as it is lost only when the view has not settled in the host's embedding yet. False,
    // with the test failed, when no click changes it.
    bool clickUntilItChanges(juce::Point<int> point, juce::Rectangle<int> watched);
    bool resizeFromOutside(int width, int height) const;
    // What the editor's window shows now.
    juce::Image screenshot() const;

    // Sends quit and waits for the host's end; its exit code, or empty if it hangs.
    std::optional<int> quit();

    InteractiveChild& host() { return process; }
    const std::string& windowId() const { return window; }
    const WindowTools& tools() const { return windowTools; }

private:
    bool readWindowLine();

    const FormatUnderTest format;
    const WindowTools windowTools;
    const std::string display;
    InteractiveChild process;
    std::string window;
    juce::Rectangle<int> area;
};
