#pragma once

#include <memory>
#include <string>

#include <sys/types.h>

// A private X server (Xvfb) for tests that need real windows; it ends with the object.
class VirtualDisplay
{
public:
    // Starts Xvfb with one screen of width × height pixels; null, with the reason in whyNot, when
    // X cannot start (no Xvfb, or it fails or does not answer within seconds).
    static std::unique_ptr<VirtualDisplay> start(int width, int height, std::string& whyNot);

    ~VirtualDisplay();

    // The display name to put in DISPLAY, such as ":3".
    const std::string& name() const { return displayName; }

private:
    VirtualDisplay(pid_t server, std::string name);

    const pid_t server;
    const std::string displayName;
};
