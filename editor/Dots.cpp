/*
 * Shows the places of the current category as a row of dots and selects one by click or through a
 * screen reader. The selection lives in the place parameter: currentPlace decodes it,
 * positionInCategory finds the lit dot, and select turns a dot position back into a place of the
 * same category and writes it. Mouse handling and painting share firstDotX, so a hit matches what
 * is drawn.
 */
#include "editor/Dots.h"

#include "catalogue/PlaceGroupings.h"
#include "catalogue/PlaceTable.h"
#include "editor/UiText.h"
#include "editor/WidgetAccessibility.h"
#include "engine/ParameterTable.h"
#include "stage/Palette.h"

#include <cmath>

namespace
{
constexpr float kDotSpacing = 16.0f;
// Nine gaps of kDotSpacing; the two constants must change together.
constexpr float kRowSpan = 144.0f; // from the first centre to the last

// The dots as a screen reader sees them: the current place's position in its category, named.
class PlaceInCategory : public juce::AccessibilityValueInterface
{
public:
    explicit PlaceInCategory(Dots& dotsToRead) : dots(dotsToRead) {}

    bool isReadOnly() const override { return false; }
    double getCurrentValue() const override { return positionInCategory(dots.currentPlace()); }

    juce::String getCurrentValueAsString() const override
    {
        const auto& entry = placeTable()[static_cast<size_t>(dots.currentPlace())];
        return inUiLanguage(entry.nameEs, entry.nameEn);
    }

    // Rounds and clamps, since the caller may pass a fraction or a value out of range.
    void setValue(double position) override { dots.select(juce::jlimit(0, 9, juce::roundToInt(position))); }
    // A place of the current category named in either language.
    void setValueAsString(const juce::String& text) override
    {
        // The first match is selected; text that matches no name leaves the parameter alone.
        for (int position = 0; position < kPlacesPerCategory; ++position)
        {
            const auto& entry = placeTable()[static_cast<size_t>(placeInCategory(dots.currentPlace(), position))];
            if (text.equalsIgnoreCase(juce::String::fromUTF8(entry.nameEs))
                || text.equalsIgnoreCase(juce::String::fromUTF8(entry.nameEn)))
            {
                dots.select(position);
                return;
            }
        }
    }
    AccessibleValueRange getRange() const override { return { { 0.0, 9.0 }, 1.0 }; }

private:
    Dots& dots;
};
} // namespace

Dots::Dots(juce::AudioProcessorValueTreeState& state) : ParamWidget(state, ParamId::place) {}

Dots::~Dots() = default;

int Dots::currentPlace() const
{
    return placeFromParameter(value);
}

void Dots::select(int position)
{
    attachment.setValueAsCompleteGesture(static_cast<float>(placeInCategory(currentPlace(), position)));
}

float Dots::firstDotX() const
{
    return (static_cast<float>(getWidth()) - kRowSpan) / 2.0f;
}

int Dots::dotAt(float x) const
{
    // Picks the nearest dot: at a width of 300 the first centre is at 78, so x = 100 gives 22 / 16
    // ≈ 1.4, dot 1. Positions beyond the row clamp to its end dots.
    return juce::jlimit(0, 9, static_cast<int>(std::lround((x - firstDotX()) / kDotSpacing)));
}

void Dots::mouseMove(const juce::MouseEvent& event)
{
    hoverIndex = dotAt(event.position.x);
    repaint();
}

void Dots::mouseExit(const juce::MouseEvent&)
{
    // An index of −1 matches no dot in paint, so no highlight stays behind.
    hoverIndex = -1;
    hovered = false;
    repaint();
}

void Dots::mouseUp(const juce::MouseEvent& event)
{
    // The point of release decides, not that of the press, so a drag along the row selects the dot
    // it ends on.
    select(dotAt(event.position.x));
}

void Dots::paint(juce::Graphics& g)
{
    const auto current = positionInCategory(currentPlace());
    const auto cy = static_cast<float>(getHeight()) / 2.0f;
    for (int i = 0; i < kPlacesPerCategory; ++i)
    {
        const auto cx = firstDotX() + kDotSpacing * static_cast<float>(i);
        if (i == current)
        {
            g.setGradientFill(juce::ColourGradient(Palette::violet, cx - 8.0f, cy, Palette::cyan, cx + 8.0f, cy, false));
            g.fillRoundedRectangle(cx - 8.0f, cy - 2.0f, 16.0f, 4.0f, 2.0f);
        }
        else
        {
            g.setColour(juce::Colours::white.withAlpha(static_cast<juce::uint8>(i == hoverIndex ? 0x80 : 0x33)));
            g.fillEllipse(cx - 2.0f, cy - 2.0f, 4.0f, 4.0f);
        }
    }
}

std::unique_ptr<juce::AccessibilityHandler> Dots::createAccessibilityHandler()
{
    return valueAccessibility(
        *this,
        [this] {
            // Looked up on each call, so the name follows a change of category.
            const auto& category = placeCategories[static_cast<size_t>(categoryOf(currentPlace()))];
            return inUiLanguage(category.nameEs, category.nameEn);
        },
        std::make_unique<PlaceInCategory>(*this));
}
