#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's eight colours, shared by every painter of the editor and the stage. Accent
// gradients run from violet to cyan.
namespace Palette
{
inline const juce::Colour bgTop { 0xff0b0d18 };
inline const juce::Colour bgBottom { 0xff04050a };
inline const juce::Colour text { 0xffeef0f7 };
inline const juce::Colour textMuted { 0xff9097ad };
inline const juce::Colour textDim { 0xff565c73 };
inline const juce::Colour hairline { 0x1affffff };
inline const juce::Colour violet { 0xff8b7bff };
inline const juce::Colour cyan { 0xff5fe3ff };
} // namespace Palette
