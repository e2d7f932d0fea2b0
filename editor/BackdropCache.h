#pragma once

#include "editor/Background.h"

#include <juce_graphics/juce_graphics.h>

// The sky with the colour glows over it, composed into one opaque image for the glows' offset and
// brightness of the moment, so that a frame copies one image instead of blending the glows over
// the whole window. The brightness is kept in steps far finer than the glows' alpha can show.
class BackdropCache
{
public:
    // Draws the sky at (0, 0) and the glow layer at glowTopLeft (whole units) at glowOpacity.
    void draw(juce::Graphics& g, const CachedLayer& sky, const CachedLayer& glow, juce::Point<float> glowTopLeft,
              float glowOpacity, float pixelScale);

    // Forgets the composition, for new layers.
    void clear();

private:
    CachedLayer composed;
    juce::Point<int> composedOffset;
    int composedLevel = -1;
};

// The pointer's spotlight, a soft radial glow whose size and strength follow the music, kept as a
// sprite for the radius of the moment (in steps of a few units, too soft to show) and drawn at the
// strength of the moment.
class SpotlightCache
{
public:
    // The spotlight around pointer; pulse (0..1) follows the music, hover (0..1) the pointer's
    // presence over the editor.
    void draw(juce::Graphics& g, juce::Point<float> pointer, float pulse, float hover, float pixelScale);

    void clear();

private:
    CachedLayer sprite;
    float spriteRadius = 0.0f; // units
    float spriteScale = 0.0f;  // pixels per unit
};
