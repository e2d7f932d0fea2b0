/*
 * Connects a processor to its audio thread, an editor session and, if the plan asks for them, a
 * quit timer and a stdin console, then blocks in the message loop until the session stops it.
 * Audio starts before the editor opens, so the editor comes up on a processor that is already
 * being run. The order of the locals matters: they are destroyed in reverse, so the console and
 * the timer go before the session they refer to, and the session before the audio thread.
 */
#include "tools/host/EditorRun.h"

#include "tools/host/EditorConsole.h"
#include "tools/host/HostConsole.h"
#include "tools/host/PacedAudioThread.h"

namespace
{
// Ends the session after a while, from the message thread.
class QuitTimer : private juce::Timer
{
public:
    QuitTimer(EditorSession& sessionToEnd, double seconds) : session(sessionToEnd)
    {
        // The timer takes whole milliseconds, at least 1 here: 0.0004 s gives 0.4, which rounds to
        // 0 and is raised to 1, while 2.5 s gives 2500.
        startTimer(juce::jmax(1, juce::roundToInt(1000.0 * seconds)));
    }

    ~QuitTimer() override { stopTimer(); }

private:
    void timerCallback() override
    {
        // A juce::Timer repeats until stopped, and the session is to be told to quit once.
        stopTimer();
        session.quit();
    }

    EditorSession& session;
};
} // namespace

bool runEditorOn(juce::AudioProcessor& processor, EditorSession::ParameterFinder findParameter,
                 const EditorPlan& plan, double sampleRate, int blockSize)
{
    PacedAudioThread audio(processor, plan.music, sampleRate, blockSize);
    audio.start();

    EditorSession session(processor, std::move(findParameter));
    if (! session.open())
        return false;
    if (plan.windowSize && ! session.resize(plan.windowSize->x, plan.windowSize->y))
        printHostMessage("the editor is not resizable");
    if (plan.reopenCount > 0)
        session.reopen(plan.reopenCount);
    if (plan.automationSeconds > 0.0)
        session.automate(plan.automationSeconds);
    std::unique_ptr<QuitTimer> quitTimer;
    // An unset time means no timer at all, while 0 still makes one, which ends the session soon
    // after the loop starts.
    if (plan.quitAfterSeconds)
        quitTimer = std::make_unique<QuitTimer>(session, *plan.quitAfterSeconds);

    std::unique_ptr<EditorConsole> console;
    if (plan.readCommandsFromStdin)
    {
        console = std::make_unique<EditorConsole>(session);
        console->start();
    }
    juce::MessageManager::getInstance()->runDispatchLoop();
    return true;
}
