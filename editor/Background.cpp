/*
 * Renders the backdrop's layers into images and draws them, with the moving dust, onto a frame.
 * The render functions work in units on a scaled canvas and return an image; wrapping one in a
 * CachedLayer scans its alpha once and cuts it into tiles, which drawLayer then places on whole
 * pixels. Stars and dust take their numbers from the caller's generator, so the order of calls on
 * it decides the sky. Dust is not cached: paintDust computes each mote's place and brightness from
 * the frame's values.
 */
#include "editor/Background.h"

#include "editor/ColourAlpha.h"
#include "stage/Palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int kMargin = 120; // the layers overhang the Ui by 60 units on each side for parallax
constexpr int kDustCount = 46;

// Palette::violet lifted 62.5 % of the way to white.
const juce::Colour kLightViolet { 0xffb6acff };

// Cyan comes up 18 % of the time, light violet 0.82 × 0.25 = 20.5 % and white the rest. Cyan
// returns after one number and the others take two, so changing the first test shifts the numbers
// of the stars that follow.
juce::Colour starColour(juce::Random& random)
{
    if (random.nextFloat() < 0.18f)
        return Palette::cyan;
    return random.nextFloat() < 0.25f ? kLightViolet : juce::Colours::white;
}

void fillSoftGlow(juce::Graphics& g, juce::Colour colour, juce::Point<float> centre, float radius, float alpha)
{
    juce::ColourGradient gradient(colour.withAlpha(alpha), centre, colour.withAlpha(0.0f),
                                  centre.translated(radius, 0.0f), true);
    gradient.addColour(0.45, colour.withAlpha(0.45f * alpha));
    g.setGradientFill(gradient);
    g.fillEllipse(centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
}

void fillCircle(juce::Graphics& g, juce::Point<float> centre, float diameter)
{
    g.fillEllipse(centre.x - diameter / 2.0f, centre.y - diameter / 2.0f, diameter, diameter);
}

// A cleared image covering width × height units at pixelScale, and a context that draws on it in units.
struct LayerCanvas
{
    // At least one pixel per side, so a width or height of zero still gives a valid image.
    LayerCanvas(juce::Image::PixelFormat format, int width, int height, float pixelScale)
        : image(format, std::max(1, juce::roundToInt(static_cast<float>(width) * pixelScale)),
                std::max(1, juce::roundToInt(static_cast<float>(height) * pixelScale)), true),
          g(image)
    {
        g.addTransform(juce::AffineTransform::scale(pixelScale));
    }

    // Must stay declared before g, which is constructed on it.
    juce::Image image;
    juce::Graphics g;
};
} // namespace

juce::Image renderSky(int width, int height, float pixelScale)
{
    LayerCanvas canvas(juce::Image::RGB, width, height, pixelScale);
    canvas.g.setGradientFill(juce::ColourGradient(Palette::bgTop, 0.0f, 0.0f, Palette::bgBottom, 0.0f,
                                                  static_cast<float>(height), false));
    canvas.g.fillAll();
    return canvas.image;
}

juce::Image renderStarLayer(juce::Random& random, int width, int height, const StarLayerStyle& style,
                            float pixelScale)
{
    const auto unitsWide = static_cast<float>(width + kMargin);
    const auto unitsHigh = static_cast<float>(height + kMargin);
    LayerCanvas canvas(juce::Image::ARGB, width + kMargin, height + kMargin, pixelScale);
    auto& g = canvas.g;
    for (int star = 0; star < style.count; ++star)
    {
        // The numbers are drawn into locals one by one because C++ leaves the evaluation order of
        // function arguments open. Positions are fractions of the layer, so the same seed gives
        // the same arrangement at another size.
        const auto x = random.nextFloat() * unitsWide;
        const auto y = random.nextFloat() * unitsHigh;
        const auto sizeA = random.nextFloat();
        const auto sizeB = random.nextFloat();
        const auto alphaFactor = random.nextFloat();
        const auto colour = starColour(random);
        // The product of two uniform numbers averages 0.25, which favours small stars: kFarStars
        // average 0.5 + 0.25 × 0.7 = 0.675 units.
        const auto diameter = style.minSize + sizeB * sizeA * (style.maxSize - style.minSize);
        g.setColour(colour.withAlpha(style.minAlpha + alphaFactor * (style.maxAlpha - style.minAlpha)));
        fillCircle(g, { x, y }, diameter);
    }
    return canvas.image;
}

void scatterDust(std::vector<DustMote>& dust, juce::Random& random, int width, int height)
{
    dust.clear();
    const auto halfWidth = static_cast<float>(width / 2);
    for (int i = 0; i < kDustCount; ++i)
    {
        float x = 0.0f;
        float y = 0.0f;
        // Redraws while the mote falls in the title area; at a width of 900 that is x between 260
        // and 640 above y = 75.
        do
        {
            x = random.nextFloat() * static_cast<float>(width + kMargin) - 60.0f;
            y = random.nextFloat() * static_cast<float>(height + kMargin) - 60.0f;
        } while (y < 75.0f && std::abs(x - halfWidth) < 190.0f);
        const auto size = 1.1f + 1.4f * random.nextFloat();
        const auto alpha = 0.45f + 0.5f * random.nextFloat();
        const auto speed = 0.6f + 1.8f * random.nextFloat();
        const auto phase = 6.28f * random.nextFloat();
        dust.push_back({ x, y, size, alpha, speed, phase });
    }
}

