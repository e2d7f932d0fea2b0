/*
 * Floods a processor with parameter changes from a background thread and hands state saves and
 * loads to the message thread. That thread and the queued messages share a Link, which each run
 * creates anew and stop() empties. A run that reaches its end posts its counts to onFinished; one
 * that is stopped returns early and posts nothing.
 */
#include "tools/host/ParameterAutomation.h"

namespace
{
constexpr int kValuesPerGesture = 3;
constexpr int kRoundsPerSave = 10;
constexpr int kRoundsPerLoad = 40;
constexpr double kPauseMilliseconds = 1.0;
constexpr double kPollMilliseconds = 20.0;
constexpr double kFinalValueSpacingMilliseconds = 20.0;
constexpr juce::int64 kSeed = 1;
} // namespace

// What the thread's messages reach on the message thread; stop() cuts it, so a message still queued
// after a stop finds no processor and no callback.
struct ParameterAutomation::Link
{
    juce::AudioProcessor* processor = nullptr;
    std::function<void(const AutomationCounts&)> onFinished;
};

ParameterAutomation::ParameterAutomation(juce::AudioProcessor& processorToAutomate)
    : juce::Thread("orbela-host automation"), processor(processorToAutomate)
{
}

ParameterAutomation::~ParameterAutomation()
{
    stop();
}

void ParameterAutomation::start(double runSeconds, std::function<void(const AutomationCounts&)> onFinished)
{
    // Stopping first also empties the old link, so a finish message still queued from the previous
    // run reports nothing. The members are then written while no thread runs, which is why they
    // need no lock.
    stop();
    link = std::make_shared<Link>();
    link->processor = &processor;
    link->onFinished = std::move(onFinished);
    seconds = runSeconds;
    counts = {};
    startThread();
}

void ParameterAutomation::stop()
{
    // The thread has to end before the link is emptied, since it posts messages that use the link.
    // Emptying the shared object, not just dropping the pointer, is what reaches messages already
    // queued.
    stopThread(-1);
    if (link != nullptr)
        *link = {};
}

void ParameterAutomation::run()
{
    // The fixed seed gives the same sequence of values each time, though how many rounds fit
    // depends on the clock.
    juce::Random random(kSeed);
    juce::MemoryBlock saved;
    const double end = juce::Time::getMillisecondCounterHiRes() + 1000.0 * seconds;
    for (int round = 1; juce::Time::getMillisecondCounterHiRes() < end; ++round)
    {
        if (threadShouldExit())
            return;
        automateRound(random);

        // The first save comes in round 10 and the first load in round 40. Round 40 does both,
        // saving first, so it loads the state it has just saved.
        const bool save = round % kRoundsPerSave == 0;
        const bool load = round % kRoundsPerLoad == 0 && ! saved.isEmpty();
        // The work refers to a local of this method. If a stop ends the wait early, the message
        // may still be queued, but by the time it runs the link is empty and the work is skipped.
        if (save && ! onMessageThread([&saved](juce::AudioProcessor& p) { p.getStateInformation(saved); }))
            return;
        if (load && ! onMessageThread([&saved](juce::AudioProcessor& p)
                                      { p.setStateInformation(saved.getData(), static_cast<int>(saved.getSize())); }))
            return;
        counts.saves += save ? 1 : 0;
        counts.loads += load ? 1 : 0;
        wait(kPauseMilliseconds);
    }

    // A last value for each parameter, one at a time: the host's final word, which a format that
    // drops changes under a flood (JUCE's LV2 host) still delivers.
    for (auto* parameter : processor.getParameters())
    {
        if (threadShouldExit())
            return;
        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost(random.nextFloat());
        parameter->endChangeGesture();
        ++counts.changes;
        ++counts.gestures;
        wait(kFinalValueSpacingMilliseconds);
    }

    // The message carries its own copy of the counts and a share of the link, so it does not
    // depend on this thread still running.
    juce::MessageManager::callAsync([target = link, finished = counts]
                                    {
                                        if (target->onFinished)
                                            target->onFinished(finished);
                                    });
}

void ParameterAutomation::automateRound(juce::Random& random)
{
    for (auto* parameter : processor.getParameters())
    {
        parameter->beginChangeGesture();
        for (int i = 0; i < kValuesPerGesture; ++i)
            parameter->setValueNotifyingHost(random.nextFloat());
        parameter->endChangeGesture();
        // With 5 parameters a round adds 15 changes and 5 gestures.
        counts.changes += kValuesPerGesture;
        ++counts.gestures;
    }
}

bool ParameterAutomation::onMessageThread(std::function<void(juce::AudioProcessor&)> work)
{
    // Shared with the message, which may signal the event after this method has given up and
    // returned.
    auto done = std::make_shared<juce::WaitableEvent>();
    juce::MessageManager::callAsync([target = link, work, done]
                                    {
                                        if (target->processor != nullptr)
                                            work(*target->processor);
                                        done->signal();
                                    });
    // Waits in short slices because stop() blocks the message thread: the work then cannot run,
    // and an endless wait here would leave both threads waiting for each other.
    while (! done->wait(kPollMilliseconds))
    {
        if (threadShouldExit())
            return false;
    }
    return true;
}
