#pragma once

#include "stage/StageAnimation.h"
#include "stage/StageLayers.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class OrbelaProcessor;

// The editor's central view: the particle cloud of the current place on the carousel of all places,
// drawn in perspective every frame. Dragging it sideways or turning the wheel over it asks for
// another place; the place change itself comes back through the parameter.
class Stage3D : public juce::Component
{
public:
    explicit Stage3D(OrbelaProcessor& processor);
    ~Stage3D() override;

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;

    // Advances the animation by dt seconds (already clamped to 0..0.1).
    void step(float dt);

    StageAnimation animation;
    std::function<void(int)> onPick; // asks for the place with the given index
    float cameraYaw = 0.0f;          // radians, recomputed at every paint
    float cameraPitch = 0.3f;        // radians, recomputed at every paint
    float dragStartTarget = 0.0f;    // carousel target when the current drag began, places
    float wheelAccumulator = 0.0f;   // wheel movement not yet turned into a place step

private:
    // Asks for the place that a carousel target faces, unless it is the current one.
    void pickFacing(float target);
    int currentPlace() const;

    StageLayers layers;
};
