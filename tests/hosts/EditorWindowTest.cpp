#include "tests/hosts/EditorInARealWindow.h"

#include <sstream>
#include <thread>

// The editor as a person meets it in a host: each format's bundle loaded by orbela-host, which
// plays music through it and shows its editor in a real window on a private X server, clicked,
// typed into, resized, closed and reopened, and automated from another thread while it shows.
namespace
{
using namespace std::chrono_literals;
using namespace EditorLayout;

constexpr auto kValueTimeout = 5s;
constexpr auto kKeyTimeout = 3s;
constexpr int kKeyAttempts = 3;

TEST_P(EditorInARealWindow, OpensAtTheDesignSize)
{
    ASSERT_TRUE(editor->start());
    EXPECT_EQ(editor->settledEditorSize(), kDesignSize);
    expectCleanQuit();
}

TEST_P(EditorInARealWindow, ResizingTheWindowKeepsTheDesignRatioWithinTheLimits)
{
    struct Resize
    {
        juce::Point<int> asked;
        std::optional<juce::Point<int>> exactly;  // empty: any size on the ratio within the limits
    };
    const Resize resizes[] {
        { kSmallestSize, kSmallestSize },
        { kLargestSize, kLargestSize },
        { { 1350, 870 }, juce::Point<int>(1350, 870) },
        { { 1200, 580 }, std::nullopt },  // wider than the ratio
        { { 900, 900 }, std::nullopt },   // taller than the ratio
        { { 400, 250 }, kSmallestSize },
        { { 2400, 1600 }, kLargestSize },
    };
    ASSERT_TRUE(editor->start());
    if (! GetParam().editorResizable)
    {
        // The host refuses to resize it; a window manager would refuse the window system's resizes too.
        for (const auto& resize : resizes)
            editor->host().send("size " + std::to_string(resize.asked.x) + " " + std::to_string(resize.asked.y));
        EXPECT_EQ(editor->settledEditorSize(), kDesignSize);
        expectCleanQuit();
        return;
    }
    for (const bool fromOutside : { true, false })
    {
        for (const auto& resize : resizes)
        {
            SCOPED_TRACE(::testing::Message() << (fromOutside ? "window system" : "host") << " asks for "
                                              << resize.asked.x << " x " << resize.asked.y);
            if (fromOutside)
                ASSERT_TRUE(editor->resizeFromOutside(resize.asked.x, resize.asked.y));
            else
                editor->host().send("size " + std::to_string(resize.asked.x) + " " + std::to_string(resize.asked.y));
            const auto size = editor->settledEditorSize();
            ASSERT_TRUE(size.has_value());
            if (resize.exactly)
            {
                EXPECT_EQ(*size, *resize.exactly);
            }
            // On the ratio to within the rounding of one pixel of height.
            EXPECT_LE(std::abs(size->x * kDesignSize.y - size->y * kDesignSize.x), kDesignSize.x);
            EXPECT_GE(size->x, kSmallestSize.x);
            EXPECT_LE(size->x, kLargestSize.x);
        }
    }
    expectCleanQuit();
}

TEST_P(EditorInARealWindow, ClickingPlacesAndThenAPlaceCellPicksThatPlace)
{
    struct Pick
    {
        int cell;
        float place;  // with place 37 current, the browser opens on its category, places 30-39
    };
    const Pick picks[] { { 8, 38 }, { 0, 30 }, { 5, 35 }, { 6, 36 }, { 9, 39 } };

    ASSERT_TRUE(editor->start({ "--place", "37" }));
    ASSERT_EQ(editor->value("place"), 37.0f);
    for (const auto& pick : picks)
    {
        SCOPED_TRACE(::testing::Message() << "cell " << pick.cell);
        ASSERT_TRUE(editor->clickUntilItChanges(kPlacesButton, kPlacesButtonArea));
        std::this_thread::sleep_for(kEditorSettleTime);
        // Picking a place closes the browser.
        ASSERT_TRUE(editor->clickUntilItChanges(placeCellCentre(pick.cell), kPlacesButtonArea));
        EXPECT_EQ(editor->valueOnceItIs("place", pick.place, kValueTimeout), pick.place);
        std::this_thread::sleep_for(kEditorSettleTime);
    }
    expectCleanQuit();
}

TEST_P(EditorInARealWindow, ArrowKeysStepThePlaceAndWrapAtTheEnds)
{
    struct Step
    {
        const char* key;
        float place;
    };
    const Step steps[] { { "Left", 99 }, { "Left", 98 }, { "Right", 99 }, { "Right", 0 }, { "Right", 1 } };

    ASSERT_TRUE(editor->start({ "--place", "0" }));
    const auto arrives = [&](const Step& step)
    { return editor->valueOnceItIs("place", step.place, kKeyTimeout) == step.place; };
    // A click on the editor gives it the keyboard focus. A key that does not arrive is nudged
    // (see HostedEditor::nudge); one still missing went elsewhere, as the first can while the
    // click's focus makes its way through the host's embedding, and is tried again after a click.
    bool needsClick = true;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.key);
        bool arrived = false;
        for (int attempt = 0; attempt < kKeyAttempts && ! arrived; ++attempt)
        {
            if (needsClick)
            {
                const auto before = editor->value("place");
                ASSERT_TRUE(editor->click(kEmptyHeader));
                std::this_thread::sleep_for(kEditorSettleTime);
                ASSERT_EQ(editor->value("place"), before) << "the click itself changed the place";
            }
            ASSERT_TRUE(editor->pressKey(step.key));
            arrived = arrives(step) || (editor->nudge() && arrives(step));
            needsClick = ! arrived;
        }
        EXPECT_TRUE(arrived) << "the place is " << editor->value("place").value_or(-1.0f);
    }
    expectCleanQuit();
}

