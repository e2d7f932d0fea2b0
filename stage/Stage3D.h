#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The editor's central view, the 3D carousel of places. For now a placeholder that draws nothing
// and whose animation step does nothing; the stage's own work replaces it.
class Stage3D : public juce::Component
{
public:
    Stage3D();
    ~Stage3D() override;

    // Advances the animation by dt seconds.
    void step(float dt);

    std::function<void(int)> onPick; // called with the place index the user turns to
    float pointerX = 0.0f;           // pointer over the editor, −1..1 across its width
    float pointerY = 0.0f;           // pointer over the editor, −1..1 down its height
    float lowSmooth = 0.0f;          // eased bass level of the music, 0..1
};
