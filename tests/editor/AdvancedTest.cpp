/*
 * Drives the advanced panel directly, without the editor around it, and checks its reset button,
 * its layout and its drawn texts. The fixture builds a processor and a panel on it. Tests move
 * parameters through the processor, press reset with a synthetic mouse event, then read the
 * parameters or the recorded host events back. Drawing tests render the panel to an image instead.
 * The panel's language comes from the global uiLanguage, which the fixture sets to 0 at the start
 * and puts back at the end.
 */
#include "editor/Advanced.h"
#include "editor/EditorLookAndFeel.h"
#include "editor/UiText.h"
#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"
#include "stage/Palette.h"
#include "tests/editor/EditorHarness.h"
#include "tests/editor/PanelProbes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
// Members are built in declaration order and destroyed in reverse. The saved language must come
// first, before the constructor body overwrites it, and the JUCE initialiser must come before the
// processor and the panel, which need it alive for their whole life.
class AdvancedTest : public ::testing::Test
{
protected:
    AdvancedTest()
    {
        uiLanguage = 0;
        advanced.setBounds(120, 64, 660, 382);
    }

    ~AdvancedTest() override
    {
        // Runs while the log and the processor both still exist. The log is destroyed first of the
        // members, so the processor must let go of it here. Tests that never added it come through
        // here too, and JUCE ignores removing an unknown listener.
        processor.removeListener(&log);
        uiLanguage = savedLanguage;
    }

    juce::RangedAudioParameter& param(const char* id) { return *processor.apvts.getParameter(id); }

    void set(const char* id, float real)
    {
        auto& p = param(id);
        // The host side works in 0 to 1, so the real value is converted first.
        p.setValueNotifyingHost(p.convertTo0to1(real));
    }

    float real(const char* id) { return processor.apvts.getRawParameterValue(id)->load(); }

    // Moves every parameter to 10 % or 90 % of its range, whichever lies farther from its default.
    void moveEveryControl()
    {
        for (const auto& parameter : kParameters)
        {
            auto& p = param(parameter.id);
            // A default of exactly 0.5 goes to 0.1. The requested value is at least 0.4 of the
            // range away from the default, so a control that reset skips can't pass by already
            // sitting there.
            p.setValueNotifyingHost(p.getDefaultValue() < 0.5f ? 0.9f : 0.1f);
        }
    }

    // Sends only the release, at the centre of the 128 by 28 button.
    void pressReset() { advanced.resetButton.mouseUp(editor_harness::clickAt(advanced.resetButton, 64.0f, 14.0f)); }

    const int savedLanguage = uiLanguage;
    juce::ScopedJuceInitialiser_GUI gui;
    juce::SharedResourcePointer<EditorLookAndFeel> lookAndFeel;
    OrbelaProcessor processor;
    Advanced advanced { processor };
    editor_harness::HostLog log;
};

TEST_F(AdvancedTest, ResetReturnsTheFourteenControlsToTheirDefaultsAndKeepsPlaceAndAmount)
{
    moveEveryControl();
    // Read after the move, so a reset that also returned place or amount to its default would
    // show.
    const float place = real(ParamId::place);
    const float amount = real(ParamId::amount);

    pressReset();

    // These three fix the defaults as real numbers. The loop below only compares each parameter
    // with its own declared default, and would still pass if that default changed.
    EXPECT_FLOAT_EQ(real(ParamId::ambience), 100.0f);
    EXPECT_FLOAT_EQ(real(ParamId::bass), 0.0f);
    EXPECT_FLOAT_EQ(real(ParamId::out), 0.0f);
    for (const auto& parameter : kParameters)
    {
        const char* id = parameter.id;
        // Wrapping the id in a String compares the text, not the pointers.
        if (juce::String(id) == ParamId::place || juce::String(id) == ParamId::amount)
            continue;
        SCOPED_TRACE(id);
        EXPECT_FLOAT_EQ(param(id).getValue(), param(id).getDefaultValue());
    }
    EXPECT_FLOAT_EQ(real(ParamId::place), place);
    EXPECT_FLOAT_EQ(real(ParamId::amount), amount);
}

TEST_F(AdvancedTest, ResetIsOneGesturePerControlInRowOrderAndRepeatsHarmlessly)
{
    moveEveryControl();
    // Added after the move, so the log holds only what reset sends.
    processor.addListener(&log);

    // Host indices 2 to 15 are ambience to out, the panel's rows in reading order.
    std::vector<std::string> expected;
    // Gives "begin 2", "value 2", "end 2", "begin 3" and so on, 42 events for 14 controls.
    // Comparing the whole list also shows that place and amount, indices 0 and 1, send nothing.
    for (int index = 2; index < static_cast<int>(kParameters.size()); ++index)
        for (const auto* kind : { "begin ", "value ", "end " })
            expected.push_back(kind + std::to_string(index));

    // On the second press the controls already sit at their defaults, yet the same 42 events are
    // expected.
    for (int press = 0; press < 2; ++press)
    {
        SCOPED_TRACE(press == 0 ? "first press" : "second press");
        log.events.clear();
        pressReset();
        EXPECT_EQ(log.events, expected);
        for (int index = 2; index < static_cast<int>(kParameters.size()); ++index)
            EXPECT_FLOAT_EQ(processor.getParameters()[index]->getValue(),
                            processor.getParameters()[index]->getDefaultValue())
                << kParameters[static_cast<size_t>(index)].id;
    }
}

struct KnobCase
{
    const char* id;
    const char* label;
    int row;
    int column;
};

