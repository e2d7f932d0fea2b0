#include "tests/support/VirtualDisplay.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
constexpr int kStartTimeoutMilliseconds = 10000;
constexpr int kStopTimeoutMilliseconds = 3000;

// The atoms of the window-manager protocols, which a desktop's window manager creates and which
// JUCE looks up without creating: on a bare X server its first window would fail with BadAtom.
constexpr std::array kWindowManagerAtoms { "WM_PROTOCOLS",   "WM_TAKE_FOCUS",        "WM_DELETE_WINDOW",
                                           "_NET_WM_PING",   "WM_CHANGE_STATE",      "WM_STATE",
                                           "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE",   "_NET_WM_STATE_HIDDEN" };

bool createWindowManagerAtoms(const std::string& displayName)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return false;
    for (const char* name : kWindowManagerAtoms)
        XInternAtom(display, name, False);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

// Waits for the server's end for a while, then kills it.
void endServer(pid_t server)
{
    kill(server, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStopTimeoutMilliseconds);
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (waitpid(server, nullptr, WNOHANG) != 0)
            return;
        usleep(20000);
    }
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
}

// Reads what the server writes on its display descriptor up to the first newline.
std::string readDisplayNumber(int descriptor, pid_t server)
{
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMilliseconds);
    while (std::chrono::steady_clock::now() < deadline)
    {
        pollfd readable { descriptor, POLLIN, 0 };
        if (poll(&readable, 1, 100) <= 0)
        {
            if (waitpid(server, nullptr, WNOHANG) != 0)
                return {};
            continue;
        }
        char byte = 0;
        if (read(descriptor, &byte, 1) != 1)
            return {};
        if (byte == '\n')
            return number;
        number += byte;
    }
    return {};
}
} // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::start(int width, int height, std::string& whyNot)
{
    // Xvfb picks a free display itself and writes its number on this pipe once it takes clients.
    std::array<int, 2> displayPipe {};
    if (pipe(displayPipe.data()) != 0)
    {
        whyNot = "cannot make a pipe for Xvfb";
        return nullptr;
    }
    fcntl(displayPipe[0], F_SETFD, FD_CLOEXEC);

    const auto screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const auto descriptor = std::to_string(displayPipe[1]);
    // No reset when the last client leaves, which would forget the atoms created below.
    std::vector<std::string> words { "Xvfb", "-displayfd", descriptor, "-noreset", "-nolisten", "tcp",
                                     "-screen", "0", screen };
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // Its chatter on stderr would only clutter the test's output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t server = 0;
    const int spawned = posix_spawnp(&server, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(displayPipe[1]);
    if (spawned != 0)
    {
        close(displayPipe[0]);
        whyNot = spawned == ENOENT ? "Xvfb not found (Debian package xvfb)" : "Xvfb cannot be started";
        return nullptr;
    }

    const auto number = readDisplayNumber(displayPipe[0], server);
    close(displayPipe[0]);
    if (number.empty())
    {
        endServer(server);
        whyNot = "Xvfb did not start";
        return nullptr;
    }
    if (! createWindowManagerAtoms(":" + number))
    {
        endServer(server);
        whyNot = "Xvfb does not take clients";
        return nullptr;
    }
    return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(server, ":" + number));
}

VirtualDisplay::VirtualDisplay(pid_t serverProcess, std::string name)
    : server(serverProcess), displayName(std::move(name))
{
}

VirtualDisplay::~VirtualDisplay()
{
    endServer(server);
}
