/*
 * Drives the complete editor interface without a window and checks layout, scaling, place
 * stepping, panel switching, language and the frame animation. Input goes in through mouse events,
 * key presses or callbacks; results are read from the parameters, the fixture host's event log and
 * the widgets' own fields. Outside changes to language or parameters reach the widgets through
 * refresh() or onFrame(), so tests call one of them before reading texts. Most tests loop over a
 * table of cases on one fixture, so each case has to set or restore the state the next one relies
 * on.
 */
#include "catalogue/PlaceGroupings.h"
#include "catalogue/PlaceTable.h"
#include "engine/ParameterTable.h"
#include "tests/editor/EditorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace editor_harness;

class UiTest : public ::testing::Test, protected EditorFixture
{
protected:
    // The refresh carries the language on to the global uiLanguage, so each test starts with
    // Spanish texts.
    UiTest()
    {
        processor.language = 0;
        ui.refresh();
    }

    // Goes through the button's own mouse handling instead of calling onClick, so the button's
    // wiring is tested as well.
    void press(TextButton& button) { button.mouseUp(clickAt(button, 10, 10)); }

    // The dots give the answer and both arrows must agree with them; a mismatch fails the test
    // even though the caller only gets the dots' state.
    bool placeControlsShown() const
    {
        EXPECT_EQ(ui.prevArrow.isVisible(), ui.placeDots.isVisible());
        EXPECT_EQ(ui.nextArrow.isVisible(), ui.placeDots.isVisible());
        return ui.placeDots.isVisible();
    }
};

// Bounds are in design units on the 900 x 580 canvas, which stay the same whatever size the editor
// has.
TEST_F(UiTest, ChildrenTakeTheirPlacesOnTheDesignCanvas)
{
    struct Case
    {
        const char* name;
        juce::Component& child;
        juce::Rectangle<int> bounds;
    };
    const Case cases[] {
        { "langToggle", ui.langToggle, { 792, 18, 64, 28 } },
        { "stage", ui.stage, { 0, 56, 900, 340 } },
        { "prevArrow", ui.prevArrow, { 52, 206, 44, 44 } },
        { "nextArrow", ui.nextArrow, { 804, 206, 44, 44 } },
        { "placeDots", ui.placeDots, { 290, 446, 320, 14 } },
        { "amountSlider", ui.amountSlider, { 170, 462, 560, 66 } },
        { "advancedButton", ui.advancedButton, { 728, 536, 128, 30 } },
        { "advanced", ui.advanced, { 120, 64, 660, 382 } },
        { "menu", ui.menu, { 90, 64, 720, 382 } },
        { "placesButton", ui.placesButton, { 44, 536, 128, 30 } },
    };
    EXPECT_EQ(ui.getBounds(), juce::Rectangle<int>(0, 0, 900, 580));
    EXPECT_EQ(ui.lastSize, juce::Point<int>(900, 580));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.child.getBounds(), c.bounds);
        EXPECT_EQ(c.child.getParentComponent(), &ui);
    }
    // Front to back: the panels above the controls, the stage at the back.
    EXPECT_EQ(ui.getIndexOfChildComponent(&ui.stage), 0);
    // JUCE draws children in index order, so a higher index is further to the front.
    EXPECT_GT(ui.getIndexOfChildComponent(&ui.menu), ui.getIndexOfChildComponent(&ui.placesButton));
    EXPECT_EQ(ui.advancedButton.text, "AVANZADO");
    EXPECT_TRUE(ui.advancedButton.hasIcon);
    EXPECT_EQ(ui.placesButton.text, "LUGARES");
    EXPECT_FALSE(ui.placesButton.hasIcon);
    // An opaque component makes JUCE skip what lies behind it, so the Ui has to paint its whole
    // area. Keyboard focus is needed for the arrow keys.
    EXPECT_TRUE(ui.isOpaque());
    EXPECT_TRUE(ui.getWantsKeyboardFocus());
}

