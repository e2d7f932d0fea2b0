#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>
#include <functional>
#include <memory>

// What one automation run did.
struct AutomationCounts
{
    std::int64_t changes = 0;
    std::int64_t gestures = 0;
    std::int64_t saves = 0;
    std::int64_t loads = 0;
};

// Moves every parameter of a processor from a thread of its own, as dense host automation does:
// each round wraps a few random values of every parameter in a gesture, and every few rounds the
// host saves the state or loads one saved earlier; a run ends with one last value for each
// parameter, spaced out. Saving and loading run on the message thread, which both plug-in formats
// require, while the thread waits for them.
class ParameterAutomation : private juce::Thread
{
public:
    explicit ParameterAutomation(juce::AudioProcessor& processor);
    ~ParameterAutomation() override;

    // Starts a run of the given length (after stopping one in progress); onFinished is called on
    // the message thread when a run ends by itself, not when it is stopped.
    void start(double seconds, std::function<void(const AutomationCounts&)> onFinished);

    // Ends a run and waits for its thread. Call on the message thread.
    void stop();

private:
    struct Link;

    void run() override;
    void automateRound(juce::Random& random);
    // Runs the state work on the message thread and waits; false when the run is being stopped.
    bool onMessageThread(std::function<void(juce::AudioProcessor&)> work);

    juce::AudioProcessor& processor;
    std::shared_ptr<Link> link;
    double seconds = 0.0;
    AutomationCounts counts;
};