juce::Image renderGlow(int width, int height, float pixelScale)
{
    LayerCanvas canvas(juce::Image::ARGB, width + kMargin, height + kMargin, pixelScale);
    const auto gw = static_cast<float>(width + kMargin);
    const auto gh = static_cast<float>(height + kMargin);
    auto& g = canvas.g;
    fillSoftGlow(g, Palette::violet, { 0.22f * gw, 0.3f * gh }, 0.45f * gw, 0.13f);
    fillSoftGlow(g, juce::Colour(0xff2f6bff), { 0.8f * gw, 0.72f * gh }, 0.42f * gw, 0.1f);
    fillSoftGlow(g, Palette::cyan, { 0.62f * gw, 0.18f * gh }, 0.28f * gw, 0.05f);
    fillSoftGlow(g, juce::Colour(0xff6b3cff), { 0.4f * gw, 0.95f * gh }, 0.35f * gw, 0.07f);
    return canvas.image;
}

juce::Image renderVignette(int width, int height, float pixelScale)
{
    LayerCanvas canvas(juce::Image::ARGB, width, height, pixelScale);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // The radius is the distance between the two points, about 606 units at 900 × 580; the stop at
    // 0.55 keeps the inner 333 units clear.
    juce::ColourGradient gradient(juce::Colours::transparentBlack, 0.5f * w, 0.45f * h, juce::Colour(0xd0000000),
                                  0.0f, -0.25f * h, true);
    gradient.addColour(0.55, juce::Colours::transparentBlack);
    canvas.g.setGradientFill(gradient);
    canvas.g.fillAll();
    return canvas.image;
}

namespace
{
// Tiles are bands of kTileSide pixel rows cut into runs of kTileSide-pixel cells with ink: smaller
// tiles cost more draw calls than the clear pixels they skip.
constexpr int kTileSide = 16;

std::vector<CachedLayer::Tile> inkedTiles(const juce::Image& image)
{
    if (! image.hasAlphaChannel())
        return { { image, {} } };

    std::vector<CachedLayer::Tile> tiles;
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    // Rounded up so that a partial last column counts: 100 pixels give 7 columns, the last 4
    // pixels wide.
    const int columns = (pixels.width + kTileSide - 1) / kTileSide;
    std::vector<bool> inked(static_cast<size_t>(columns));
    for (int top = 0; top < pixels.height; top += kTileSide)
    {
        std::fill(inked.begin(), inked.end(), false);
        const int bottom = std::min(top + kTileSide, pixels.height);
        for (int y = top; y < bottom; ++y)
        {
            const auto* row = pixels.getLinePointer(y);
            for (int x = 0; x < pixels.width; ++x)
                if (row[x * pixels.pixelStride + juce::PixelARGB::indexA] != 0)
                    inked[static_cast<size_t>(x / kTileSide)] = true;
        }
        // The header has no increment because both paths advance column. Ink in columns 2 to 4
        // stops the inner loop at 5 and gives one tile at x = 32, 48 pixels wide.
        for (int column = 0; column < columns;)
        {
            if (! inked[static_cast<size_t>(column)])
            {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && inked[static_cast<size_t>(column)])
                ++column;
            const juce::Rectangle<int> area(first * kTileSide, top, std::min(column * kTileSide, pixels.width) - first * kTileSide,
                                            bottom - top);
            tiles.push_back({ image.getClippedImage(area), area.getPosition() });
        }
    }
    return tiles;
}
} // namespace

// The member image must stay declared before tiles, since the tiles are cut from it after layer
// has been moved in.
CachedLayer::CachedLayer(juce::Image layer) : image(std::move(layer)), tiles(inkedTiles(image)) {}

void drawLayer(juce::Graphics& g, const CachedLayer& layer, juce::Point<float> topLeft, float pixelScale)
{
    const juce::Graphics::ScopedSaveState state(g);
    // Cancels a context scale of pixelScale, so one image pixel lands on one device pixel. The
    // origin is rounded once for the whole layer, so its tiles move together and leave no gaps.
    g.addTransform(juce::AffineTransform::scale(1.0f / pixelScale));
    const juce::Point<int> origin { juce::roundToInt(topLeft.x * pixelScale), juce::roundToInt(topLeft.y * pixelScale) };
    for (const auto& tile : layer.tiles)
        g.drawImageAt(tile.pixels, origin.x + tile.origin.x, origin.y + tile.origin.y);
}

void paintDust(juce::Graphics& g, const std::vector<DustMote>& dust, const DustFrame& frame)
{
    for (const auto& mote : dust)
    {
        auto p = juce::Point<float>(mote.x, mote.y) - frame.parallax * 38.0f;
        auto k = 0.0f;
        if (frame.pointerInside)
        {
            const auto d = p - frame.pointer;
            const auto distance = d.getDistanceFromOrigin();
            // The lower bound avoids dividing by a distance near zero. At 75 units k is 0.5 and
            // the mote moves 34 × 0.25 = 8.5 units straight away from the pointer.
            if (distance > 0.5f && distance < 150.0f)
            {
                k = 1.0f - distance / 150.0f;
                p += d * (34.0f * k * k / distance);
            }
        }
        const auto twinkle = 0.72f + 0.28f * std::sin(mote.speed * frame.clock + mote.phase);
        const auto a = juce::jlimit(0.0f, 1.0f, twinkle * mote.alpha + 0.6f * k);
        const auto s = mote.size * (1.0f + 0.8f * k);
        // The halo goes under the white core, and small motes away from the pointer skip it; k
        // passes 0.1 within 135 units.
        if (k > 0.1f || s > 1.6f)
        {
            g.setColour(atOpacity(Palette::cyan, 0.16 * a));
            fillCircle(g, p, 4.0f * s);
        }
        g.setColour(atOpacity(juce::Colours::white, a));
        fillCircle(g, p, s);
    }
}
