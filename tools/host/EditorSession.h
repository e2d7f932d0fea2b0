#pragma once

#include "tools/host/EditorWindow.h"
#include "tools/host/ParameterAutomation.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

// A processor's editor in a window, as a host shows it, with what a test drives from outside:
// resizing, closing and reopening, automation, reading and setting parameters, quitting. Every
// event it reports is one line on stdout:
//   window ID X Y WIDTH HEIGHT    the window shows (its native id and screen area)
//   editor WIDTH HEIGHT           the editor's size, first and after every change
//   reopened N RSS_KIB            N closings and reopenings are done; the process's resident size
//   automated CHANGES GESTURES SAVES LOADS    an automation run has ended
//   value ID PLAIN                a parameter's value as the host sees it
// Runs on the message thread.
class EditorSession
{
public:
    // The processor's parameter for one of the plug-in's own ids (place, amount, ...), or null.
    using ParameterFinder = std::function<juce::AudioProcessorParameter*(const juce::String& id)>;

    EditorSession(juce::AudioProcessor& processor, ParameterFinder findParameter);
    ~EditorSession();

    // Opens the editor in a new window; false when the processor makes none.
    bool open();
    // Hides the window, keeping the editor.
    void hide();
    void close();
    bool isOpen() const { return window != nullptr; }
    bool isShowing() const { return window != nullptr && window->isVisible(); }

    // Hides, closes and reopens the editor count times, letting the message loop run between the
    // steps, then reports. Reopenings asked for while some are in progress add to them.
    void reopen(int count);

    // Asks the window for a new size, as a host does when its user drags the window's corner;
    // false, changing nothing, when the editor is not resizable.
    bool resize(int width, int height);

    void automate(double seconds);

    // Reports a parameter's value; false for an unknown id.
    bool report(const juce::String& id);
    // Sets a parameter as one complete gesture from the host, then reports it; false for an unknown id.
    bool set(const juce::String& id, float plainValue);

    // Stops automation, closes the editor and ends the message loop.
    void quit();

private:
    class Reopener;

    void reportParameter(juce::AudioProcessorParameter& parameter, const juce::String& id);

    juce::AudioProcessor& processor;
    ParameterFinder findParameter;
    ParameterAutomation automation;
    std::unique_ptr<EditorWindow> window;
    std::unique_ptr<Reopener> reopener;
};
