/*
 * Paints a knob, the amount slider and the row of dots into images and checks pixels at known
 * places. Each test sets a parameter, takes a snapshot and then measures it with the helpers,
 * which count accent pixels, find the brightest one or locate the middle of the ink. The
 * coordinates in the tests depend on the bounds given in the fixture's constructor and on a
 * snapshot scale of one pixel per unit.
 */
#include "editor/AmountSlider.h"
#include "editor/Dots.h"
#include "editor/Knob.h"
#include "engine/ParameterTable.h"
#include "tests/editor/EditorHarness.h"

#include <gtest/gtest.h>

namespace
{
using namespace editor_harness;

// The accents (violet to cyan) are the only strongly blue paint of the widgets; text and tracks
// are grey or white.
bool isAccent(juce::Colour c)
{
    // The channels are promoted to int before the subtraction, so a reddish colour gives a
    // negative number and doesn't wrap round. White and grey give about 0.
    return c.getAlpha() > 40 && c.getBlue() - c.getRed() > 60;
}

int countIn(const juce::Image& image, juce::Rectangle<int> area, const std::function<bool(juce::Colour)>& test)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += test(image.getPixelAt(x, y)) ? 1 : 0;
    return count;
}

// Brightness of the brightest well-covered pixel: bright text reaches about 0.97, dim text 0.45.
float brightestIn(const juce::Image& image, juce::Rectangle<int> area)
{
    float brightest = 0.0f;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (const auto c = image.getPixelAt(x, y); c.getAlpha() > 200)
                brightest = std::max(brightest, c.getBrightness());
    return brightest;
}

// Middle of the ink in the given rows, or −1 when nothing is drawn there.
float inkCentreX(const juce::Image& image, juce::Rectangle<int> rows)
{
    // Start values that no pixel can produce: right stays at -1 only if no ink was found.
    int left = image.getWidth();
    int right = -1;
    for (int y = rows.getY(); y < rows.getBottom(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt(x, y).getAlpha() > 100)
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // The extra 1 accounts for the width of the last pixel: ink in columns 30 to 49 spans 30 to
    // 50, so its middle is (30 + 49 + 1) / 2 = 40.
    return right < 0 ? -1.0f : (static_cast<float>(left + right) + 1.0f) / 2.0f;
}

class WidgetPaintTest : public ::testing::Test, protected EditorFixture
{
protected:
    WidgetPaintTest()
    {
        processor.language = 0;
        ui.refresh();
        knob.setBounds(0, 0, 96, 74);
        slider.setBounds(0, 0, 560, 66);
        slider.placeName = "Club";
        dots.setBounds(0, 0, 320, 14);
    }

    static juce::Image snapshot(juce::Component& component)
    {
        return component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f);
    }

    Knob knob { processor.apvts, ParamId::bass, juce::String("GRAVES") };
    AmountSlider slider { processor.apvts };
    Dots dots { processor.apvts };
};

TEST_F(WidgetPaintTest, KnobDrawsTheValueArcOnlyAwayFromTheDefaultAndTheThumbOnTheValue)
{
    const juce::Rectangle<int> arcArea { 0, 0, 96, 40 };
    setReal(ParamId::bass, 0.0f);
    auto image = snapshot(knob);
    EXPECT_EQ(countIn(image, arcArea, isAccent), 0);
    EXPECT_GT(image.getPixelAt(48, 6).getAlpha(), 200) << "thumb at the top, on the default";

    setReal(ParamId::bass, 6.0f); // three quarters: the thumb at 1.175 rad, right of the top
    image = snapshot(knob);
    EXPECT_GT(countIn(image, arcArea, isAccent), 20);
    // Both thumb points fit a circle of radius 15 about (48, 21): at 1.175 rad, x = 48 + 15 sin =
    // 62 and y = 21 - 15 cos = 15.
    EXPECT_GT(image.getPixelAt(62, 15).getAlpha(), 200);
    EXPECT_EQ(countIn(image, { 0, 0, 47, 40 }, isAccent), 0) << "the arc runs from the default up to the value";
}

TEST_F(WidgetPaintTest, StudioAndPlaceLabelsNeverShowBrightTogether)
{
    struct Case
    {
        float amount;
        bool studioBright;
    };
    // The switch happens at exactly 50, which already belongs to the place label.
    const Case cases[] { { 0.0f, true }, { 49.0f, true }, { 50.0f, false }, { 100.0f, false } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.amount);
        setReal(ParamId::amount, c.amount);
        const auto image = snapshot(slider);
        const auto studio = brightestIn(image, { 8, 4, 200, 16 });
        const auto place = brightestIn(image, { 252, 4, 300, 16 });
        // The 0.8 limit lies between bright text at 0.97 and dim text at 0.45, and the 0.3 limit
        // below lies under both, so it fails only if a label is missing.
        EXPECT_EQ(studio > 0.8f, c.studioBright);
        EXPECT_EQ(place > 0.8f, ! c.studioBright);
        EXPECT_GT(std::min(studio, place), 0.3f) << "both labels are drawn";
    }
}

TEST_F(WidgetPaintTest, AmountValueTextStaysInsideTheSliderAtBothEnds)
{
    struct Case
    {
        float amount;
        float centre; // of the 80-unit text box
    };
    // A box 80 wide centred on the thumb would leave the slider at both ends, so its centre stays
    // between 40 and 560 - 40 = 520.
    const Case cases[] { { 0.0f, 40.0f }, { 50.0f, 280.0f }, { 100.0f, 520.0f } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.amount);
        setReal(ParamId::amount, c.amount);
        EXPECT_NEAR(inkCentreX(snapshot(slider), { 0, 52, 560, 14 }), c.centre, 3.0f);
    }
}

TEST_F(WidgetPaintTest, DotsDrawThePillOnTheCurrentPlacesPosition)
{
    setReal(ParamId::place, 37.0f);
    const auto image = snapshot(dots);
    // Place 37 has index 7 in its category, so its dot stands at 88 + 7 * 16 = 200, the middle of
    // columns 192 to 208.
    EXPECT_GT(countIn(image, { 192, 0, 17, 14 }, isAccent), 20) << "pill on the eighth dot";
    EXPECT_EQ(countIn(image, { 0, 0, 191, 14 }, isAccent) + countIn(image, { 210, 0, 110, 14 }, isAccent), 0);
    EXPECT_GT(image.getPixelAt(88, 7).getAlpha(), 0) << "the first dot is drawn";
}
} // namespace