TEST_F(UiTest, EditorScalesTheDesignBetweenThreeQuartersAndTwiceAtAFixedRatio)
{
    auto* constrainer = editor.getConstrainer();
    ASSERT_NE(constrainer, nullptr);
    EXPECT_DOUBLE_EQ(constrainer->getFixedAspectRatio(), 900.0 / 580.0);
    // The limits are the design size times 0.75 and times 2: 675 x 435 and 1800 x 1160.
    EXPECT_EQ(constrainer->getMinimumWidth(), 675);
    EXPECT_EQ(constrainer->getMinimumHeight(), 435);
    EXPECT_EQ(constrainer->getMaximumWidth(), 1800);
    EXPECT_EQ(constrainer->getMaximumHeight(), 1160);
    EXPECT_TRUE(editor.isResizable());
    EXPECT_EQ(editor.getBounds(), juce::Rectangle<int>(0, 0, 900, 580));

    struct Case
    {
        juce::Rectangle<int> requested;
        int width; // the height follows at 900:580
    };
    // 5000 x 5000 is cut to width 1800 and 100 x 80 is raised to 675; 1350 x 870 is within the
    // limits and stays, at scale 1.5.
    const Case cases[] { { { 0, 0, 1800, 1160 }, 1800 }, { { 0, 0, 675, 435 }, 675 }, { { 0, 0, 5000, 5000 }, 1800 },
                         { { 0, 0, 100, 80 }, 675 },      { { 0, 0, 1350, 870 }, 1350 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.requested.toString());
        // setBoundsConstrained() applies the constrainer; a plain setBounds() would take the
        // requested size as it is.
        editor.setBoundsConstrained(c.requested);
        EXPECT_EQ(editor.getWidth(), c.width);
        EXPECT_NEAR(editor.getHeight(), c.width * 580.0 / 900.0, 1.0);
        const auto scale = static_cast<float>(c.width) / 900.0f;
        // The size change lives in the transform alone. getBounds() reports the untransformed
        // rectangle, so children never need a second layout.
        EXPECT_EQ(ui.getTransform(), juce::AffineTransform::scale(scale));
        EXPECT_EQ(ui.getBounds(), juce::Rectangle<int>(0, 0, 900, 580)) << "the Ui always lays out at 900 × 580";
    }
}

