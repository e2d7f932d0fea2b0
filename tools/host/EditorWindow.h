#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

// A top-level window that shows a plug-in's editor and follows its size: the editor is the whole
// content (the title bar, if any, is the window manager's), and the window is resizable when the
// editor is.
class EditorWindow : public juce::DocumentWindow, private juce::ComponentListener
{
public:
    struct Callbacks
    {
        std::function<void(int width, int height)> editorResized;
        std::function<void()> closePressed;
    };

    EditorWindow(std::unique_ptr<juce::AudioProcessorEditor> editor, Callbacks callbacks);
    ~EditorWindow() override;

    // The native window the window system knows this window by (an X window id on Linux).
    juce::uint64 nativeWindowId() const;

private:
    void closeButtonPressed() override;
    void componentMovedOrResized(juce::Component& component, bool wasMoved, bool wasResized) override;
    // JUCE's LV2 host on Linux puts the plug-in's view in a window of its own on the desktop, which
    // it embeds but leaves at 1 × 1 pixel, hiding the view; that window follows the editor's size.
    void fitEmbeddedViews();

    Callbacks callbacks;
    juce::Component::SafePointer<juce::Component> editor;
};
