#pragma once

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <cmath>

// The colour with its alpha byte multiplied by factor, rounded to the nearest byte, at most 255.
inline juce::Colour alphaTimes(juce::Colour colour, double factor)
{
    const auto byte = std::lround(colour.getAlpha() * factor);
    return colour.withAlpha(static_cast<juce::uint8>(std::clamp(byte, 0L, 255L)));
}

// The colour at opacity fraction: alpha byte 255 × fraction rounded to the nearest, within 0..255.
inline juce::Colour atOpacity(juce::Colour colour, double fraction)
{
    return alphaTimes(colour.withAlpha(static_cast<juce::uint8>(255)), fraction);
}