TEST_F(UiTest, ArrowsAndArrowKeysStepThroughAllPlacesWrappingAtTheEnds)
{
    struct Case
    {
        const char* name;
        float start;
        std::function<void()> act;
        float expected;
    };
    // Builds an action that presses one key and expects the Ui to report it as used. The code is
    // captured by value because the returned lambda outlives this call.
    const auto key = [this](int code) { return [this, code] { EXPECT_TRUE(ui.keyPressed(juce::KeyPress(code))); }; };
    const Case cases[] {
        { "next arrow at 99", 99.0f, [this] { ui.nextArrow.mouseUp(clickAt(ui.nextArrow, 22, 22)); }, 0.0f },
        { "previous arrow at 0", 0.0f, [this] { ui.prevArrow.mouseUp(clickAt(ui.prevArrow, 22, 22)); }, 99.0f },
        { "next arrow inside a category", 37.0f, [this] { ui.nextArrow.mouseUp(clickAt(ui.nextArrow, 22, 22)); }, 38.0f },
        { "next arrow across categories", 39.0f, [this] { ui.nextArrow.mouseUp(clickAt(ui.nextArrow, 22, 22)); }, 40.0f },
        { "right key at 99", 99.0f, key(juce::KeyPress::rightKey), 0.0f },
        { "left key at 0", 0.0f, key(juce::KeyPress::leftKey), 99.0f },
        { "left key", 50.0f, key(juce::KeyPress::leftKey), 49.0f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        hostSets(ParamId::place, c.start);
        c.act();
        EXPECT_EQ(raw(ParamId::place), c.expected);
        // The counts are for one case and not running totals, so the host's log has to be empty
        // after hostSets(). Each step must be a single gesture, with one begin and one end.
        EXPECT_EQ(host.count("begin"), 1);
        EXPECT_EQ(host.count("end"), 1);
    }
}

TEST_F(UiTest, KeysOtherThanLeftAndRightAreLeftToTheHost)
{
    hostSets(ParamId::place, 37.0f);
    const juce::KeyPress keys[] {
        juce::KeyPress(juce::KeyPress::escapeKey), juce::KeyPress(juce::KeyPress::upKey),
        juce::KeyPress(juce::KeyPress::downKey),   juce::KeyPress(juce::KeyPress::spaceKey),
        juce::KeyPress(juce::KeyPress::returnKey), juce::KeyPress('a'),
        juce::KeyPress('z', juce::ModifierKeys::commandModifier, 0),
    };
    for (const auto& key : keys)
    {
        SCOPED_TRACE(key.getTextDescription());
        // Returning false tells JUCE the key was not used, so it can travel on to the parent.
        EXPECT_FALSE(ui.keyPressed(key));
    }
    EXPECT_EQ(raw(ParamId::place), 37.0f);
    EXPECT_TRUE(host.events.empty());
}

enum class Panel
{
    none,
    browser,
    advanced
};

// The ways a panel can be opened or closed; the two main buttons toggle, so what they do depends
// on the panel that is open.
enum class Event
{
    placesButton,
    advancedButton,
    browserDone,
    browserPick,
    advancedDone
};

TEST_F(UiTest, PanelsOpenOneAtATimeAndHideThePlaceControls)
{
    struct Case
    {
        Panel from;
        Event event;
        Panel to;
    };
    // Each row is a start, an event and the expected result. Pressing the other panel's button
    // swaps the panels in one step, without passing through the main view.
    const Case cases[] {
        { Panel::none, Event::placesButton, Panel::browser },
        { Panel::none, Event::advancedButton, Panel::advanced },
        { Panel::browser, Event::placesButton, Panel::none },
        { Panel::browser, Event::browserDone, Panel::none },
        { Panel::browser, Event::browserPick, Panel::none },
        { Panel::browser, Event::advancedButton, Panel::advanced },
        { Panel::advanced, Event::advancedButton, Panel::none },
        { Panel::advanced, Event::advancedDone, Panel::none },
        { Panel::advanced, Event::placesButton, Panel::browser },
    };
    const auto fire = [this](Event event) {
        switch (event)
        {
            case Event::placesButton: press(ui.placesButton); break;
            case Event::advancedButton: press(ui.advancedButton); break;
            case Event::browserDone: press(ui.menu.doneButton); break;
            case Event::browserPick: ui.menu.onPick(60); break;
            case Event::advancedDone: press(ui.advanced.doneButton); break;
        }
    };
    // Opens a panel with the same buttons the user has, and therefore works only from the main
    // view.
    const auto reach = [&](Panel panel) {
        if (panel == Panel::browser)
            fire(Event::placesButton);
        if (panel == Panel::advanced)
            fire(Event::advancedButton);
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "from " << static_cast<int>(c.from) << " by " << static_cast<int>(c.event));
        // A panel left open by an earlier case would turn reach() into a close and make the later
        // checks meaningless, so the test stops here.
        ASSERT_FALSE(ui.menu.isVisible() || ui.advanced.isVisible());
        reach(c.from);
        fire(c.event);
        ui.refresh();
        EXPECT_EQ(ui.menu.isVisible(), c.to == Panel::browser);
        EXPECT_EQ(ui.advanced.isVisible(), c.to == Panel::advanced);
        EXPECT_EQ(ui.placesButton.active, c.to == Panel::browser);
        EXPECT_EQ(ui.advancedButton.active, c.to == Panel::advanced);
        EXPECT_EQ(placeControlsShown(), c.to == Panel::none);
        // JUCE keeps a component's alpha in 8 bits, so 0.15 is stored as 38 / 255, about 0.149;
        // the tolerance is one such step.
        EXPECT_NEAR(ui.stage.getAlpha(), c.to == Panel::none ? 1.0f : 0.15f, 1.0f / 255.0f);
        if (c.to != Panel::none)
        {
            // The two panels have different types, so one side is cast to juce::Component& to give
            // the conditional a common type.
            auto& open = c.to == Panel::browser ? static_cast<juce::Component&>(ui.menu) : ui.advanced;
            EXPECT_EQ(ui.getIndexOfChildComponent(&open), ui.getNumChildComponents() - 1) << "open panel in front";
        }
        // Back to the main view for the next case.
        if (ui.menu.isVisible())
            ui.closeBrowser();
        if (ui.advanced.isVisible())
            ui.closeAdvanced();
    }
}

