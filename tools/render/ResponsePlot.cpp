/*
 * Paints response curves into images, either one large plot with labels and legend or a sheet of
 * small ones. Both kinds pass through PlotFrame, which turns Hz and dB into pixels, and paint the
 * grid before the curves, since later strokes cover earlier ones. The scale is fixed and not
 * fitted to the data, so plots can be compared by eye.
 */
#include "tools/render/ResponsePlot.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// The range is 84 dB, or seven steps of 12, so grid lines fall exactly on both edges and on 0 dB.
// The caption in drawContactSheet states these numbers as text and has to change with them.
constexpr float kTopDb = 24.0f;
constexpr float kBottomDb = -60.0f;
constexpr float kGridStepDb = 12.0f;

const juce::Colour backgroundColour { 0xffffffff };
const juce::Colour plotColour { 0xfff7f8fb };
const juce::Colour minorGridColour { 0xffe3e6ed };
const juce::Colour majorGridColour { 0xffbfc4d1 };
const juce::Colour neutralColour { 0xff30333f };
// The contact sheet's caption calls this colour violet and the next one amber, so the wording
// there depends on both.
const juce::Colour responseColour { 0xff4b3bd8 };
const juce::Colour levelColour { 0xffe8a020 };
const juce::Colour textColour { 0xff1b1d26 };
const juce::Colour mutedTextColour { 0xff6b7183 };

struct FrequencyLabel
{
    float hz;
    const char* text;
};

constexpr std::array<FrequencyLabel, 10> kFrequencyLabels { {
    { 20.0f, "20" }, { 50.0f, "50" }, { 100.0f, "100" }, { 200.0f, "200" }, { 500.0f, "500" },
    { 1000.0f, "1k" }, { 2000.0f, "2k" }, { 5000.0f, "5k" }, { 10000.0f, "10k" }, { 20000.0f, "20k" },
} };

enum class Detail
{
    full,
    thumbnail,
};

juce::Font font(float height, int styleFlags = juce::Font::plain)
{
    return juce::Font(juce::FontOptions(height, styleFlags));
}

// Maps frequency (log) and level (dB) into the plot's rectangle.
struct PlotFrame
{
    juce::Rectangle<float> area;

    float xOf(float hz) const
    {
        // Equal frequency ratios get equal widths: on a plot from 20 Hz to 20 kHz, 200 Hz lies a
        // third of the way across. hz must be above zero.
        return area.getX() + area.getWidth() * std::log(hz / kPlotLowHz) / std::log(kPlotHighHz / kPlotLowHz);
    }

    float yOf(float db) const
    {
        // Pixels count downwards, so the top level maps to the upper edge; 0 dB lies 24/84 of the
        // height below it.
        return area.getY() + area.getHeight() * (kTopDb - db) / (kTopDb - kBottomDb);
    }
};

juce::String dbText(float db)
{
    return (db > 0.0f ? "+" : "") + juce::String(juce::roundToInt(db));
}

// Lines at 1 to 9 times each power of ten (the thumbnail keeps only the powers of ten) and every
// 12 dB, then the 0 dB line on top.
void paintGrid(juce::Graphics& g, const PlotFrame& frame, Detail detail)
{
    g.setColour(plotColour);
    g.fillRect(frame.area);
    // Starting at 10 supplies the lines from 20 to 90 Hz; multiples outside the plot's limits are
    // skipped below.
    for (float decade = 10.0f; decade < kPlotHighHz; decade *= 10.0f)
    {
        for (int multiple = 1; multiple <= 9; ++multiple)
        {
            const float hz = decade * static_cast<float>(multiple);
            const bool major = multiple == 1;
            if (hz < kPlotLowHz || hz > kPlotHighHz || (! major && detail == Detail::thumbnail))
                continue;
            g.setColour(major ? majorGridColour : minorGridColour);
            g.drawVerticalLine(juce::roundToInt(frame.xOf(hz)), frame.area.getY(), frame.area.getBottom());
        }
    }
    g.setColour(majorGridColour);
    for (float db = kTopDb; db >= kBottomDb; db -= kGridStepDb)
        g.drawHorizontalLine(juce::roundToInt(frame.yOf(db)), frame.area.getX(), frame.area.getRight());
    g.setColour(neutralColour);
    // The loop above has already drawn a plain line at 0 dB, which this one covers.
    g.drawLine(frame.area.getX(), frame.yOf(0.0f), frame.area.getRight(), frame.yOf(0.0f), detail == Detail::full ? 1.5f : 1.0f);
    g.setColour(majorGridColour);
    g.drawRect(frame.area, 1.0f);
}

