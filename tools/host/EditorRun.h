#pragma once

#include "tools/host/EditorSession.h"

#include <optional>

// What an editor run does once the editor shows, before (or besides) any commands.
struct EditorPlan
{
    std::optional<juce::Point<int>> windowSize;
    int reopenCount = 0;
    double automationSeconds = 0.0;
    std::optional<double> quitAfterSeconds;
    bool readCommandsFromStdin = true;
    juce::AudioBuffer<float> music; // looped at the session's rate; empty plays a music-like signal
};

// Runs a prepared stereo processor at real-time pace on its own thread and shows its editor until
// the session quits: the plan's window size, reopenings, automation and quitting time, and the
// commands read from stdin. The calling thread is the message thread; it runs the message loop,
// once per process. False when the processor has no editor.
bool runEditorOn(juce::AudioProcessor& processor, EditorSession::ParameterFinder findParameter,
                 const EditorPlan& plan, double sampleRate, int blockSize);
