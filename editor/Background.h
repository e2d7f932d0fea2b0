#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// The night sky behind the editor: layers rendered once per size and pixel scale (gradient, stars,
// glows, vignette, dust records) and the dust drawn every frame. The layers are
// rendered at the pixel scale they are shown at, so that a frame only blends them at whole-pixel
// offsets: resampling them every frame took most of a frame's time.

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

// The vertical background gradient over width × height units, pixelScale pixels per unit.
juce::Image renderSky(int width, int height, float pixelScale);

// Stars over (width + 120) × (height + 120) units, pixelScale pixels per unit. Draws seven (or
// six) numbers per star from random.
juce::Image renderStarLayer(juce::Random& random, int width, int height, const StarLayerStyle& style,
                            float pixelScale);

// Refills dust with 46 motes over (width + 120) × (height + 120) units around the Ui, keeping the
// title area free.
void scatterDust(std::vector<DustMote>& dust, juce::Random& random, int width, int height);

// Four soft colour glows over (width + 120) × (height + 120) units, pixelScale pixels per unit.
juce::Image renderGlow(int width, int height, float pixelScale);

// The dark vignette over width × height units, pixelScale pixels per unit.
juce::Image renderVignette(int width, int height, float pixelScale);

// A cached layer cut into the tiles that hold any ink: the star layers are almost all clear and
// the vignette is clear in the middle, so a frame blends only the tiles that can change a pixel.
struct CachedLayer
{
    CachedLayer() = default;
    explicit CachedLayer(juce::Image layer);

    struct Tile
    {
        juce::Image pixels; // a window onto image, sharing its pixels
        juce::Point<int> origin;
    };

    juce::Image image;
    std::vector<Tile> tiles;
};

// Draws a layer rendered at pixelScale with its top-left corner at topLeft (units), snapped to the
// nearest pixel so that it is blended without resampling.
void drawLayer(juce::Graphics& g, const CachedLayer& layer, juce::Point<float> topLeft, float pixelScale);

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
