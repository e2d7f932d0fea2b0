/*
 * Drives the editor's widgets with made-up mouse, wheel, key and accessibility input, then checks
 * the parameter values and the gestures the host hears. Most tests follow one path: hostSets puts
 * a parameter at a known value, an event goes straight to a widget, and the test reads back the
 * result. Host events are checked for pairing, because a begin without its end would leave a host
 * believing the control is still held. Buttons, arrows and hover state are tested on the widgets'
 * own callbacks and fields.
 */
#include "editor/AmountSlider.h"
#include "editor/Arrow.h"
#include "editor/Dots.h"
#include "editor/Knob.h"
#include "catalogue/PlaceGroupings.h"
#include "catalogue/PlaceTable.h"
#include "editor/TextButton.h"
#include "engine/ParameterTable.h"
#include "tests/editor/EditorHarness.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace editor_harness;

// Positions in the host's parameter list, as they appear in the recorded gesture events. They have
// to follow any change in the order of the parameters.
constexpr int kBassIndex = 7;
constexpr int kAmountIndex = 1;
constexpr int kPlaceIndex = 0;

class WidgetsTest : public ::testing::Test, protected EditorFixture
{
protected:
    // Expected values in the tests are worked out from these sizes: the slider's 560 units leave a
    // track of 544, and the ten dots are centred in 320.
    WidgetsTest()
    {
        knob.setBounds(0, 0, 96, 74);
        slider.setBounds(0, 0, 560, 66);
        dots.setBounds(0, 0, 320, 14);
    }

    float normalised(const char* id) { return processor.apvts.getParameter(id)->getValue(); }

    Knob knob { processor.apvts, ParamId::bass, juce::String("GRAVES") };
    AmountSlider slider { processor.apvts };
    Dots dots { processor.apvts };
};