TEST_F(UiTest, APickInTheBrowserSetsThePlaceOnceAndReturnsToTheMainView)
{
    hostSets(ParamId::place, 12.0f);
    press(ui.placesButton);
    ui.menu.onPick(60);
    EXPECT_EQ(raw(ParamId::place), 60.0f);
    // Comparing the whole log proves a single value change inside one gesture; a second write of
    // the same place would fail.
    EXPECT_EQ(host.events, (std::vector<std::string> { "begin 0", "value 0", "end 0" }));
    EXPECT_FALSE(ui.menu.isVisible());
    EXPECT_TRUE(placeControlsShown());
}

TEST_F(UiTest, OpeningTheBrowserShowsTheCurrentCategoryOrKeepsAValidMoment)
{
    // 37.4 rounds to place 37, which belongs to category 3.
    hostSets(ParamId::place, 37.4f);
    press(ui.placesButton);
    EXPECT_EQ(ui.menu.tab, 0);
    EXPECT_EQ(ui.menu.listIndex, 3);
    press(ui.placesButton);

    // Set while the browser is closed, because the index is checked on opening: 42 is past the
    // last moment and is pulled back to it, while the valid 2 below is kept.
    ui.menu.tab = 1;
    ui.menu.listIndex = 42;
    press(ui.placesButton);
    EXPECT_EQ(ui.menu.listIndex, static_cast<int>(placeMoments().size()) - 1);
    press(ui.placesButton);

    ui.menu.listIndex = 2;
    press(ui.placesButton);
    EXPECT_EQ(ui.menu.listIndex, 2);
}

TEST_F(UiTest, LanguageSwitchReachesEveryTextOnTheNextFrame)
{
    hostSets(ParamId::place, 60.0f);
    ui.refresh();
    ASSERT_EQ(uiLanguage, 0);
    EXPECT_EQ(ui.amountSlider.placeName, juce::String::fromUTF8(placeTable()[60].nameEs));

    // x = 40 is in the right, English half. The click changes only the processor's language;
    // uiLanguage, which the texts follow, is updated by the next frame.
    ui.langToggle.mouseUp(clickAt(ui.langToggle, 40, 14));
    EXPECT_EQ(processor.language.load(), 1);
    EXPECT_EQ(uiLanguage, 0) << "nothing switches before the next frame";

    ui.onFrame(1.0);
    EXPECT_EQ(uiLanguage, 1);
    EXPECT_EQ(ui.amountSlider.placeName, juce::String::fromUTF8(placeTable()[60].nameEn));
    EXPECT_EQ(tr(ui.placesButton.text), "PLACES");
    EXPECT_EQ(tr(ui.advancedButton.text), "ADVANCED");
    for (auto* knob : ui.advanced.knobs)
    {
        SCOPED_TRACE(knob->label);
        // Fails for a label without a translation, and equally for a word spelt the same in both
        // languages.
        EXPECT_NE(tr(knob->label), knob->label) << "every knob label has its English text";
    }
}

