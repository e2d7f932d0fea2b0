#include "stage/Stage3D.h"

#include "catalogue/PlaceGroupings.h"
#include "engine/ParameterTable.h"
#include "processor/OrbelaProcessor.h"

#include <cmath>

namespace
{
// Units of sideways drag that turn the carousel by one place; dragging left turns to higher places.
constexpr float kDragPerPlace = -260.0f;
// Wheel movement that steps one place: a notch of most mice, a short swipe on a touchpad.
constexpr float kWheelStep = 0.15f;

// The place index (0..99) at the nearest whole carousel position, halves away from zero.
int placeAt(float target)
{
    const auto i = static_cast<int>(std::round(target));
    return ((i % kPlaceCount) + kPlaceCount) % kPlaceCount;
}
} // namespace

Stage3D::Stage3D(OrbelaProcessor& processor) : animation(processor) {}

Stage3D::~Stage3D() = default;

void Stage3D::step(float dt)
{
    animation.step(dt);
}

int Stage3D::currentPlace() const
{
    return placeFromParameter(animation.processor.apvts.getRawParameterValue(ParamId::place)->load());
}

void Stage3D::pickFacing(float target)
{
    const int place = placeAt(target);
    if (place != currentPlace() && onPick)
        onPick(place);
}

void Stage3D::mouseDown(const juce::MouseEvent&)
{
    animation.dragging = true;
    dragStartTarget = animation.carouselTarget;
}

void Stage3D::mouseDrag(const juce::MouseEvent& event)
{
    const float dx = std::round(event.position.x - event.mouseDownPosition.x);
    animation.carouselTarget = dragStartTarget + dx / kDragPerPlace;
    pickFacing(animation.carouselTarget);
}

void Stage3D::mouseUp(const juce::MouseEvent&)
{
    animation.dragging = false;
    animation.carouselTarget = std::round(animation.carouselTarget);
    pickFacing(animation.carouselTarget);
}

void Stage3D::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // A mainly sideways swipe turns the carousel like a drag: swiping left goes forward.
    wheelAccumulator += std::abs(wheel.deltaY) < std::abs(wheel.deltaX) ? -wheel.deltaX : wheel.deltaY;
    if (std::abs(wheelAccumulator) <= kWheelStep || ! onPick)
        return;
    const int place = currentPlace();
    onPick(wheelAccumulator > 0.0f ? previousPlace(place) : nextPlace(place));
    wheelAccumulator = 0.0f;
}

void Stage3D::paint(juce::Graphics& g)
{
    cameraYaw = cameraYawOf(animation);
    cameraPitch = cameraPitchOf(animation);
    const auto width = static_cast<float>(getWidth());
    const StageCamera camera(cameraYaw, cameraPitch, animation.punch, width, static_cast<float>(getHeight()));
    layers.paint(g, animation, camera, width);
}
