#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// A child program whose stdin the test writes and whose output (stdout and stderr together) it
// reads line by line as it comes, with a deadline on every wait. The child is killed if it is
// still running when the object goes.
class InteractiveChild
{
public:
    InteractiveChild() = default;
    ~InteractiveChild();
    InteractiveChild(const InteractiveChild&) = delete;
    InteractiveChild& operator=(const InteractiveChild&) = delete;

    // Starts argv[0] (looked up on PATH) with the test's environment plus the NAME=value entries
    // given; false when it cannot be started.
    bool start(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});

    // Writes one line to the child's stdin.
    void send(const std::string& line);

    // The first line not yet taken that satisfies the test, waiting for it up to the timeout; the
    // lines before it stay in the transcript. Empty after the timeout or the child's end.
    std::optional<std::string> takeLine(const std::function<bool(const std::string&)>& wanted,
                                        std::chrono::milliseconds timeout);
    // The same for the first line that starts with prefix.
    std::optional<std::string> takeLineStartingWith(const std::string& prefix, std::chrono::milliseconds timeout);

    // Waits for the child's end: its exit code (128 + the signal's number when a signal ended it),
    // or empty after the timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

    // The whole lines the child has printed so far, taken or not.
    const std::vector<std::string>& linesSoFar() const { return lines; }

    // Everything the child has printed so far, for failure messages.
    std::string transcript() const;

private:
    // Reads what has arrived, waiting up to the timeout for something; false once the output ends.
    bool readMore(std::chrono::milliseconds timeout);

    pid_t child = -1;
    int input = -1;
    int output = -1;
    std::string partialLine;
    std::vector<std::string> lines;
    std::size_t taken = 0;
    std::optional<int> exitCode;
};