TEST_F(WidgetsTest, KnobDragCoversTheRangeIn180UnitsOr800WithShift)
{
    struct Case
    {
        const char* name;
        float start; // normalised
        std::vector<juce::Point<float>> offsets;
        bool shift;
        float expected; // normalised
    };
    // The value is start + (right - down) / 180, or / 800 with Shift, clamped to 0 to 1. Offsets
    // count from the press: after 200 and then 45 the result is 0.5 + 45 / 180 = 0.75, although
    // the first move went past the end. Rounding shows in the last case, where 89.6 and 0.4 become
    // 90 and 0, giving 0.5; unrounded they would give 0.4956.
    const Case cases[] {
        { "right 180 from the minimum", 0.0f, { { 60, 0 }, { 180, 0 } }, false, 1.0f },
        { "up 180 from the minimum", 0.0f, { { 0, -180 } }, false, 1.0f },
        { "right 90", 0.0f, { { 90, 0 } }, false, 0.5f },
        { "left 180 from the maximum", 1.0f, { { -180, 0 } }, false, 0.0f },
        { "right and down cancel", 0.5f, { { 40, 40 }, { 100, 100 } }, false, 0.5f },
        { "beyond the end clamps", 0.2f, { { 500, -50 } }, false, 1.0f },
        { "back and forth ends where the mouse is", 0.5f, { { 200, 0 }, { 45, 0 } }, false, 0.75f },
        { "Shift: 800 for the range", 0.0f, { { 800, 0 } }, true, 1.0f },
        { "Shift: 180 is fine", 0.0f, { { 180, 0 } }, true, 0.225f },
        { "offsets round to whole units", 0.0f, { { 89.6f, 0.4f } }, false, 0.5f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // hostSets takes real units, while the table holds normalised values, so the start is
        // converted through the parameter's own range.
        hostSets(ParamId::bass, knob.param->convertFrom0to1(c.start));
        drag(knob, { 48, 20 }, c.offsets, c.shift ? juce::ModifierKeys::shiftModifier : 0);
        EXPECT_NEAR(normalised(ParamId::bass), c.expected, 1.0e-5f);
        EXPECT_FALSE(knob.dragging);
        EXPECT_EQ(host.count("begin"), 1);
        EXPECT_EQ(host.count("end"), 1);
        EXPECT_TRUE(host.gesturesPairUp());
    }
}

TEST_F(WidgetsTest, WheelStepsFivePercentOnAKnobAndFourOnTheSliderClampedAtTheEnds)
{
    struct Case
    {
        const char* name;
        const char* id;
        float start; // normalised
        float delta;
        float expected; // normalised
    };
    // Each result is start + delta * step, with a step of 0.05 for the knob and 0.04 for the
    // slider. Half a notch down gives 0.5 - 0.02 = 0.48, and 0.98 + 0.05 stops at 1.
    const Case cases[] {
        { "knob up", ParamId::bass, 0.5f, 1.0f, 0.55f },
        { "knob down", ParamId::bass, 0.5f, -1.0f, 0.45f },
        { "knob at the top", ParamId::bass, 0.98f, 1.0f, 1.0f },
        { "knob at the bottom", ParamId::bass, 0.0f, -1.0f, 0.0f },
        { "slider up", ParamId::amount, 0.5f, 1.0f, 0.54f },
        { "slider half a notch", ParamId::amount, 0.5f, -0.5f, 0.48f },
        { "slider at the top", ParamId::amount, 1.0f, 1.0f, 1.0f },
        { "slider at the bottom", ParamId::amount, 0.02f, -1.0f, 0.0f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto& parameter = *processor.apvts.getParameter(c.id);
        hostSets(c.id, parameter.convertFrom0to1(c.start));
        // Building a juce::String makes this compare text, not pointers. The cast gives both
        // branches a common type, which Knob and AmountSlider lack by themselves.
        juce::Component& widget = juce::String(c.id) == ParamId::bass ? static_cast<juce::Component&>(knob) : slider;
        wheel(widget, c.delta);
        EXPECT_NEAR(normalised(c.id), c.expected, 1.0e-5f);
        // At the ends the wheel may leave the value where it was, so sending no gesture is
        // accepted as well as sending one.
        EXPECT_LE(host.count("begin"), 1);
        EXPECT_TRUE(host.gesturesPairUp());
    }
}

TEST_F(WidgetsTest, DoubleClickRestoresTheDefaultAndTheSliderGoesToFullAmount)
{
    hostSets(ParamId::bass, 9.0f);
    doubleClick(knob, 48, 20);
    EXPECT_FLOAT_EQ(raw(ParamId::bass), 0.0f);

    // A default of 100 shows that the knob returns to its parameter's default and not simply to
    // zero, which bass alone couldn't tell apart.
    Knob ambience { processor.apvts, ParamId::ambience, juce::String("AMBIENTE") };
    ambience.setBounds(0, 0, 96, 74);
    hostSets(ParamId::ambience, 20.0f);
    doubleClick(ambience, 48, 20);
    EXPECT_FLOAT_EQ(raw(ParamId::ambience), 100.0f);

    hostSets(ParamId::amount, 10.0f);
    // The presses inside the double-click also move the slider: x = 300 means (300 - 8) / 544,
    // about 54 percent. The double-click has to win over that.
    doubleClick(slider, 300, 40);
    EXPECT_FLOAT_EQ(raw(ParamId::amount), 100.0f);
}

TEST_F(WidgetsTest, EveryUserActionIsOneGestureOrOneDragGesture)
{
    struct Case
    {
        const char* name;
        std::function<void()> act;
        int index; // the host parameter that must hear it
    };
    // The actions are stored as lambdas and run only after the loop has set the start values. A
    // press without movement still counts as a gesture, so hosts hear a touch even when the value
    // stays the same.
    const Case cases[] {
        { "knob drag", [&] { drag(knob, { 48, 20 }, { { 5, 0 }, { 30, -10 }, { 60, 0 } }); }, kBassIndex },
        { "knob click without moving", [&] { drag(knob, { 48, 20 }, {}); }, kBassIndex },
        { "knob wheel", [&] { wheel(knob, 1.0f); }, kBassIndex },
        { "slider click", [&] { drag(slider, { 120, 40 }, {}); }, kAmountIndex },
        { "slider drag", [&] { drag(slider, { 120, 40 }, { { 10, 0 }, { 200, 3 } }); }, kAmountIndex },
        { "slider wheel", [&] { wheel(slider, -1.0f); }, kAmountIndex },
        { "dot pick", [&] { dots.mouseUp(clickAt(dots, 88, 7)); }, kPlaceIndex },
        { "next arrow", [&] { ui.nextArrow.mouseUp(clickAt(ui.nextArrow, 22, 22)); }, kPlaceIndex },
        { "right-arrow key", [&] { ui.keyPressed(juce::KeyPress(juce::KeyPress::rightKey)); }, kPlaceIndex },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        hostSets(ParamId::bass, -6.0f);
        hostSets(ParamId::amount, 70.0f);
        hostSets(ParamId::place, 37.0f);
        c.act();
        EXPECT_EQ(host.count("begin"), 1);
        EXPECT_EQ(host.count("end"), 1);
        EXPECT_TRUE(host.gesturesPairUp());
        // The first event has to be the begin, and it has to name the expected parameter; the
        // counts alone would accept a gesture on the wrong one.
        EXPECT_EQ(host.events.front(), "begin " + std::to_string(c.index));
    }
}

TEST_F(WidgetsTest, ADoubleClickInsideADragSendsItsOwnGestureAndTheDragStillPairs)
{
    hostSets(ParamId::bass, 6.0f);
    doubleClick(knob, 48, 20);
    // Press, release, press: two drags; the double-click in the second is a gesture of its own.
    EXPECT_EQ(host.count("begin"), 3);
    EXPECT_EQ(host.count("end"), 3);
    // The second press is still held when the double-click arrives, so its release must not write
    // the earlier value of 6 back.
    EXPECT_FLOAT_EQ(raw(ParamId::bass), 0.0f);
    EXPECT_FALSE(knob.dragging);
}

TEST_F(WidgetsTest, SliderJumpsToTheClickWithTheTrackEndsAt8UnitsFromEachSide)
{
    struct Case
    {
        float x;
        float expected; // percent
    };
    // The percentage is (x - 8) / 544 * 100, clamped: x = 280 gives 272 / 544 = 50. The start
    // value of 30 differs from every result, so each click has to change something.
    const Case cases[] { { -20, 0 }, { 0, 0 }, { 8, 0 }, { 280, 50 }, { 552, 100 }, { 560, 100 }, { 700, 100 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x);
        hostSets(ParamId::amount, 30.0f);
        slider.mouseDown(clickAt(slider, c.x, 40));
        EXPECT_TRUE(slider.dragging);
        // Checked between press and release, because the jump belongs to the press and not to the
        // end of the drag.
        EXPECT_NEAR(raw(ParamId::amount), c.expected, 1.0e-3f);
        slider.mouseUp(clickAt(slider, c.x, 40));
        EXPECT_FALSE(slider.dragging);
    }
}

// The index is (x - 88) / 16 rounded and clamped to 0 to 9, added to the category's first place,
// 30. So 95 gives 0.44 and place 30, 97 gives 0.56 and place 31, and 0 and 320 land on the end
// dots.
TEST_F(WidgetsTest, DotsPickInsideTheCurrentCategoryFromTheReleasePoint)
{
    struct Case
    {
        float x;
        int expected;
    };
    // Dots stand at 88, 104, ... 232 on the 320-unit row.
    const Case cases[] { { 88, 30 }, { 232, 39 }, { 0, 30 }, { 320, 39 }, { 95, 30 }, { 97, 31 }, { 200, 37 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x);
        hostSets(ParamId::place, 37.0f);
        // Pressed at 150, which would give place 34, and released elsewhere with the drag flag
        // set. Unlike the buttons, the dots accept a release after a drag.
        dots.mouseUp(mouseEvent(dots, { { 150, 7 }, { c.x, 7 }, {}, 1, true }));
        EXPECT_EQ(raw(ParamId::place), static_cast<float>(c.expected));
    }
}

TEST_F(WidgetsTest, DotsHoverFollowsTheMouseAndClearsOnExit)
{
    dots.mouseEnter(clickAt(dots, 150, 7));
    dots.mouseMove(clickAt(dots, 150, 7));
    EXPECT_EQ(dots.hoverIndex, 4); // (150 − 88) / 16 = 3.9
    dots.mouseMove(clickAt(dots, 400, 7));
    // (400 - 88) / 16 = 19.5 is held at the last index, 9, so the hover can't point past the row.
    EXPECT_EQ(dots.hoverIndex, 9);
    dots.mouseExit(clickAt(dots, 400, 7));
    EXPECT_EQ(dots.hoverIndex, -1);
    EXPECT_FALSE(dots.hovered);
}

TEST_F(WidgetsTest, ButtonsActOnlyOnAReleaseInsideWithoutADrag)
{
    struct Case
    {
        const char* name;
        Press press;
        bool acts;
    };
    // The right and bottom edges don't belong to the 44 by 30 area: 43.9 is inside and 44 is
    // outside. The last case ends inside, and only its drag flag stops the action.
    const Case cases[] {
        { "click", { { 20, 15 }, { 20, 15 } }, true },
        { "release at the last unit inside", { { 20, 15 }, { 43.9f, 29.9f } }, true },
        { "release outside to the right", { { 20, 15 }, { 44, 15 } }, false },
        { "release above", { { 20, 15 }, { 20, -1 } }, false },
        { "release inside after a drag", { { 20, 15 }, { 22, 15 }, {}, 1, true }, false },
    };
    TextButton button;
    button.setBounds(0, 0, 44, 30);
    Arrow arrow { 1 };
    arrow.setBounds(0, 0, 44, 30);
    int presses = 0;
    button.onClick = [&] { ++presses; };
    arrow.onClick = [&] { ++presses; };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        presses = 0;
        button.mouseUp(mouseEvent(button, c.press));
        arrow.mouseUp(mouseEvent(arrow, c.press));
        // Both widgets get the same press and share one counter, so a valid click adds 2; a 1
        // would mean that they disagree.
        EXPECT_EQ(presses, c.acts ? 2 : 0);
    }
    TextButton unwired;
    unwired.setBounds(0, 0, 44, 30);
    unwired.mouseUp(clickAt(unwired, 5, 5)); // no action set: nothing to run, nothing to crash
}

TEST_F(WidgetsTest, ScreenReadersSeeTitlesValuesAndActions)
{
    uiLanguage = 1;
    hostSets(ParamId::bass, 3.0f);
    // Handlers come from JUCE only for components in a window; these ask the widgets directly.
    const auto knobAccess = knob.createAccessibilityHandler();
    EXPECT_EQ(knobAccess->getTitle(), "BASS");
    ASSERT_NE(knobAccess->getValueInterface(), nullptr);
    EXPECT_EQ(knobAccess->getValueInterface()->getCurrentValueAsString(), knob.param->getCurrentValueAsText());
    knobAccess->getValueInterface()->setValue(-4.0);
    EXPECT_FLOAT_EQ(raw(ParamId::bass), -4.0f);
    // Assistive tools pass real units and may ask for too much; 99 has to stop at the parameter's
    // maximum of 12. Each of the two calls is a complete gesture.
    knobAccess->getValueInterface()->setValue(99.0);
    EXPECT_FLOAT_EQ(raw(ParamId::bass), 12.0f);
    EXPECT_EQ(host.count("begin"), 2);
    EXPECT_TRUE(host.gesturesPairUp());

    hostSets(ParamId::place, 37.0f);
    const auto dotsAccess = dots.createAccessibilityHandler();
    EXPECT_EQ(dotsAccess->getTitle(), juce::String::fromUTF8(placeCategories[3].nameEn));
    EXPECT_EQ(dotsAccess->getValueInterface()->getCurrentValueAsString(),
              juce::String::fromUTF8(placeTable()[37].nameEn));
    // The value is a position inside the current category, not a place number: 30 + 1 = 31.
    dotsAccess->getValueInterface()->setValue(1.0);
    EXPECT_EQ(raw(ParamId::place), 31.0f);
    // The Spanish name has to be found although the interface is in English at this point.
    dotsAccess->getValueInterface()->setValueAsString(juce::String::fromUTF8(placeTable()[35].nameEs));
    EXPECT_EQ(raw(ParamId::place), 35.0f);

    int presses = 0;
    TextButton button;
    button.text = "LUGARES";
    button.onClick = [&] { ++presses; };
    const auto buttonAccess = button.createAccessibilityHandler();
    EXPECT_EQ(buttonAccess->getRole(), juce::AccessibilityRole::button);
    EXPECT_EQ(buttonAccess->getTitle(), "PLACES");
    EXPECT_TRUE(buttonAccess->getActions().invoke(juce::AccessibilityActionType::press));
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(buttonAccess->getCurrentState().isChecked());
    button.active = true;
    // The handler was created before active changed, so it has to read the button's state at each
    // query instead of keeping a copy.
    EXPECT_TRUE(buttonAccess->getCurrentState().isChecked());

    // The arrow wraps from the last place, 99, to 0, going past the end of a category where the
    // dots would stay inside it.
    hostSets(ParamId::place, 99.0f);
    EXPECT_TRUE(ui.nextArrow.createAccessibilityHandler()->getActions().invoke(juce::AccessibilityActionType::press));
    EXPECT_EQ(raw(ParamId::place), 0.0f);
}
} // namespace
