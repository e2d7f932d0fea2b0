/*
 * Shows one editor as the owned content of a window and passes its size changes and the close
 * button to the callbacks. When the editor changes size, the listener method first fits the
 * embedded views to it and then reports the new size; the constructor does the same once for the
 * first size. The window owns the editor, and the SafePointer beside it turns null if the editor
 * is deleted.
 */
#include "tools/host/EditorWindow.h"

EditorWindow::EditorWindow(std::unique_ptr<juce::AudioProcessorEditor> editorToShow, Callbacks callbacksToUse)
    : juce::DocumentWindow("ORBELA", juce::Colours::black, juce::DocumentWindow::closeButton),
      callbacks(std::move(callbacksToUse)),
      editor(editorToShow.get())
{
    setUsingNativeTitleBar(true);
    setResizable(editorToShow->isResizable(), false);
    editorToShow->addComponentListener(this);
    // release() hands the editor to the window, so editorToShow is null from here on and the
    // editor member is the way to reach it. Passing true sizes the window to its content, and the
    // centring below keeps that size.
    setContentOwned(editorToShow.release(), true);
    centreWithSize(getWidth(), getHeight());
    setVisible(true);
    fitEmbeddedViews();
    if (callbacks.editorResized)
        callbacks.editorResized(editor->getWidth(), editor->getHeight());
}

EditorWindow::~EditorWindow()
{
    // The window is the listener, so it detaches itself before the content is deleted.
    if (editor != nullptr)
        editor->removeComponentListener(this);
    clearContentComponent();
}

juce::uint64 EditorWindow::nativeWindowId() const
{
    auto* peer = getPeer();
    // Without a peer the window is not on the desktop and has no native handle, which is reported
    // as 0.
    return peer != nullptr ? static_cast<juce::uint64>(reinterpret_cast<juce::pointer_sized_uint>(peer->getNativeHandle()))
                           : 0;
}

void EditorWindow::closeButtonPressed()
{
    if (callbacks.closePressed)
        callbacks.closePressed();
}

void EditorWindow::componentMovedOrResized(juce::Component& component, bool, bool wasResized)
{
    if (! wasResized)
        return;
    fitEmbeddedViews();
    if (callbacks.editorResized)
        callbacks.editorResized(component.getWidth(), component.getHeight());
}

void EditorWindow::fitEmbeddedViews()
{
    if (editor == nullptr)
        return;
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
    {
        auto* view = desktop.getComponent(i);
        // Each top-level component of the process other than this window is taken for an embedded
        // view. Comparing the sizes first leaves those that already fit alone.
        if (view != this && (view->getWidth() != editor->getWidth() || view->getHeight() != editor->getHeight()))
            view->setSize(editor->getWidth(), editor->getHeight());
    }
}