juce::Path curvePath(const PlotFrame& frame, const std::vector<float>& frequencyHz, const std::vector<float>& levelDb)
{
    juce::Path path;
    // Stops at the shorter list, so lists of unequal length are not read past their end; an empty
    // one gives an empty path.
    const std::size_t count = std::min(frequencyHz.size(), levelDb.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        // Levels far off the scale are pinned just outside it, so the line leaves and re-enters the plot.
        const juce::Point<float> point { frame.xOf(frequencyHz[i]),
                                         frame.yOf(juce::jlimit(kBottomDb - 2.0f, kTopDb + 2.0f, levelDb[i])) };
        if (i == 0)
            path.startNewSubPath(point);
        else
            path.lineTo(point);
    }
    return path;
}

void paintCurves(juce::Graphics& g, const PlotFrame& frame, const ResponseCurve& curve, float thickness)
{
    // Restores the clip region on return; otherwise the axis labels, which lie outside the plot,
    // would be cut away.
    const juce::Graphics::ScopedSaveState saved(g);
    // Hides the parts of a curve that curvePath pins 2 dB beyond the scale.
    g.reduceClipRegion(frame.area.toNearestInt());
    const juce::PathStrokeType stroke(thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    g.setColour(levelColour);
    // The level goes first and thinner, so the response stays visible on top where the two
    // coincide, as they do for a clean linear system.
    g.strokePath(curvePath(frame, curve.frequencyHz, curve.outputLevelDb), juce::PathStrokeType(thickness * 0.7f));
    g.setColour(responseColour);
    g.strokePath(curvePath(frame, curve.frequencyHz, curve.responseDb), stroke);
}

void paintAxisLabels(juce::Graphics& g, const PlotFrame& frame)
{
    g.setFont(font(13.0f));
    g.setColour(mutedTextColour);
    for (const auto& label : kFrequencyLabels)
    {
        const auto box = juce::Rectangle<float>(40.0f, 16.0f).withCentre({ frame.xOf(label.hz), frame.area.getBottom() + 13.0f });
        g.drawText(label.text, box, juce::Justification::centred, false);
    }
    // Sits a row lower than the frequency labels, so it does not run into the one at the right
    // edge.
    g.drawText("Hz", juce::Rectangle<float>(frame.area.getRight() - 40.0f, frame.area.getBottom() + 24.0f, 40.0f, 16.0f),
               juce::Justification::centredRight, false);
    for (float db = kTopDb; db >= kBottomDb; db -= kGridStepDb)
    {
        // The box ends 6 pixels left of the plot, and right-aligned text keeps the digits next to
        // their lines.
        const auto box = juce::Rectangle<float>(frame.area.getX() - 48.0f, frame.yOf(db) - 8.0f, 42.0f, 16.0f);
        // The 0 dB label is darker, to match its heavier line; the tolerance avoids an exact
        // comparison of floats.
        g.setColour(std::abs(db) < 0.5f ? textColour : mutedTextColour);
        g.drawText(dbText(db), box, juce::Justification::centredRight, false);
    }
    g.setColour(mutedTextColour);
    g.drawText("dB", juce::Rectangle<float>(frame.area.getX() - 48.0f, frame.area.getY() - 22.0f, 42.0f, 16.0f),
               juce::Justification::centredRight, false);
}

// One row of line samples with their meaning, from the left of the row.
void paintLegend(juce::Graphics& g, juce::Rectangle<float> row)
{
    struct Entry
    {
        juce::Colour colour;
        float thickness;
        const char* text;
    };
    // The thicknesses repeat those of the full plot: 2.0 for the response, 2.0 * 0.7 = 1.4 for the
    // level and 1.5 for the 0 dB line. Change them together.
    const std::array<Entry, 3> entries { {
        { responseColour, 2.0f, "response (coherent with the input)" },
        { levelColour, 1.4f, "all output: noise, distortion and reverb included" },
        { neutralColour, 1.5f, "0 dB: unchanged" },
    } };
    const auto legendFont = font(13.0f);
    g.setFont(legendFont);
    const float y = row.getCentreY();
    for (const auto& entry : entries)
    {
        g.setColour(entry.colour);
        g.drawLine(row.getX(), y, row.getX() + 26.0f, y, entry.thickness);
        // row is a copy that shrinks from the left as entries are placed: 26 pixels of line and 8
        // of gap here, then the text, then 28 before the next entry.
        row.removeFromLeft(34.0f);
        // Measured in the font being drawn, since the texts differ in length; the 2 extra pixels
        // below leave room for rounding.
        const float width = juce::GlyphArrangement::getStringWidth(legendFont, entry.text);
        g.setColour(textColour);
        g.drawText(entry.text, row.removeFromLeft(width + 2.0f), juce::Justification::centredLeft, false);
        row.removeFromLeft(28.0f);
    }
}

void paintThumbnail(juce::Graphics& g, juce::Rectangle<float> cell, const ResponseCurve& curve, const juce::String& title)
{
    g.setColour(textColour);
    g.setFont(font(12.5f, juce::Font::bold));
    // removeFromTop also shortens cell, so the plot below gets what the title leaves. A long title
    // is squeezed to 85 % of its width at most and kept on one line.
    g.drawFittedText(title, cell.removeFromTop(20.0f).reduced(6.0f, 0.0f).toNearestInt(),
                     juce::Justification::centredLeft, 1, 0.85f);
    const PlotFrame frame { cell.reduced(6.0f, 0.0f).withTrimmedBottom(8.0f) };
    paintGrid(g, frame, Detail::thumbnail);
    paintCurves(g, frame, curve, 1.4f);
}
} // namespace

