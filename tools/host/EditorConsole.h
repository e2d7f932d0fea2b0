#pragma once

#include "tools/host/EditorSession.h"

#include <juce_events/juce_events.h>

#include <memory>

// Reads commands for an editor session from stdin, one a line, on a thread of its own and runs
// each on the message thread:
//   get ID             report a parameter          set ID VALUE    set it as one host gesture
//   size WIDTH HEIGHT  resize the window           reopen N        close and reopen N times
//   automate SECONDS   automate every parameter    quit
// A line it cannot use is reported on stderr. The end of stdin ends the reading, not the session.
class EditorConsole : private juce::Thread
{
public:
    explicit EditorConsole(EditorSession& session);
    ~EditorConsole() override;

    void start();

private:
    struct Link;

    void run() override;

    std::shared_ptr<Link> link;
};

// Runs one command line on the session; returns why it cannot, or an empty string.
juce::String runEditorCommand(EditorSession& session, const juce::String& line);