// The editor's own images alone take tens of megabytes, so an editor left behind at every
// reopening would show as hundreds. Caches still grew by up to 16.7 MB after the warm-up, now and
// then, with nothing left behind.
constexpr std::int64_t kMaxGrowthKib = 64 * 1024;

TEST_P(EditorInARealWindow, ClosingAndReopeningAHundredTimesUnderAutomationLeavesNothingBehind)
{
    ASSERT_TRUE(editor->start());
    auto& host = editor->host();
    // Parameter changes keep arriving while editors come and go, so a late callback into a
    // closed editor would have its chance.
    if (GetParam().reopensUnderAutomation)
        host.send("automate 120");

    const auto reopenAndMeasure = [&](int count) -> std::optional<std::int64_t>
    {
        host.send("reopen " + std::to_string(count));
        const auto line = host.takeLineStartingWith("reopened ", 120s);
        if (! line)
            return std::nullopt;
        std::istringstream words(*line);
        std::string word;
        int done = 0;
        std::int64_t residentKib = 0;
        words >> word >> done >> residentKib;
        EXPECT_EQ(done, count);
        return residentKib;
    };
    // The plug-in's own window joins the host's a moment after the host's shows.
    const auto settledWindowCount = [&]
    {
        EXPECT_TRUE(editor->waitUntilPainted());
        std::this_thread::sleep_for(kEditorSettleTime);
        return editor->tools().countWindows();
    };

    // The first sixty reopenings warm up what stays for the process's life (fonts, glyph and
    // allocator caches: the resident size climbs by about 15 MB and then stays flat); leaked
    // editors would then show in the next forty.
    const auto residentAfterWarmUp = reopenAndMeasure(60);
    ASSERT_TRUE(residentAfterWarmUp.has_value()) << host.transcript();
    const auto windowsAfterWarmUp = settledWindowCount();
    const auto residentAfterHundred = reopenAndMeasure(40);
    ASSERT_TRUE(residentAfterHundred.has_value()) << host.transcript();
    const auto windowsAfterHundred = settledWindowCount();

    EXPECT_LT(*residentAfterHundred - *residentAfterWarmUp, kMaxGrowthKib);
    ASSERT_TRUE(windowsAfterWarmUp.has_value());
    EXPECT_EQ(windowsAfterHundred, windowsAfterWarmUp) << "X windows left behind";
    EXPECT_TRUE(editor->value("place").has_value()) << "the host no longer answers:\n" << host.transcript();
    expectCleanQuit();
}

INSTANTIATE_TEST_SUITE_P(Formats, EditorInARealWindow, ::testing::ValuesIn(kFormatsUnderTest), formatTestName);
} // namespace
