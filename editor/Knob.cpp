/*
 * Turns drags, wheel steps and double-clicks into normalised values and draws the parameter as an
 * arc dial. A drag is one gesture: mouseDown opens it and stores the start value, mouseDrag writes
 * values relative to that start, and mouseUp closes it. The wheel and the double-click each write
 * a complete gesture of their own. Painting reads the value last reported by the attachment, not
 * the mouse position.
 */
#include "editor/Knob.h"

#include "editor/UiText.h"
#include "editor/WidgetAccessibility.h"
#include "stage/Palette.h"

#include <cmath>

namespace
{
constexpr float kArcCentreY = 21.0f;
constexpr float kArcRadius = 15.0f;
constexpr float kLowestAngle = -2.35f;
constexpr float kHighestAngle = 2.35f;
constexpr float kTrackStep = 0.05f;

// Angle of normalised n: 0 straight up, clockwise positive.
float angleOf(float n)
{
    // Maps 0 to -2.35, 0.5 to 0 and 1 to 2.35, so both ends match the ends of the track.
    return 4.7f * n - 2.35f;
}

juce::Point<float> pointAt(float cx, float angle)
{
    // Angles start at the top, so x takes the sine; y grows downward, so the cosine is subtracted.
    return { cx + kArcRadius * std::sin(angle), kArcCentreY - kArcRadius * std::cos(angle) };
}

const juce::PathStrokeType arcStroke { 2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
} // namespace

Knob::Knob(juce::AudioProcessorValueTreeState& state, const juce::String& parameterId, const juce::String& labelText)
    : ParamWidget(state, parameterId), label(labelText)
{
}

Knob::~Knob() = default;

void Knob::mouseDown(const juce::MouseEvent&)
{
    dragging = true;
    dragStart = normalisedValue();
    attachment.beginGesture();
}

void Knob::mouseDrag(const juce::MouseEvent& event)
{
    const auto dx = std::round(event.position.x - event.mouseDownPosition.x);
    const auto dy = std::round(event.position.y - event.mouseDownPosition.y);
    const auto unitsForRange = event.mods.isShiftDown() ? 800.0f : 180.0f;
    // Subtracting dy makes an upward drag raise the value: 30 right and 60 up adds 90 / 180 = 0.5.
    // The distance counts from mouse-down, so pressing Shift in mid-drag rescales the whole of it.
    setNormalisedAsPartOfGesture(dragStart + (dx - dy) / unitsForRange);
}

void Knob::mouseUp(const juce::MouseEvent&)
{
    dragging = false;
    attachment.endGesture();
}

void Knob::mouseDoubleClick(const juce::MouseEvent&)
{
    // getDefaultValue is already normalised, so it needs no conversion.
    setNormalisedAsCompleteGesture(param->getDefaultValue());
}

void Knob::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    setNormalisedAsCompleteGesture(normalisedValue() + 0.05f * wheel.deltaY);
}

void Knob::paint(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto cx = w / 2.0f;
    const auto lit = hovered || dragging;
    const auto valueAngle = angleOf(normalisedValue());
    const auto defaultAngle = angleOf(param->getDefaultValue());

    juce::Path track;
    track.startNewSubPath(pointAt(cx, kLowestAngle));
    // The end angle falls on step 94 (4.7 / 0.05), which rounding could put on either side. The
    // small margin leaves that point to the lineTo after the loop.
    for (int step = 1; kLowestAngle + kTrackStep * static_cast<float>(step) < kHighestAngle - 1.0e-4f; ++step)
        track.lineTo(pointAt(cx, kLowestAngle + kTrackStep * static_cast<float>(step)));
    track.lineTo(pointAt(cx, kHighestAngle));
    g.setColour(juce::Colours::white.withAlpha(static_cast<juce::uint8>(lit ? 0x2e : 0x1a)));
    g.strokePath(track, arcStroke);

    if (std::abs(valueAngle - defaultAngle) > 0.01f)
    {
        juce::Path arc;
        // Sorting the two angles keeps the arc between them whether the value is below or above
        // the default.
        arc.addCentredArc(cx, kArcCentreY, kArcRadius, kArcRadius, 0.0f, std::min(valueAngle, defaultAngle),
                          std::max(valueAngle, defaultAngle), true);
        g.setGradientFill(juce::ColourGradient(Palette::violet, cx - kArcRadius, kArcCentreY, Palette::cyan,
                                               cx + kArcRadius, kArcCentreY, false));
        g.strokePath(arc, arcStroke);
    }

    const auto thumb = pointAt(cx, valueAngle);
    g.setColour(Palette::text);
    g.fillEllipse(thumb.x - 2.5f, thumb.y - 2.5f, 5.0f, 5.0f);

    g.setFont(uiFont(2, 10.5f, 0.1f));
    g.setColour(lit ? Palette::text : Palette::textMuted);
    g.drawFittedText(tr(label), juce::Rectangle<int>(0, 43, getWidth(), 14), juce::Justification::centred, 1, 0.75f);

    g.setFont(uiFont(1, 10.5f, 0.0f));
    g.setColour(lit ? Palette::cyan : Palette::textDim);
    g.drawText(param->getCurrentValueAsText(), juce::Rectangle<float>(0.0f, 57.0f, w, 13.0f),
               juce::Justification::centred, true);
}

std::unique_ptr<juce::AccessibilityHandler> Knob::createAccessibilityHandler()
{
    return valueAccessibility(*this, [this] { return tr(label); }, parameterValue(*this));
}
