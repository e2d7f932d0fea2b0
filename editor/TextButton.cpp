/*
 * Paints a pill button and runs onClick from a mouse release or from the accessibility action. The
 * label is translated at each paint, so a repaint is enough after a change of language. The owner
 * sets active, which changes the fill, the outline and the state reported to accessibility; a
 * click does not alter it here.
 */
#include "editor/TextButton.h"

#include "editor/ClickRelease.h"
#include "editor/ColourAlpha.h"
#include "editor/UiText.h"
#include "editor/WidgetAccessibility.h"
#include "stage/Palette.h"

#include <tuple>

namespace
{
constexpr float kIconWidth = 20.0f;

// Three bars with a knob on each, the panel icon, starting at x0 around the middle line cy.
void paintSliderIcon(juce::Graphics& g, float x0, float cy)
{
    for (const auto& [barY, knobX, knobY] : { std::tuple { -4.5f, 3.0f, -4.0f }, std::tuple { -0.5f, 8.0f, 0.0f },
                                             std::tuple { 3.5f, 3.0f, 4.0f } })
    {
        // A knob's centre lies 0.5 below its bar's top edge, which is the middle of the 1-high
        // bar.
        g.fillRect(x0, cy + barY, 12.0f, 1.0f);
        g.fillEllipse(x0 + knobX - 1.75f, cy + knobY - 1.75f, 3.5f, 3.5f);
    }
}
} // namespace

TextButton::TextButton() = default;

TextButton::~TextButton() = default;

void TextButton::mouseUp(const juce::MouseEvent& event)
{
    if (isClickRelease(*this, event) && onClick)
        onClick();
}

void TextButton::paint(juce::Graphics& g)
{
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    // The half-unit inset keeps the 1-wide outline inside the bounds, and the limit at 0 avoids a
    // negative size while the button has no bounds.
    const juce::Rectangle<float> pill(0.5f, 0.5f, std::max(0.0f, width - 1.0f), std::max(0.0f, height - 1.0f));
    // Half the pill's height gives fully round ends: a height of 30 gives 14.5.
    const auto corner = (height - 1.0f) / 2.0f;

    if (active)
    {
        g.setGradientFill(juce::ColourGradient(alphaTimes(Palette::violet, 0.25), 0.5f, 0.0f,
                                               alphaTimes(Palette::cyan, 0.2), width - 0.5f, 0.0f, false));
        g.fillRoundedRectangle(pill, corner);
        // Replaces the fill gradient with a stronger one for the outline, which is drawn after the
        // branch.
        g.setGradientFill(juce::ColourGradient(alphaTimes(Palette::violet, 0.9), 0.5f, 0.0f,
                                               alphaTimes(Palette::cyan, 0.8), width - 0.5f, 0.0f, false));
    }
    else
    {
        g.setColour(juce::Colours::white.withAlpha(static_cast<juce::uint8>(hovered ? 0x4c : 0x24)));
    }
    g.drawRoundedRectangle(pill, corner, 1.0f);

    const auto label = tr(text);
    const auto font = uiFont(2, 11.0f, 0.2f);
    const auto textWidth = juce::GlyphArrangement::getStringWidth(font, label);
    const auto iconWidth = hasIcon ? kIconWidth : 0.0f;
    // Centres icon and label as one block: a width of 128 with 60 of text and 20 of icon gives
    // 63.5 + 0.5 - 40 = 24, and the label then starts at 44.
    auto x0 = (width - 1.0f) / 2.0f + 0.5f - (textWidth + iconWidth) / 2.0f;
    g.setColour(Palette::text.withAlpha(static_cast<juce::uint8>(hovered || active ? 0xff : 0xcc)));

    if (hasIcon)
    {
        paintSliderIcon(g, x0, (height - 1.0f) / 2.0f + 0.5f);
        x0 += kIconWidth;
    }

    g.setFont(font);
    g.drawText(label, juce::Rectangle<float>(x0, 0.5f, textWidth + iconWidth, height - 1.0f),
               juce::Justification::centredLeft, true);
}

std::unique_ptr<juce::AccessibilityHandler> TextButton::createAccessibilityHandler()
{
    // There is no mouse release to test here, so the action calls onClick directly.
    return buttonAccessibility(
        *this, [this] { return tr(text); },
        [this] {
            if (onClick)
                onClick();
        },
        [this] { return active; });
}
