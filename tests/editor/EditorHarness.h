#pragma once

#include "editor/OrbelaEditor.h"
#include "editor/Ui.h"
#include "editor/UiText.h"
#include "processor/LanguagePreference.h"
#include "processor/OrbelaProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

// Helpers for driving the editor without a window: synthetic mouse events, a record of what the
// host hears, and a private home folder so a language switch never writes the user's settings.
namespace editor_harness
{
struct Press
{
    juce::Point<float> down;
    juce::Point<float> at;
    juce::ModifierKeys mods {};
    int clicks = 1;
    bool dragged = false;
};

inline juce::MouseEvent mouseEvent(juce::Component& component, const Press& press)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(), press.at, press.mods,
             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY, &component, &component, now, press.down, now, press.clicks,
             press.dragged };
}

// A click at (x, y): press and release there.
inline juce::MouseEvent clickAt(juce::Component& component, float x, float y)
{
    return mouseEvent(component, { { x, y }, { x, y } });
}

// Mouse-down, the drags through each offset from the press point, mouse-up at the last one.
inline void drag(juce::Component& component, juce::Point<float> from, const std::vector<juce::Point<float>>& offsets,
                 juce::ModifierKeys mods = {})
{
    component.mouseDown(mouseEvent(component, { from, from, mods }));
    auto at = from;
    for (const auto offset : offsets)
    {
        at = from + offset;
        component.mouseDrag(mouseEvent(component, { from, at, mods, 1, true }));
    }
    component.mouseUp(mouseEvent(component, { from, at, mods, 1, ! offsets.empty() }));
}

inline void wheel(juce::Component& component, float deltaY)
{
    juce::MouseWheelDetails details {};
    details.deltaY = deltaY;
    component.mouseWheelMove(clickAt(component, 10.0f, 10.0f), details);
}

// JUCE's order of events for a double-click: two presses, the second also reported as a double-click.
inline void doubleClick(juce::Component& component, float x, float y)
{
    const auto first = clickAt(component, x, y);
    const auto second = mouseEvent(component, { { x, y }, { x, y }, {}, 2 });
    component.mouseDown(first);
    component.mouseUp(first);
    component.mouseDown(second);
    component.mouseDoubleClick(second);
    component.mouseUp(second);
}

// What the host hears, as "begin 1", "value 1", "end 1" (host parameter indices).
class HostLog : public juce::AudioProcessorListener
{
public:
    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float) override
    {
        events.push_back("value " + std::to_string(index));
    }
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int index) override
    {
        events.push_back("begin " + std::to_string(index));
    }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int index) override
    {
        events.push_back("end " + std::to_string(index));
    }

    long count(const std::string& kind) const
    {
        return std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.rfind(kind, 0) == 0; });
    }

    // Whether every value lies inside a begin/end pair and the pairs neither nest nor stay open.
    bool gesturesPairUp() const
    {
        int open = 0;
        for (const auto& e : events)
        {
            if (e.rfind("begin", 0) == 0 && ++open > 1)
                return false;
            if (e.rfind("end", 0) == 0 && --open < 0)
                return false;
            if (e.rfind("value", 0) == 0 && open != 1)
                return false;
        }
        return open == 0;
    }

    std::vector<std::string> events;
};

// Points HOME at a fresh folder while it lives, so the settings file is private to the test.
class ScopedHome
{
public:
    ScopedHome() : saved(std::getenv("HOME") != nullptr ? std::getenv("HOME") : "")
    {
        folder.getFile().createDirectory();
        setenv("HOME", folder.getFile().getFullPathName().toRawUTF8(), 1);
    }

    ~ScopedHome()
    {
        setenv("HOME", saved.c_str(), 1);
        folder.getFile().deleteRecursively();
    }

    // Where the language preference lands while this home is in place.
    static juce::File settingsFile() { return settingsOptions().getDefaultFile(); }

private:
    std::string saved;
    juce::TemporaryFile folder;
};

// A processor and its editor in a private home, with the host's side recorded and the editor
// language put back afterwards.
class EditorFixture
{
public:
    EditorFixture() { processor.addListener(&host); }

    ~EditorFixture()
    {
        processor.removeListener(&host);
        uiLanguage = savedLanguage;
    }

    float raw(const char* id) const { return processor.apvts.getRawParameterValue(id)->load(); }

    void setReal(const char* id, float real)
    {
        auto& parameter = *processor.apvts.getParameter(id);
        parameter.setValueNotifyingHost(parameter.convertTo0to1(real));
    }

    // Sets a parameter as the host would, then forgets what the host heard.
    void hostSets(const char* id, float real)
    {
        setReal(id, real);
        host.events.clear();
    }

    const int savedLanguage = uiLanguage;
    ScopedHome home;
    juce::ScopedJuceInitialiser_GUI gui;
    OrbelaProcessor processor;
    OrbelaEditor editor { processor };
    Ui& ui { *editor.ui };
    HostLog host;
};
} // namespace editor_harness
