/*
 * Draws wire models into in-memory images, either one captioned picture or a sheet of thumbnails.
 * Both paths fill the background first and then stroke the model through a StageCamera sized to
 * the target rectangle, so the same drawing code serves a full picture and a thumbnail cell.
 * Labels go on last, over the lines.
 */
#include "tools/stage-pictures/ModelPictures.h"

#include "stage/Palette.h"
#include "tools/stage-pictures/StageCamera.h"

namespace
{
// Gives cells of 270 x 102 pixels from the 900 x 340 picture.
constexpr float kThumbnailScale = 0.3f;

juce::Font captionFont(float height)
{
    return juce::Font(juce::FontOptions(height));
}

void fillBackground(juce::Graphics& g, juce::Rectangle<float> area)
{
    g.setGradientFill(juce::ColourGradient::vertical(Palette::bgTop, area.getY(), Palette::bgBottom, area.getBottom()));
    g.fillRect(area);
}

// Every segment stroked 1 px in the accent gradient, violet on the left to cyan on the right.
void drawWireModel(juce::Graphics& g, const WireModel& model, juce::Rectangle<float> area)
{
    // The camera works relative to its own view, so origin moves each projected point into the
    // cell. Its focal length follows the height, which makes a thumbnail a scaled copy of the full
    // picture.
    const StageCamera camera { area.getWidth(), area.getHeight() };
    const auto origin = area.getPosition();

    juce::Path lines;
    for (const auto& segment : model)
    {
        lines.startNewSubPath(origin + camera.project(segment.a));
        lines.lineTo(origin + camera.project(segment.b));
    }

    // The blend spans the middle half of the area; the outer quarters keep the plain end colours.
    g.setGradientFill(juce::ColourGradient(Palette::violet, area.getX() + 0.25f * area.getWidth(), 0.0f, Palette::cyan,
                                           area.getX() + 0.75f * area.getWidth(), 0.0f, false));
    g.strokePath(lines, juce::PathStrokeType(1.0f));
}
} // namespace

juce::Image drawModelPicture(const WireModel& model, const juce::String& caption)
{
    juce::Image image(juce::Image::ARGB, kPictureWidth, kPictureHeight, true, juce::SoftwareImageType());
    juce::Graphics g(image);
    const auto area = image.getBounds().toFloat();

    fillBackground(g, area);
    drawWireModel(g, model, area);

    g.setColour(Palette::textMuted);
    g.setFont(captionFont(14.0f));
    g.drawText(caption, area.reduced(12.0f, 8.0f), juce::Justification::bottomLeft);
    return image;
}

juce::Image drawContactSheet(const std::vector<WireModel>& models, const juce::StringArray& labels)
{
    const int cellWidth = juce::roundToInt(kPictureWidth * kThumbnailScale);
    const int cellHeight = juce::roundToInt(kPictureHeight * kThumbnailScale);
    const int count = static_cast<int>(models.size());
    // Rounds up so that a partly filled last row counts: 23 models give 32 / 10 = 3 rows.
    const int rows = (count + kSheetColumns - 1) / kSheetColumns;

    // With no models rows is 0, and jmax keeps the sheet one row high instead of zero.
    juce::Image sheet(juce::Image::ARGB, cellWidth * kSheetColumns, cellHeight * juce::jmax(1, rows), true,
                      juce::SoftwareImageType());
    juce::Graphics g(sheet);
    g.fillAll(Palette::bgBottom);

    for (int i = 0; i < count; ++i)
    {
        // Fills left to right, then down: i = 23 lands in column 3, row 2, at x 810, y 204.
        const juce::Rectangle<float> cell(static_cast<float>((i % kSheetColumns) * cellWidth),
                                          static_cast<float>((i / kSheetColumns) * cellHeight),
                                          static_cast<float>(cellWidth), static_cast<float>(cellHeight));
        fillBackground(g, cell);
        drawWireModel(g, models[static_cast<size_t>(i)], cell);

        g.setColour(Palette::hairline);
        g.drawRect(cell, 1.0f);
        g.setColour(Palette::textMuted);
        g.setFont(captionFont(12.0f));
        g.drawText(labels[i], cell.reduced(6.0f, 4.0f), juce::Justification::topLeft);
    }
    return sheet;
}