// Where the button was pressed doesn't matter: x 31.9 at release gives Spanish, 32 gives English,
// and -30, beyond the left edge, still counts as the Spanish half.
TEST_F(UiTest, LanguageToggleDecidesByTheReleaseHalfAndSavesOnlyChanges)
{
    struct Case
    {
        const char* name;
        int language;
        float pressX;
        float releaseX;
        int expected;
        bool saved;
    };
    // The toggle is 64 wide: the right half starts at x = 32.
    const Case cases[] {
        { "Spanish half while Spanish", 0, 10, 10, 0, false },
        { "English half while English", 1, 50, 50, 1, false },
        { "English half while Spanish", 0, 50, 50, 1, true },
        { "first unit of the English half", 0, 32, 32, 1, true },
        { "last unit of the Spanish half", 1, 31.9f, 31.9f, 0, true },
        { "pressed on ES, released on EN", 0, 10, 50, 1, true },
        { "released beyond the toggle", 1, 50, -30, 0, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Removed for each case, so that a file found after the click can only come from that
        // click.
        home.settingsFile().deleteFile();
        processor.language = c.language;
        ui.langToggle.mouseUp(mouseEvent(ui.langToggle, { { c.pressX, 14 }, { c.releaseX, 14 }, {}, 1, true }));
        EXPECT_EQ(processor.language.load(), c.expected);
        EXPECT_EQ(home.settingsFile().existsAsFile(), c.saved);
        if (c.saved)
        {
            // A fresh PropertiesFile reads what is on disk, and the default of -1 tells a missing
            // key from a stored 0.
            juce::PropertiesFile settings(home.settingsFile(), settingsOptions());
            EXPECT_EQ(settings.getIntValue("lang", -1), c.expected);
        }
    }
}

TEST_F(UiTest, FramesEaseThePointerHomeAndTheGlowToTheOutputLevel)
{
    // Without a window the pointer is never over the Ui: it drifts to (450, 243.6).
    ui.onFrame(5.0);
    EXPECT_FALSE(ui.pointerInside);
    EXPECT_FLOAT_EQ(ui.pointerTarget.x, 450.0f);
    EXPECT_FLOAT_EQ(ui.pointerTarget.y, 243.6f);
    // Easing covers 1 - exp(-rate x dt) of the remaining distance: 3.2 / 60 gives about 0.052, so
    // the pointer moves 0.187 of the 3.6 from 240 to 243.6.
    const auto firstStep = 1.0f - std::exp(-3.2f / 60.0f); // the first frame counts as 1/60 s
    EXPECT_NEAR(ui.pointer.y, 240.0f + 3.6f * firstStep, 1.0e-4f);
    EXPECT_NEAR(ui.dustClock, 1.0f / 60.0f, 1.0e-6f);

    processor.peakLevel = 0.5f;
    // Two seconds have passed since the first stamp, but the step is capped at 0.1 s, so the
    // animation doesn't jump after a stall.
    ui.onFrame(7.0); // a stalled frame counts as 0.1 s
    EXPECT_NEAR(ui.dustClock, 1.0f / 60.0f + 0.1f, 1.0e-6f);
    // A peak of 0.5 gives a glow target of 0.7. At rate 8 over 0.1 s the first step covers about
    // 0.55 of it, to roughly 0.386.
    EXPECT_NEAR(ui.levelGlow, 0.7f * (1.0f - std::exp(-0.8f)), 1.0e-5f);

    // Ten seconds at 60 frames each, long enough for both values to settle on their targets.
    for (int frame = 1; frame <= 600; ++frame)
        ui.onFrame(7.0 + frame / 60.0);
    EXPECT_NEAR(ui.levelGlow, 0.7f, 1.0e-3f);
    EXPECT_NEAR(ui.pointer.y, 243.6f, 1.0e-3f);
    // The stage takes the pointer in a range of -1 to 1 over the height of 580, so 243.6 becomes
    // 0.84 - 1 = -0.16.
    EXPECT_NEAR(ui.stage.animation.pointerY, 2.0f * 243.6f / 580.0f - 1.0f, 1.0e-4f);
    EXPECT_FLOAT_EQ(ui.hoverAmount, 0.0f);

    processor.peakLevel = 0.0f;
    for (int frame = 1; frame <= 600; ++frame)
        ui.onFrame(20.0 + frame / 60.0);
    EXPECT_LT(ui.levelGlow, 1.0e-3f) << "silence lets the glow settle";

    const auto clock = ui.dustClock;
    const auto pointer = ui.pointer;
    // The last stamp was 30.0, so the step would be -11 s; it has to count as zero, and the checks
    // are therefore exact.
    ui.onFrame(19.0); // a time stamp running backwards moves nothing
    EXPECT_EQ(ui.dustClock, clock);
    EXPECT_EQ(ui.pointer, pointer);
}

TEST_F(UiTest, PlaceReadsRoundHalvesAwayFromZeroAndStayInRange)
{
    struct Case
    {
        float raw;
        int place;
    };
    const Case cases[] { { 37.4f, 37 }, { 37.5f, 38 }, { 99.0f, 99 }, { 0.0f, 0 }, { 140.0f, 99 }, { -3.0f, 0 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.raw);
        // Stored straight into the raw value, past the parameter's own range handling, so that 140
        // and -3 reach currentPlace(). It must clamp them to 99 and 0, because the result is used
        // as an index into the place table.
        processor.apvts.getRawParameterValue(ParamId::place)->store(c.raw);
        EXPECT_EQ(ui.currentPlace(), c.place);
        ui.refresh();
        EXPECT_EQ(ui.amountSlider.placeName, juce::String::fromUTF8(placeTable()[static_cast<size_t>(c.place)].nameEs));
    }
}
} // namespace
