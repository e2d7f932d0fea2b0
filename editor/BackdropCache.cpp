/*
 * Keeps two prepared images for the editor's backdrop and repaints them only when their inputs
 * have moved by a whole step. Both draw methods first quantise their inputs, compare them with the
 * values the stored image was made for, repaint it on a mismatch and then hand it to drawLayer.
 * Clearing resets those values so that the next draw repaints.
 */
#include "editor/BackdropCache.h"

#include "editor/ColourAlpha.h"
#include "stage/Palette.h"

#include <cmath>

namespace
{
// Glow opacity runs from 0.85 to 1; its steps of 0.15 / 8 change a glow pixel by less than a
// quarter of one 8-bit level (the glows' alpha is at most 0.13).
constexpr float kRestingGlowOpacity = 0.85f;
constexpr float kGlowOpacityRange = 0.15f;
constexpr int kGlowSteps = 8;

// The spotlight's radius runs from 260 to 320 units; 4-unit steps move its faint rim unseen.
constexpr float kRadiusStep = 4.0f;

juce::Point<int> pixelOffset(juce::Point<float> topLeft, float pixelScale)
{
    return { juce::roundToInt(topLeft.x * pixelScale), juce::roundToInt(topLeft.y * pixelScale) };
}
} // namespace

void BackdropCache::draw(juce::Graphics& g, const CachedLayer& sky, const CachedLayer& glow,
                         juce::Point<float> glowTopLeft, float glowOpacity, float pixelScale)
{
    // For example 0.9 gives 0.05 / 0.15 × 8 ≈ 2.7, so level 3, which is drawn at 0.85 + 0.15 × 3 /
    // 8 ≈ 0.906.
    const auto level = juce::jlimit(0, kGlowSteps, juce::roundToInt((glowOpacity - kRestingGlowOpacity)
                                                                    / kGlowOpacityRange * kGlowSteps));
    const auto offset = pixelOffset(glowTopLeft, pixelScale);
    const auto size = sky.image.getBounds();
    if (composed.image.getBounds() != size || level != composedLevel || offset != composedOffset)
    {
        // An RGB image becomes a single tile sharing its pixels, so later painting into
        // composed.image shows without cutting tiles again. It can start uncleared because the sky
        // is painted over the whole of it.
        if (composed.image.getBounds() != size)
            composed = CachedLayer(juce::Image(juce::Image::RGB, size.getWidth(), size.getHeight(), false));
        juce::Graphics canvas(composed.image);
        canvas.drawImageAt(sky.image, 0, 0);
        canvas.setOpacity(kRestingGlowOpacity + kGlowOpacityRange * static_cast<float>(level) / kGlowSteps);
        canvas.drawImageAt(glow.image, offset.x, offset.y);
        composedLevel = level;
        composedOffset = offset;
    }
    drawLayer(g, composed, {}, pixelScale);
}

void BackdropCache::clear()
{
    composed = {};
    // A clamped level is never −1, so the next draw repaints even if new layers have the old size
    // and offset.
    composedLevel = -1;
}

void SpotlightCache::draw(juce::Graphics& g, juce::Point<float> pointer, float pulse, float hover, float pixelScale)
{
    // A pulse of 0.5 gives 290, or 72.5 steps, which rounds to 73 and a radius of 292.
    const auto radius = kRadiusStep * std::round((260.0f + 60.0f * pulse) / kRadiusStep);
    if (! juce::exactlyEqual(radius, spriteRadius) || ! juce::exactlyEqual(pixelScale, spriteScale))
    {
        // The sprite holds the spotlight at full strength; the frame scales it down by its opacity.
        juce::Image image(juce::Image::ARGB, juce::roundToInt(2.0f * radius * pixelScale),
                          juce::roundToInt(2.0f * radius * pixelScale), true);
        juce::Graphics canvas(image);
        canvas.addTransform(juce::AffineTransform::scale(pixelScale));
        const juce::Point<float> centre { radius, radius };
        juce::ColourGradient gradient(Palette::violet, centre, Palette::violet.withAlpha(0.0f),
                                      centre.translated(radius, 0.0f), true);
        gradient.addColour(0.4, atOpacity(Palette::cyan, 0.35));
        canvas.setGradientFill(gradient);
        canvas.fillEllipse(0.0f, 0.0f, 2.0f * radius, 2.0f * radius);
        sprite = CachedLayer(std::move(image));
        spriteRadius = radius;
        spriteScale = pixelScale;
    }
    // Ranges from 0.35 × 0.05 = 0.0175 at rest with the pointer away to 0.11 at full pulse and
    // hover.
    const auto strength = (0.35f + 0.65f * hover) * (0.05f + 0.06f * pulse);
    const juce::Graphics::ScopedSaveState state(g);
    g.setOpacity(strength);
    drawLayer(g, sprite, pointer - juce::Point<float>(radius, radius), pixelScale);
}

void SpotlightCache::clear()
{
    sprite = {};
    spriteRadius = 0.0f;
    spriteScale = 0.0f;
}
