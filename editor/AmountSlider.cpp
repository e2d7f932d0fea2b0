/*
 * Draws a horizontal slider and turns mouse input into changes of the amount parameter. Press,
 * drag and release form one gesture: the press opens it, moves set values inside it and the
 * release closes it, while the wheel and double-click send complete gestures of their own.
 * Painting places the knob with the inverse of the mouse mapping.
 */
#include "editor/AmountSlider.h"

#include "editor/UiText.h"
#include "editor/WidgetAccessibility.h"
#include "engine/ParameterTable.h"
#include "stage/Palette.h"

AmountSlider::AmountSlider(juce::AudioProcessorValueTreeState& state) : ParamWidget(state, ParamId::amount) {}

AmountSlider::~AmountSlider() = default;

float AmountSlider::normalisedAt(float x) const
{
    // At the design width of 560 the track is 544 units long, so x = 280 gives 272 / 544 = 0.5;
    // positions beyond either end clamp to 0 or 1.
    return juce::jlimit(0.0f, 1.0f, (x - 8.0f) / static_cast<float>(getWidth() - 16));
}

void AmountSlider::mouseDown(const juce::MouseEvent& event)
{
    dragging = true;
    attachment.beginGesture();
    setNormalisedAsPartOfGesture(normalisedAt(event.position.x));
}

void AmountSlider::mouseDrag(const juce::MouseEvent& event)
{
    setNormalisedAsPartOfGesture(normalisedAt(event.position.x));
}

void AmountSlider::mouseUp(const juce::MouseEvent&)
{
    dragging = false;
    attachment.endGesture();
}

void AmountSlider::mouseDoubleClick(const juce::MouseEvent&)
{
    // JUCE calls this after the second mouseUp, so the gesture of the press is already closed. The
    // 100 is in the parameter's own units, unlike the 0..1 values of the other handlers.
    attachment.setValueAsCompleteGesture(100.0f);
}

void AmountSlider::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    setNormalisedAsCompleteGesture(normalisedValue() + 0.04f * wheel.deltaY);
}

void AmountSlider::paint(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto n = normalisedValue();
    const auto xf = 8.0f + (w - 16.0f) * n;
    const auto lit = hovered || dragging;
    const auto towardsPlace = n >= 0.5f;

    g.setFont(uiFont(3, 10.5f, 0.35f));
    g.setColour(towardsPlace ? Palette::textDim : Palette::text);
    g.drawText(tr("ESTUDIO"), juce::Rectangle<float>(8.0f, 4.0f, 200.0f, 16.0f), juce::Justification::centredLeft,
               true);
    g.setColour(towardsPlace ? Palette::text : Palette::textDim);
    g.drawText(upperCase(placeName), juce::Rectangle<float>(w - 308.0f, 4.0f, 300.0f, 16.0f),
               juce::Justification::centredRight, true);

    g.setColour(juce::Colours::white.withAlpha(static_cast<juce::uint8>(lit ? 0x29 : 0x1a)));
    g.fillRoundedRectangle(8.0f, 39.0f, w - 16.0f, 2.0f, 1.0f);
    // The gradient spans the whole track rather than the filled part, so a growing fill uncovers
    // more cyan.
    g.setGradientFill(juce::ColourGradient(Palette::violet, 8.0f, 40.0f, Palette::cyan, w - 8.0f, 40.0f, false));
    g.fillRoundedRectangle(8.0f, 39.0f, xf - 8.0f, 2.0f, 1.0f);

    g.setColour(Palette::cyan.withAlpha(static_cast<juce::uint8>(lit ? 0x47 : 0x29)));
    g.fillEllipse(xf - 11.0f, 29.0f, 22.0f, 22.0f);
    g.setColour(Palette::text);
    g.fillEllipse(xf - 5.0f, 35.0f, 10.0f, 10.0f);

    g.setFont(uiFont(1, 10.5f, 0.0f));
    g.setColour(lit ? Palette::cyan : Palette::textDim);
    // The 80-unit text box is centred under the knob but kept inside the component: at n = 0 the
    // knob is at 8 and the box starts at 0, not −32.
    const auto textX = juce::jlimit(0.0f, w - 80.0f, xf - 40.0f);
    g.drawText(param->getCurrentValueAsText(), juce::Rectangle<float>(textX, 52.0f, 80.0f, 14.0f),
               juce::Justification::centred, true);
}

std::unique_ptr<juce::AccessibilityHandler> AmountSlider::createAccessibilityHandler()
{
    return valueAccessibility(*this, [this] { return tr("ESTUDIO") + " / " + placeName; }, parameterValue(*this));
}
