/*
 * Draws the two language labels, with the current one lit and underlined, and turns a release into
 * a language change. The widget keeps no copy of the language: painting and the accessibility
 * action load it from the processor, where 0 is Spanish and other values are English. Hovering
 * brightens just the label that is not current.
 */
#include "editor/LangToggle.h"

#include "editor/UiText.h"
#include "editor/WidgetAccessibility.h"
#include "processor/OrbelaProcessor.h"
#include "stage/Palette.h"

LangToggle::LangToggle(OrbelaProcessor& owner) : processor(owner) {}

LangToggle::~LangToggle() = default;

void LangToggle::mouseUp(const juce::MouseEvent& event)
{
    // The release position alone decides, wherever the press began.
    processor.setLanguage(event.position.x >= static_cast<float>(getWidth() / 2) ? 1 : 0);
}

void LangToggle::paint(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const auto english = processor.language.load() != 0;
    const auto inactive = hovered ? Palette::textMuted : Palette::textDim;

    g.setFont(uiFont(3, 11.5f, 0.2f));
    g.setColour(english ? inactive : Palette::text);
    g.drawText("ES", juce::Rectangle<float>(0.0f, 0.0f, w / 2.0f, h), juce::Justification::centred, false);
    g.setColour(english ? Palette::text : inactive);
    g.drawText("EN", juce::Rectangle<float>(w / 2.0f, 0.0f, w / 2.0f, h), juce::Justification::centred, false);

    // Centre of the lit half: a width of 64 puts the 16-wide underline around x = 16 or x = 48.
    const auto c = english ? 3.0f * w / 4.0f : w / 4.0f;
    g.setGradientFill(juce::ColourGradient(Palette::violet, c - 8.0f, 0.0f, Palette::cyan, c + 8.0f, 0.0f, false));
    g.fillRect(juce::Rectangle<float>(c - 8.0f, h - 3.0f, 16.0f, 1.5f));
}

std::unique_ptr<juce::AccessibilityHandler> LangToggle::createAccessibilityHandler()
{
    // This action has no mouse position to choose a half by, so it switches to the other language.
    return buttonAccessibility(
        *this, [this] { return processor.language.load() != 0 ? juce::String("Language: EN") : juce::String("Idioma: ES"); },
        [this] { processor.setLanguage(processor.language.load() != 0 ? 0 : 1); });
}
