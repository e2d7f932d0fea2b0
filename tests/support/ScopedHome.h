#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

// Points HOME at a fresh temporary folder for as long as it lives, so per-user files (the settings
// file under HOME/Varnu) can be written and read without touching the user's own.
class ScopedHome
{
public:
    ScopedHome()
    {
        if (const char* previous = std::getenv("HOME"))
            saved = previous;
        home.createDirectory();
        setenv("HOME", home.getFullPathName().toRawUTF8(), 1);
    }

    ~ScopedHome()
    {
        if (saved)
            setenv("HOME", saved->c_str(), 1);
        else
            unsetenv("HOME");
        home.deleteRecursively();
    }

    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

    // Writes the settings file where the plug-in looks for it.
    juce::File writeSettings(const char* text) const
    {
        const auto file = home.getChildFile("Varnu").getChildFile("Varnu.settings");
        file.getParentDirectory().createDirectory();
        file.replaceWithData(text, std::strlen(text));
        return file;
    }

private:
    const juce::File home = juce::File::createTempFile("orbela-home");
    std::optional<std::string> saved;
};
