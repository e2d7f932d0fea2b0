/*
 * Collects stdin bytes into lines on the console's thread and posts each line to the message
 * thread, where runEditorCommand splits it into words and calls the session. The two threads meet
 * in the Link: each posted message holds it by shared_ptr and looks the session up through it, so
 * a message may outlive the console. Sizes, counts and durations are checked against fixed bounds
 * before the session gets them. A command that cannot be used comes back as text, which the posted
 * message prints.
 */
#include "tools/host/EditorConsole.h"

#include "tools/host/EditorLimits.h"
#include "tools/host/HostConsole.h"
#include "tools/host/NumberText.h"

#include <poll.h>
#include <unistd.h>

namespace
{
// Bounds how long run() waits before it checks threadShouldExit() again, and so how long the
// destructor waits for the thread.
constexpr int kPollMilliseconds = 50;

std::optional<int> wholeNumberIn(const juce::String& text, int low, int high)
{
    // Text that is no number and a number outside low to high, both ends included, give the same
    // empty result.
    const auto number = parseNumber<int>(text);
    return number && *number >= low && *number <= high ? number : std::nullopt;
}
} // namespace

// The session as the reading thread's messages find it; cut when the console goes, so that a
// command still queued then does nothing.
struct EditorConsole::Link
{
    EditorSession* session = nullptr;
};

EditorConsole::EditorConsole(EditorSession& session)
    : juce::Thread("orbela-host console"), link(std::make_shared<Link>())
{
    link->session = &session;
}

EditorConsole::~EditorConsole()
{
    // -1 waits without a time limit, so run() has ended and can post nothing more when the session
    // pointer is cut. A line already queued then finds a null session.
    stopThread(-1);
    link->session = nullptr;
}

void EditorConsole::start()
{
    startThread();
}

void EditorConsole::run()
{
    // Keeps bytes until their newline arrives, since one read may bring part of a line or several
    // lines. Text after the last newline is not run when the input ends.
    std::string pending;
    while (! threadShouldExit())
    {
        pollfd input { STDIN_FILENO, POLLIN, 0 };
        // Polling first keeps the thread from blocking in read, where it would not see a request
        // to stop.
        if (poll(&input, 1, kPollMilliseconds) <= 0)
            continue;
        char bytes[256];
        const auto count = read(STDIN_FILENO, bytes, sizeof(bytes));
        if (count <= 0)
            return;
        pending.append(bytes, static_cast<std::size_t>(count));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n'))
        {
            // end is a count of bytes, as fromUTF8 expects. The trim also drops the carriage
            // return of a line that ends in CR LF.
            const auto line = juce::String::fromUTF8(pending.data(), static_cast<int>(end)).trim();
            pending.erase(0, end + 1);
            juce::MessageManager::callAsync([target = link, line]
                                            {
                                                if (target->session == nullptr)
                                                    return;
                                                if (const auto error = runEditorCommand(*target->session, line);
                                                    error.isNotEmpty())
                                                    printHostMessage(error);
                                            });
        }
    }
}

juce::String runEditorCommand(EditorSession& session, const juce::String& line)
{
    const auto words = juce::StringArray::fromTokens(line, " \t", "");
    // StringArray returns an empty string for an index out of range, so an empty line matches no
    // command and reaches the last return.
    const auto& name = words[0];
    if (name == "get" && words.size() == 2)
        return session.report(words[1]) ? juce::String() : "no parameter '" + words[1] + "'";
    if (name == "set" && words.size() == 3)
    {
        // A value that does not parse falls through to the last return, which quotes the whole
        // line; an unknown id gets a message of its own.
        if (const auto value = parseNumber<float>(words[2]))
            return session.set(words[1], *value) ? juce::String() : "no parameter '" + words[1] + "'";
    }
    if (name == "size" && words.size() == 3)
    {
        const auto width = wholeNumberIn(words[1], 1, kMaxWindowSide);
        const auto height = wholeNumberIn(words[2], 1, kMaxWindowSide);
        if (width && height)
            return session.resize(*width, *height) ? juce::String() : "the editor is not resizable";
    }
    if (name == "reopen" && words.size() == 2)
    {
        if (const auto count = wholeNumberIn(words[1], 1, kMaxReopenings))
        {
            session.reopen(*count);
            return {};
        }
    }
    if (name == "automate" && words.size() == 2)
    {
        const auto seconds = parseNumber<double>(words[1]);
        // Zero is refused here, whereas --automate takes it and an EditorPlan reads it as no
        // automation.
        if (seconds && *seconds > 0.0 && *seconds <= kMaxEditorSeconds)
        {
            session.automate(*seconds);
            return {};
        }
    }
    if (name == "quit" && words.size() == 1)
    {
        session.quit();
        return {};
    }
    return "cannot use '" + line + "'";
}
