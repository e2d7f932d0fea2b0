#include "tools/host/EditorSession.h"

#include "tools/host/HostConsole.h"
#include "tools/host/HostedParameters.h"
#include "tools/host/ResidentMemory.h"

namespace
{
// Long enough for a few display frames of each editor between a reopening and the next closing.
constexpr int kReopenStepMilliseconds = 100;
} // namespace

// Alternates closing and opening on a timer, so that the message loop runs between the steps.
class EditorSession::Reopener : private juce::Timer
{
public:
    explicit Reopener(EditorSession& sessionToDrive) : session(sessionToDrive) {}

    void add(int count)
    {
        remaining += count;
        if (remaining > 0)
            startTimer(kReopenStepMilliseconds);
    }

private:
    // Each editor is hidden a step before it is deleted: JUCE's XEmbedComponent, which both
    // formats' hosts use, answers a configure event of the plug-in's window with a call to itself
    // posted for later, which would reach a deleted editor if the window went at once.
    void timerCallback() override
    {
        if (session.isShowing())
        {
            session.hide();
            return;
        }
        if (session.isOpen())
        {
            session.close();
            return;
        }
        session.open();
        ++done;
        if (--remaining > 0)
            return;
        stopTimer();
        printHostLine("reopened " + juce::String(done) + " " + juce::String(residentKibibytes()));
        done = 0;
    }

    EditorSession& session;
    int remaining = 0;
    int done = 0;
};

EditorSession::EditorSession(juce::AudioProcessor& processorToShow, ParameterFinder finder)
    : processor(processorToShow),
      findParameter(std::move(finder)),
      automation(processorToShow),
      reopener(std::make_unique<Reopener>(*this))
{
}

EditorSession::~EditorSession()
{
    reopener.reset();
    automation.stop();
    close();
}

bool EditorSession::open()
{
    if (window != nullptr)
        return true;
    std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditorIfNeeded());
    if (editor == nullptr)
        return false;

    EditorWindow::Callbacks callbacks;
    callbacks.editorResized = [](int width, int height)
    { printHostLine("editor " + juce::String(width) + " " + juce::String(height)); };
    // Later, so that the window is not deleted inside its own callback.
    callbacks.closePressed = [this] { juce::MessageManager::callAsync([this] { quit(); }); };
    window = std::make_unique<EditorWindow>(std::move(editor), std::move(callbacks));

    const auto area = window->getScreenBounds();
    printHostLine("window " + juce::String(window->nativeWindowId()) + " " + juce::String(area.getX()) + " "
                  + juce::String(area.getY()) + " " + juce::String(area.getWidth()) + " "
                  + juce::String(area.getHeight()));
    return true;
}

void EditorSession::hide()
{
    if (window != nullptr)
        window->setVisible(false);
}

void EditorSession::close()
{
    window.reset();
}

void EditorSession::reopen(int count)
{
    reopener->add(count);
}

bool EditorSession::resize(int width, int height)
{
    if (window == nullptr || ! window->isResizable())
        return false;
    window->setSize(width, height);
    return true;
}

void EditorSession::automate(double seconds)
{
    automation.start(seconds, [](const AutomationCounts& counts)
                     {
                         printHostLine("automated " + juce::String(counts.changes) + " " + juce::String(counts.gestures)
                                       + " " + juce::String(counts.saves) + " " + juce::String(counts.loads));
                     });
}

bool EditorSession::report(const juce::String& id)
{
    auto* parameter = findParameter(id);
    if (parameter == nullptr)
        return false;
    reportParameter(*parameter, id);
    return true;
}

bool EditorSession::set(const juce::String& id, float plainValue)
{
    auto* parameter = findParameter(id);
    if (parameter == nullptr)
        return false;
    parameter->beginChangeGesture();
    setPlainValue(*parameter, plainValue);
    parameter->endChangeGesture();
    reportParameter(*parameter, id);
    return true;
}

void EditorSession::quit()
{
    reopener.reset();
    automation.stop();
    close();
    juce::MessageManager::getInstance()->stopDispatchLoop();
}

void EditorSession::reportParameter(juce::AudioProcessorParameter& parameter, const juce::String& id)
{
    printHostLine("value " + id + " " + juce::String(plainFromNormalised(parameter, parameter.getValue())));
}
