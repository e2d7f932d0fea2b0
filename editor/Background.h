#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <vector>

// The night sky behind the editor: layers rendered once per size (stars, glows, vignette, dust
// records) and the parts drawn every frame from them (spotlight, dust).

// One drifting dust mote, in Ui units before parallax.
struct DustMote
{
    float x;
    float y;
    float size;  // diameter, 1.1 .. 2.5
    float alpha; // 0.45 .. 0.95
    float speed; // twinkle rate, radians per second
    float phase; // radians
};

struct StarLayerStyle
{
    int count;
    float minSize;
    float maxSize;
    float minAlpha;
    float maxAlpha;
};

inline constexpr StarLayerStyle kFarStars { 260, 0.5f, 1.2f, 0.12f, 0.45f };
inline constexpr StarLayerStyle kNearStars { 110, 0.8f, 1.8f, 0.25f, 0.7f };

// Seed of the generator that places stars and dust, so every size shows the same sky.
inline constexpr juce::int64 kSkySeed = 24301;

// Stars over (width + 120) × (height + 120) units, rendered at twice that in pixels for drawing at
// scale 0.5. Draws seven (or six) numbers per star from random.
juce::Image renderStarLayer(juce::Random& random, int width, int height, const StarLayerStyle& style);

// Refills dust with 46 motes over (width + 120) × (height + 120) units around the Ui, keeping the
// title area free.
void scatterDust(std::vector<DustMote>& dust, juce::Random& random, int width, int height);

// Four soft colour glows over (width + 120) × (height + 120) pixels.
juce::Image renderGlow(int width, int height);

// The dark vignette over width × height pixels.
juce::Image renderVignette(int width, int height);

// The sky's layers as the display shows them: resampled once to the pixel grid they are drawn on,
// so that each frame only blends them at whole-pixel offsets. Resampling the star layers and
// stretching the glow and vignette every frame took most of a frame's time.
class ScreenLayers
{
public:
    enum Layer
    {
        sky, // the background gradient, rendered directly at the pixel scale
        glow,
        starsFar,
        starsNear,
        vignette,
        numLayers
    };

    // Takes the layers (as the Ui caches them, each covering its own size in units, the star
    // layers at two pixels per unit) to pixelScale pixels per unit, unless they are there already.
    void update(float pixelScale, int width, int height, const juce::Image& glowLayer, const juce::Image& farLayer,
                const juce::Image& nearLayer, const juce::Image& vignetteLayer);

    // Draws a layer with its top-left corner at topLeft (units), snapped to the nearest pixel.
    void draw(juce::Graphics& g, Layer layer, juce::Point<float> topLeft) const;

private:
    float scale = 0.0f;
    std::array<juce::Image, numLayers> sources; // what the copies were made from
    std::array<juce::Image, numLayers> onScreen;
};

// The spotlight around the pointer; pulse (0..1) follows the music, hover (0..1) the pointer's
// presence over the editor.
void paintSpotlight(juce::Graphics& g, juce::Point<float> pointer, float pulse, float hover);

// Where the dust stands and glows this frame: the parallax offset (−1..1 per axis) shifts it, and
// while the pointer is inside, motes within 150 units are pushed away and brightened.
struct DustFrame
{
    juce::Point<float> parallax;
    juce::Point<float> pointer;
    bool pointerInside;
    float clock; // seconds
};

void paintDust(juce::Graphics& g, const std::vector<DustMote>& dust, const DustFrame& frame);
