/*
 * Runs a child process over two pipes and collects its output as lines. start() must come first;
 * after that, output is read only inside takeLine() and waitForExit(), which both go through
 * readMore() and share the lines it stores. An output descriptor of -1 means that no more can be
 * read, and a set exitCode means that the child has been reaped.
 */
#include "tests/support/InteractiveChild.h"

#include <array>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

// The test's environment with each NAME=value given replacing or adding its name.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides)
{
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string existing(*entry);
        // The name keeps its '=', so an override of LANG= does not also remove LANGUAGE=.
        const auto name = existing.substr(0, existing.find('=') + 1);
        bool replaced = false;
        for (const auto& override : overrides)
            replaced = replaced || override.rfind(name, 0) == 0;
        if (! replaced)
            merged.push_back(existing);
    }
    merged.insert(merged.end(), overrides.begin(), overrides.end());
    return merged;
}

// The pointers refer to the strings' own storage, so words must outlive the result and stay
// unchanged. The closing null marks the end of the array for the spawn call.
std::vector<char*> pointersTo(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (auto& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}
} // namespace

InteractiveChild::~InteractiveChild()
{
    // Once exitCode is set the process has been reaped and its id may belong to another, so it
    // must not be signalled. Otherwise the wait after the kill keeps a zombie from staying behind.
    if (child > 0 && ! exitCode)
    {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    if (input >= 0)
        close(input);
    if (output >= 0)
        close(output);
}

bool InteractiveChild::start(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
{
    // Close-on-exec everywhere, so that no other child inherits these ends and holds them open.
    std::array<int, 2> toChild {};
    std::array<int, 2> fromChild {};
    if (pipe2(toChild.data(), O_CLOEXEC) != 0)
        return false;
    if (pipe2(fromChild.data(), O_CLOEXEC) != 0)
    {
        close(toChild[0]);
        close(toChild[1]);
        return false;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates do not inherit close-on-exec, so the child keeps its standard streams while
    // the original pipe ends close.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDERR_FILENO);
    auto words = argv;
    auto argumentPointers = pointersTo(words);
    auto variables = mergedEnvironment(environment);
    auto variablePointers = pointersTo(variables);
    const int spawned = posix_spawnp(&child, words[0].c_str(), &actions, nullptr, argumentPointers.data(),
                                     variablePointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copies of the child's ends. With the write end still open here,
    // reading would never reach the end of the output.
    close(toChild[0]);
    close(fromChild[1]);
    // Stored before the spawn result is checked, so that the destructor closes both ends after a
    // failure too.
    input = toChild[1];
    output = fromChild[0];
    if (spawned != 0)
    {
        child = -1;
        return false;
    }
    // A child that ends early must not take the test down with SIGPIPE when the test writes.
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}

void InteractiveChild::send(const std::string& line)
{
    const auto text = line + "\n";
    std::size_t written = 0;
    // A pipe may accept only part of the text, so the rest is retried. If the write fails, as when
    // the child is gone, the remainder is dropped silently.
    while (written < text.size())
    {
        const auto count = write(input, text.data() + written, text.size() - written);
        if (count <= 0)
            return;
        written += static_cast<std::size_t>(count);
    }
}

bool InteractiveChild::readMore(std::chrono::milliseconds timeout)
{
    if (output < 0)
        return false;
    pollfd readable { output, POLLIN, 0 };
    // Silence is not the end: a timeout returns true so that callers keep waiting until their own
    // deadline.
    if (poll(&readable, 1, static_cast<int>(timeout.count())) <= 0)
        return true;
    std::array<char, 4096> bytes {};
    const auto count = read(output, bytes.data(), bytes.size());
    if (count <= 0)
    {
        close(output);
        output = -1;
        return false;
    }
    partialLine.append(bytes.data(), static_cast<std::size_t>(count));
    // One read can hold several lines or part of one. From "ab\ncd" the line "ab" is stored and
    // "cd" waits for its line break; an unfinished last line shows up only in transcript().
    for (auto end = partialLine.find('\n'); end != std::string::npos; end = partialLine.find('\n'))
    {
        lines.push_back(partialLine.substr(0, end));
        partialLine.erase(0, end + 1);
    }
    return true;
}

std::optional<std::string> InteractiveChild::takeLine(const std::function<bool(const std::string&)>& wanted,
                                                      std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;)
    {
        // Lines that do not match stay untaken and are offered again on the next pass, so wanted
        // may see the same line repeatedly.
        for (auto i = taken; i < lines.size(); ++i)
        {
            if (wanted(lines[i]))
            {
                // Also passes over the unmatched lines before this one, so later calls cannot
                // return them.
                taken = i + 1;
                return lines[i];
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || ! readMore(std::min(left, std::chrono::milliseconds(100))))
            return std::nullopt;
    }
}

std::optional<std::string> InteractiveChild::takeLineStartingWith(const std::string& prefix,
                                                                  std::chrono::milliseconds timeout)
{
    return takeLine([&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; }, timeout);
}

std::optional<int> InteractiveChild::waitForExit(std::chrono::milliseconds timeout)
{
    if (exitCode || child <= 0)
        return exitCode;
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline)
    {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
        {
            // The child may have left output in the pipe, so what is there is collected without
            // waiting before the exit is reported.
            for (pollfd readable { output, POLLIN, 0 }; output >= 0 && poll(&readable, 1, 0) > 0;)
                readMore(std::chrono::milliseconds(0));
            // A child ended by SIGKILL, signal 9, reports 137, as a shell would.
            exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitCode;
        }
        // Reading while waiting empties the pipe, so a child blocked on a full one can carry on
        // and exit.
        readMore(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

std::string InteractiveChild::transcript() const
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text + partialLine;
}
