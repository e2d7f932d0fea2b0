/*
 * Paints a round chevron button and runs onClick for a completed click or a press from a screen
 * reader. The hovered flag picks the brighter colours; direction picks which way the chevron
 * points and the accessible name.
 */
#include "editor/Arrow.h"

#include "editor/ClickRelease.h"
#include "editor/ColourAlpha.h"
#include "editor/UiText.h"
#include "editor/WidgetAccessibility.h"
#include "stage/Palette.h"

Arrow::Arrow(int directionOfStep) : direction(directionOfStep) {}

Arrow::~Arrow() = default;

void Arrow::mouseUp(const juce::MouseEvent& event)
{
    if (isClickRelease(*this, event) && onClick)
        onClick();
}

void Arrow::paint(juce::Graphics& g)
{
    // The one-unit inset leaves room for the outline, half of which falls outside the circle; at
    // 44 × 44 the circle is 42 across. The clamp keeps a tiny component from giving a negative
    // size.
    const auto rw = static_cast<float>(std::max(0, getWidth() - 2));
    const auto rh = static_cast<float>(std::max(0, getHeight() - 2));
    const juce::Rectangle<float> circle(1.0f, 1.0f, rw, rh);
    const auto c = circle.getCentre();

    g.setColour(juce::Colours::white.withAlpha(static_cast<juce::uint8>(hovered ? 0x14 : 0x08)));
    g.fillEllipse(circle);

    if (hovered)
        g.setGradientFill(juce::ColourGradient(alphaTimes(Palette::violet, 0.9), 1.0f, 0.0f,
                                               alphaTimes(Palette::cyan, 0.9), 1.0f + rw, 0.0f, false));
    else
        g.setColour(juce::Colours::white.withAlpha(static_cast<juce::uint8>(0x38)));
    g.drawEllipse(circle, 1.0f);

    // The sign mirrors the chevron: with +1 the tip is 3 units right of the centre, with −1 it is
    // 3 left.
    const auto d = 3.0f * static_cast<float>(direction);
    juce::Path chevron;
    chevron.startNewSubPath(c.x - d, c.y - 6.0f);
    chevron.lineTo(c.x + d, c.y);
    chevron.lineTo(c.x - d, c.y + 6.0f);
    g.setColour(hovered ? Palette::text : Palette::textMuted);
    g.strokePath(chevron, juce::PathStrokeType(1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

std::unique_ptr<juce::AccessibilityHandler> Arrow::createAccessibilityHandler()
{
    return buttonAccessibility(
        *this,
        [this] {
            return direction < 0 ? inUiLanguage("Lugar anterior", "Previous place")
                                 : inUiLanguage("Lugar siguiente", "Next place");
        },
        [this] {
            if (onClick)
                onClick();
        });
}