juce::Image drawResponsePlot(const ResponseCurve& curve, const juce::String& title, const juce::String& subtitle)
{
    juce::Image image(juce::Image::RGB, kPlotWidth, kPlotHeight, true);
    juce::Graphics g(image);
    g.fillAll(backgroundColour);

    g.setColour(textColour);
    g.setFont(font(20.0f, juce::Font::bold));
    g.drawText(title, 24, 12, kPlotWidth - 48, 26, juce::Justification::centredLeft, true);
    g.setColour(mutedTextColour);
    g.setFont(font(13.0f));
    g.drawText(subtitle, 24, 38, kPlotWidth - 48, 18, juce::Justification::centredLeft, true);
    paintLegend(g, { 24.0f, 60.0f, static_cast<float>(kPlotWidth) - 48.0f, 18.0f });

    // The margins hold the labels: 64 pixels on the left for dB, 24 on the right, 104 on top for
    // title and legend, and 46 at the bottom for Hz. The 88 and 150 are the sums of opposite
    // margins.
    const PlotFrame frame { juce::Rectangle<float>(64.0f, 104.0f, static_cast<float>(kPlotWidth) - 88.0f,
                                                   static_cast<float>(kPlotHeight) - 150.0f) };
    paintGrid(g, frame, Detail::full);
    paintCurves(g, frame, curve, 2.0f);
    paintAxisLabels(g, frame);
    return image;
}

juce::Image drawContactSheet(const std::vector<ResponseCurve>& curves, const juce::StringArray& titles,
                             const juce::String& heading)
{
    const int count = static_cast<int>(curves.size());
    // Rounds up so that a partly filled row gets its space: with 4 columns, 9 curves need 3 rows.
    // Without curves only the heading remains.
    const int rows = (count + kSheetColumns - 1) / kSheetColumns;
    juce::Image image(juce::Image::RGB, kSheetColumns * kThumbnailWidth, kSheetHeadingHeight + rows * kThumbnailHeight, true);
    juce::Graphics g(image);
    g.fillAll(backgroundColour);

    g.setColour(textColour);
    g.setFont(font(20.0f, juce::Font::bold));
    g.drawText(heading, 12, 6, image.getWidth() - 24, 26, juce::Justification::centredLeft, true);
    g.setColour(mutedTextColour);
    g.setFont(font(13.0f));
    g.drawText("Each plot: 20 Hz to 20 kHz, lines at 100 Hz, 1 kHz and 10 kHz; +24 dB to -60 dB, lines every 12 dB, "
               "the dark line is 0 dB. Violet: response (coherent with the input). Amber: all output, noise and reverb included.",
               12, 32, image.getWidth() - 24, 18, juce::Justification::centredLeft, true);

    for (int i = 0; i < count; ++i)
    {
        // Fills the sheet row by row: with 4 columns, index 5 lands in the second column of the
        // second row.
        const auto cell = juce::Rectangle<int>((i % kSheetColumns) * kThumbnailWidth,
                                               kSheetHeadingHeight + (i / kSheetColumns) * kThumbnailHeight,
                                               kThumbnailWidth, kThumbnailHeight);
        // StringArray returns an empty string for an index past its end, so a curve without a
        // title is still drawn.
        paintThumbnail(g, cell.toFloat(), curves[static_cast<std::size_t>(i)], titles[i]);
    }
    return image;
}