TEST_F(AdvancedTest, FourRowsOfKnobsWithTheirParametersAndLabels)
{
    const KnobCase cases[] {
        { ParamId::ambience, "AMBIENTE", 0, 0 },    { ParamId::size, "TAMAÑO", 0, 1 },
        { ParamId::distance, "DISTANCIA", 0, 2 },   { ParamId::width, "ANCHO", 0, 3 },
        { ParamId::bright, "BRILLO", 1, 0 },        { ParamId::bass, "GRAVES", 1, 1 },
        { ParamId::leak, "FUGA", 1, 2 },            { ParamId::lowcut, "CORTE GRAVE", 2, 0 },
        { ParamId::presence, "PRESENCIA", 2, 1 },   { ParamId::drive, "DISTORSIÓN", 2, 2 },
        { ParamId::comp, "COMPRESIÓN", 2, 3 },      { ParamId::rattle, "TRAQUETEO", 3, 0 },
        { ParamId::noise, "RUIDO", 3, 1 },          { ParamId::out, "SALIDA", 3, 2 },
    };
    // Stops here on a mismatch, since the loop uses the knob's index to read cases. The cases must
    // therefore stay in the order of advanced.knobs.
    ASSERT_EQ(advanced.knobs.size(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < advanced.knobs.size(); ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE(c.id);
        const auto* knob = advanced.knobs[i];
        EXPECT_EQ(knob->param->paramID, c.id);
        // Labels such as TAMAÑO hold bytes outside ASCII, so they have to be decoded as UTF-8.
        EXPECT_EQ(knob->label, juce::String::fromUTF8(c.label));
        // DISTORSIÓN, at row 2 and column 2, lies at x 312 and y 206. Rows are 78 apart and knobs
        // 74 high, which leaves 4 between them.
        EXPECT_EQ(knob->getBounds(), juce::Rectangle<int>(120 + 96 * c.column, 50 + 78 * c.row, 96, 74));
        EXPECT_TRUE(knob->isVisible());
        EXPECT_EQ(advanced.groups[static_cast<size_t>(c.row)][c.column], knob);
    }

    std::vector<int> rowSizes;
    for (const auto& group : advanced.groups)
        rowSizes.push_back(group.size());
    // The loop checks that each expected knob is in its group; the sizes rule out extra ones.
    EXPECT_EQ(rowSizes, (std::vector<int> { 4, 3, 4, 3 }));
    EXPECT_EQ(advanced.titles, juce::StringArray("ESPACIO", "PARED", "BOCINA", "DETALLES"));

    // Reset ends at 546, 10 before the done button, which ends at 640, 20 short of the panel's
    // right edge.
    EXPECT_EQ(advanced.resetButton.getBounds(), juce::Rectangle<int>(418, 12, 128, 28));
    EXPECT_EQ(advanced.doneButton.getBounds(), juce::Rectangle<int>(556, 12, 84, 28));
    EXPECT_EQ(advanced.resetButton.text, "RESTABLECER");
    EXPECT_EQ(advanced.doneButton.text, "LISTO");
    EXPECT_FALSE(advanced.resetButton.hasIcon || advanced.resetButton.active);
}

struct TitleCase
{
    int language;
    const char* title;
    std::array<const char*, 4> rows;
    const char* otherLanguageTitle;
};

TEST_F(AdvancedTest, TitlesAreDrawnInTheEditorLanguage)
{
    const TitleCase cases[] {
        { 0, "AVANZADO", { "ESPACIO", "PARED", "BOCINA", "DETALLES" }, "ADVANCED" },
        { 1, "ADVANCED", { "SPACE", "WALL", "SPEAKER", "DETAILS" }, "AVANZADO" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        // The same panel serves both cases, so its texts must follow uiLanguage when it paints,
        // not when it is built.
        uiLanguage = c.language;
        const auto image = advanced.createComponentSnapshot(advanced.getLocalBounds());
        const juce::Rectangle<int> titleArea { 24, 16, 300, 18 };
        EXPECT_TRUE(panel_probes::showsText(image, titleArea, c.title, uiFont(3, 12.0f, 0.45f), Palette::text));
        // Guards the check above: a probe that accepted any text would fail here.
        EXPECT_FALSE(panel_probes::showsText(image, titleArea, c.otherLanguageTitle, uiFont(3, 12.0f, 0.45f),
                                             Palette::text));
        // Row titles sit 14 below the top of their knobs, at y 64, 142, 220 and 298, and end at x
        // 116, left of the first knob at 120.
        for (int row = 0; row < 4; ++row)
            EXPECT_TRUE(panel_probes::showsText(image, { 24, 64 + 78 * row, 92, 14 }, c.rows[static_cast<size_t>(row)],
                                                uiFont(3, 10.5f, 0.35f), Palette::textDim))
                << c.rows[static_cast<size_t>(row)];
    }
}

// Pictures for a person to compare with the design: both languages, 1x and 2x.
TEST_F(AdvancedTest, Snapshots)
{
    set(ParamId::bass, 6.0f);
    set(ParamId::drive, 40.0f);
    for (int language = 0; language < 2; ++language)
    {
        uiLanguage = language;
        for (const float scale : { 1.0f, 2.0f })
        {
            const auto name = juce::String("advanced-") + (language == 0 ? "es" : "en") + "-"
                              + juce::String(static_cast<int>(scale)) + "x";
            SCOPED_TRACE(name);
            const auto picture = panel_probes::saveSnapshot(advanced, name, scale, Palette::bgTop);
            // Only the size is asserted: 660 by 382 at 1x, 1320 by 764 at 2x.
            EXPECT_EQ(picture.getBounds(), (advanced.getLocalBounds().toFloat() * scale).toNearestInt());
        }
    }
}
} // namespace
