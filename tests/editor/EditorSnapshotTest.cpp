/*
 * Renders the whole editor off screen in four views at 1x and 2x, saves each picture as a PNG and
 * samples its pixels for the title and for either the open card or the category line. One test
 * walks a table of shots: the fixture puts the editor into a view through parameters, language and
 * button callbacks, runs a frame, and the pixel helpers then read the snapshot at design
 * coordinates times the scale. A second snapshot inside a larger frame checks that nothing is
 * painted beyond the editor. All shots share one editor, so each must close its panel before the
 * next.
 */
#include "engine/ParameterTable.h"
#include "tests/editor/EditorHarness.h"

#include <gtest/gtest.h>

namespace
{
using namespace editor_harness;

// english is no panel of its own: it is the main view with language 1, so it takes the same pixel
// checks as main.
enum class View
{
    main,
    browser,
    advanced,
    english
};

struct Shot
{
    View view;
    const char* name;
};

const Shot kShots[] {
    { View::main, "main" },
    { View::browser, "browser" },
    { View::advanced, "advanced" },
    { View::english, "english" },
};

// build/screenshots, beside the tests folder that holds this program.
juce::File screenshotFolder()
{
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile)
        .getParentDirectory()
        .getParentDirectory()
        .getChildFile("screenshots");
}

bool savePng(const juce::Image& image, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    // A juce::FileOutputStream on an existing file starts at its end, so without the delete a new
    // picture would be appended to the old one.
    file.deleteFile();
    juce::FileOutputStream stream(file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream(image, stream);
}

// Compares red, green and blue separately, limits included, and ignores alpha: with tolerance 4 an
// expected red of 8 accepts 4 to 12.
bool near(juce::Colour colour, juce::Colour expected, int tolerance)
{
    return std::abs(colour.getRed() - expected.getRed()) <= tolerance
           && std::abs(colour.getGreen() - expected.getGreen()) <= tolerance
           && std::abs(colour.getBlue() - expected.getBlue()) <= tolerance;
}

class EditorSnapshotTest : public ::testing::Test, protected EditorFixture
{
protected:
    // Expects both panels closed, because the buttons toggle and would otherwise shut the wanted
    // panel. The language is written on every call, so the english shot cannot leak into a later
    // one, and the frame comes last to bring the widgets up to date.
    void show(View view)
    {
        hostSets(ParamId::place, 60.0f); // "Al teléfono": an accented capital in the category line
        hostSets(ParamId::amount, 80.0f);
        processor.language = view == View::english ? 1 : 0;
        if (view == View::browser)
            ui.placesButton.onClick();
        if (view == View::advanced)
        {
            hostSets(ParamId::size, 40.0f);
            ui.advancedButton.onClick();
        }
        ui.onFrame(1.0);
    }

    // Counts pixels of the title's box brighter than the sky around it; the title's hairline
    // strokes rarely light a whole pixel, so the bar sits below full text brightness.
    static int titleInk(const juce::Image& image, float scale)
    {
        const auto box = juce::Rectangle<float>(380.0f, 18.0f, 140.0f, 28.0f) * scale;
        int lit = 0;
        for (int y = static_cast<int>(box.getY()); y < static_cast<int>(box.getBottom()); ++y)
            for (int x = static_cast<int>(box.getX()); x < static_cast<int>(box.getRight()); ++x)
                lit += image.getPixelAt(x, y).getBrightness() > 0.5f ? 1 : 0;
        return lit;
    }

    // Counts strongly cyan pixels of the category line.
    static int cyanInk(const juce::Image& image, float scale)
    {
        const auto box = juce::Rectangle<float>(300.0f, 396.0f, 300.0f, 14.0f) * scale;
        int lit = 0;
        for (int y = static_cast<int>(box.getY()); y < static_cast<int>(box.getBottom()); ++y)
            for (int x = static_cast<int>(box.getX()); x < static_cast<int>(box.getRight()); ++x)
            {
                const auto c = image.getPixelAt(x, y);
                // Red must lie more than 50 below green, which keeps white and grey text out: (60,
                // 180, 200) counts, (180, 180, 200) does not.
                lit += c.getGreen() > 120 && c.getBlue() > 140 && c.getRed() < c.getGreen() - 50 ? 1 : 0;
            }
        return lit;
    }
};

TEST_F(EditorSnapshotTest, FourViewsAtOneAndTwoTimesShowTitleAndPanelsAndStayOnTheCanvas)
{
    for (const auto& shot : kShots)
    {
        SCOPED_TRACE(shot.name);
        show(shot.view);
        for (const float scale : { 1.0f, 2.0f })
        {
            SCOPED_TRACE(scale);
            const auto image = editor.createComponentSnapshot(editor.getLocalBounds(), true, scale);
            // The probes below assume this size, so a wrong one ends the test: 900 x 580 at 1x,
            // 1800 x 1160 at 2x.
            ASSERT_EQ(image.getWidth(), static_cast<int>(900 * scale));
            ASSERT_EQ(image.getHeight(), static_cast<int>(580 * scale));
            EXPECT_TRUE(savePng(image, screenshotFolder().getChildFile(juce::String("editor-") + shot.name + "-"
                                                                        + juce::String(static_cast<int>(scale)) + "x.png")));

            // Ink grows with the area, hence the squared scale: more than 40 pixels at 1x, more
            // than 160 at 2x.
            EXPECT_GT(titleInk(image, scale), 40 * scale * scale) << "ORBELA is drawn";
            // An empty spot of each card (bottom right), and the sky at the same spot without a card.
            const auto probe = [&](int x, int y) { return image.getPixelAt(juce::roundToInt(x * scale), juce::roundToInt(y * scale)); };
            // The probes sit 20 left of and 16 above each card's bottom right corner, which is
            // (810, 446) for the browser and (780, 446) for the advanced panel. The category line
            // at y 396 to 410 lies behind those cards, so it is looked for only when none is open.
            if (shot.view == View::browser)
            {
                EXPECT_TRUE(near(probe(790, 430), juce::Colour(0xff080a13), 4)) << probe(790, 430).toString();
            }
            else if (shot.view == View::advanced)
            {
                EXPECT_TRUE(near(probe(760, 430), juce::Colour(0xff080a13), 6)) << probe(760, 430).toString();
            }
            else
            {
                EXPECT_GT(cyanInk(image, scale), 30 * scale * scale) << "the category line is drawn";
            }
        }

        // The editor inside a larger transparent frame: nothing may land outside its own bounds.
        juce::Component frame;
        // Leaves a margin of 50 on each side of the 900 x 580 editor.
        frame.setBounds(0, 0, 1000, 680);
        frame.addAndMakeVisible(editor);
        editor.setTopLeftPosition(50, 50);
        const auto framed = frame.createComponentSnapshot(frame.getLocalBounds(), true, 1.0f);
        int outside = 0;
        for (int y = 0; y < framed.getHeight(); ++y)
            for (int x = 0; x < framed.getWidth(); ++x)
                if (! editor.getBounds().contains(x, y))
                    outside += framed.getPixelAt(x, y).getAlpha() != 0 ? 1 : 0;
        EXPECT_EQ(outside, 0);
        // The frame lives for one shot only while the editor is the fixture's, so the editor is
        // detached and put back at the origin.
        frame.removeChildComponent(&editor);
        editor.setTopLeftPosition(0, 0);

        // The english shot presses no button, so an advanced panel left open would still cover it.
        if (ui.menu.isVisible())
            ui.closeBrowser();
        if (ui.advanced.isVisible())
            ui.closeAdvanced();
    }
}
} // namespace
