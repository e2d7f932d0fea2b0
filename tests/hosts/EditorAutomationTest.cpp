#include "tests/hosts/EditorInARealWindow.h"

#include <sstream>
#include <thread>

// Dense automation from another thread while the editor shows and music plays: nothing crashes or
// hangs, and afterwards the editor shows the parameters' last values. What it shows is compared
// with a new editor opened on the same values, which cannot be stale.
namespace
{
using namespace std::chrono_literals;
using namespace EditorLayout;

constexpr double kAutomationSeconds = 4.0;
// Far below what the host manages, far above what a person could do.
constexpr std::int64_t kMinChanges = 10000;
// Long enough for every pending update to reach the editor and for a new editor's eased pointer
// and glow to come to rest.
constexpr auto kRestTime = 2s;

// A difference a value can make (a knob's arc or thumb, a value text) against what a resting
// background still changes between two moments: twinkling dust and the music's glow.
constexpr int kColourTolerance = 64;
constexpr int kMaxDifferingPixels = 40;

class EditorUnderAutomation : public EditorInARealWindow
{
protected:
    // Fails the test unless the two pictures agree in each area.
    static void expectSameAreas(const juce::Image& shown, const juce::Image& fresh,
                                std::initializer_list<juce::Rectangle<int>> areas)
    {
        for (const auto& area : areas)
        {
            const auto differing = countDifferingPixels(shown, fresh, area, kColourTolerance);
            EXPECT_LE(differing, kMaxDifferingPixels) << "area " << area.toString() << keepForInspection(shown, fresh);
        }
    }

    // Writes both pictures to the temporary folder and says where, for a failure's message.
    static std::string keepForInspection(const juce::Image& shown, const juce::Image& fresh)
    {
        const auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory)
                                .getNonexistentChildFile("orbela-editor-automation", "");
        folder.createDirectory();
        for (const auto& [name, picture] : { std::pair { "shown.png", shown }, std::pair { "fresh.png", fresh } })
        {
            juce::FileOutputStream out(folder.getChildFile(name));
            juce::PNGImageFormat().writeImageToStream(picture, out);
        }
        return "; both pictures in " + folder.getFullPathName().toStdString();
    }

    juce::Image restedScreenshot()
    {
        std::this_thread::sleep_for(kRestTime);
        return editor->screenshot();
    }
};

TEST_P(EditorUnderAutomation, ShowsTheLastValuesAfterDenseAutomation)
{
    ASSERT_TRUE(editor->start());
    auto& host = editor->host();
    ASSERT_TRUE(editor->clickUntilItChanges(kAdvancedButton, kAdvancedButtonArea));
    std::this_thread::sleep_for(kEditorSettleTime);

    host.send("automate " + std::to_string(kAutomationSeconds));
    const auto finished = host.takeLineStartingWith("automated ", 60s);
    ASSERT_TRUE(finished.has_value()) << "the automation never ended:\n" << host.transcript();
    std::istringstream counts(*finished);
    std::string word;
    std::int64_t changes = 0, gestures = 0, saves = 0, loads = 0;
    counts >> word >> changes >> gestures >> saves >> loads;
    EXPECT_GE(changes, kMinChanges);
    EXPECT_GT(gestures, 0);
    EXPECT_GT(saves, 0);
    EXPECT_GT(loads, 0);

    // The automated editor: the advanced panel with its knobs and the amount slider, then the
    // main view with the place's name and dots.
    const auto automatedPanel = restedScreenshot();
    ASSERT_TRUE(editor->clickUntilItChanges(kAdvancedButton, kAdvancedButtonArea));
    const auto automatedMain = restedScreenshot();

    // A new editor on the same values, seen the same way, with the pointer in the same place.
    ASSERT_TRUE(editor->reopen());
    const auto freshMain = restedScreenshot();
    ASSERT_TRUE(editor->clickUntilItChanges(kAdvancedButton, kAdvancedButtonArea));
    const auto freshPanel = restedScreenshot();

    expectSameAreas(automatedPanel, freshPanel, { kAdvancedPanel, kAmountSlider });
    expectSameAreas(automatedMain, freshMain, { kPlaceInfo, kPlaceDots, kAmountSlider });

    // The comparison sees a stale value: one knob and the amount moved by the host differ.
    const auto bass = editor->value("bass");
    const auto amount = editor->value("amount");
    ASSERT_TRUE(bass && amount);
    host.send("set bass " + std::to_string(*bass > 0.0f ? -9.0f : 9.0f));
    host.send("set amount " + std::to_string(*amount > 50.0f ? 10.0f : 90.0f));
    const auto moved = restedScreenshot();
    EXPECT_GT(countDifferingPixels(moved, freshPanel, kAdvancedPanel, kColourTolerance), kMaxDifferingPixels);
    EXPECT_GT(countDifferingPixels(moved, freshPanel, kAmountSlider, kColourTolerance), kMaxDifferingPixels);

    expectCleanQuit();
}

INSTANTIATE_TEST_SUITE_P(Formats, EditorUnderAutomation, ::testing::ValuesIn(kFormatsUnderTest), formatTestName);
} // namespace
