#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Whether a mouse-up completes a click on component: released inside it without a drag since the
// press. A press released elsewhere, or after moving, is abandoned.
inline bool isClickRelease(const juce::Component& component, const juce::MouseEvent& event)
{
    const auto p = event.position;
    return ! event.mouseWasDraggedSinceMouseDown() && p.x >= 0.0f && p.y >= 0.0f
           && p.x < static_cast<float>(component.getWidth()) && p.y < static_cast<float>(component.getHeight());
}
