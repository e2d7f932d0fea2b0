/*
 * Drives a plug-in editor that runs in a separate host process: commands and replies travel as
 * lines of text, while clicks, keys, resizes and screenshots go through the X tools. start has to
 * come first, because the window line it reads supplies the window id that clicks and resizes aim
 * at and the area that screenshots cover. reopen reads a new window line and so replaces both.
 * When time runs out, starting, reopening, painting and clickUntilItChanges fail the test, while
 * value and quit just return empty.
 */
#include "tests/hosts/HostedEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <thread>

namespace
{
using namespace std::chrono_literals;

// Loading a bundle and building an editor takes seconds under a sanitizer on a busy machine.
constexpr auto kStartTimeout = 60s;
constexpr auto kAnswerTimeout = 10s;
constexpr auto kPaintTimeout = 30s;
constexpr auto kQuitTimeout = 30s;
// An editor size counts as settled when no other size follows for this long.
constexpr auto kSettleTime = 700ms;
constexpr auto kFirstSizeTimeout = 5s;
constexpr auto kPollInterval = 100ms;
// A click's effect shows within this time or the click was lost. A footer button filling or
// emptying as its panel opens or closes changes some 3,500 of its pixels at this tolerance; the
// pointer's hover changes only its outline and label, under a thousand.
constexpr auto kClickEffectTimeout = 3s;
constexpr int kClickAttempts = 3;
constexpr int kChangedPixels = 2000;
constexpr int kChangedColourTolerance = 32;

std::vector<std::string> wordsOf(const std::string& line)
{
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}
} // namespace

HostedEditor::HostedEditor(const FormatUnderTest& formatToShow, const std::string& displayName)
    : format(formatToShow), windowTools(displayName), display(displayName)
{
}

bool HostedEditor::start(const std::vector<std::string>& extraArguments)
{
    std::vector<std::string> argv { ORBELA_HOST_PATH, "editor", nameOf(format.kind).toLowerCase().toStdString(),
                                    format.bundlePath };
    argv.insert(argv.end(), extraArguments.begin(), extraArguments.end());
    // The host gets the same display that windowTools was built with, so the tools act where its
    // window appears.
    if (! process.start(argv, { "DISPLAY=" + display }))
    {
        ADD_FAILURE() << "cannot start " << ORBELA_HOST_PATH;
        return false;
    }
    // The order matters: the paint check takes screenshots of the area that the window line sets.
    return readWindowLine() && waitUntilPainted();
}

bool HostedEditor::reopen()
{
    process.send("reopen 1");
    if (! readWindowLine())
        return false;
    if (! process.takeLineStartingWith("reopened ", kStartTimeout))
    {
        ADD_FAILURE() << "the host did not reopen the editor:\n" << process.transcript();
        return false;
    }
    return waitUntilPainted();
}

bool HostedEditor::readWindowLine()
{
    const auto line = process.takeLineStartingWith("window ", kStartTimeout);
    if (! line)
    {
        ADD_FAILURE() << "the host showed no window:\n" << process.transcript();
        return false;
    }
    const auto words = wordsOf(*line);
    // The keyword, the window id and four integers: "window 7 10 20 800 600" gives window "7" and
    // an area of 800 by 600 at (10, 20).
    if (words.size() != 6)
    {
        ADD_FAILURE() << "unexpected window line: " << *line;
        return false;
    }
    window = words[1];
    area = { std::stoi(words[2]), std::stoi(words[3]), std::stoi(words[4]), std::stoi(words[5]) };
    return true;
}

bool HostedEditor::waitUntilPainted()
{
    const auto deadline = std::chrono::steady_clock::now() + kPaintTimeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (showsADrawing(screenshot()))
            return true;
        std::this_thread::sleep_for(kPollInterval);
    }
    ADD_FAILURE() << "the editor never painted:\n" << process.transcript();
    return false;
}

std::optional<float> HostedEditor::value(const std::string& id)
{
    process.send("get " + id);
    // The space after the id keeps an id from matching a longer one that starts with the same
    // letters.
    const auto line = process.takeLineStartingWith("value " + id + " ", kAnswerTimeout);
    if (! line)
        return std::nullopt;
    return std::stof(wordsOf(*line).back());
}

std::optional<float> HostedEditor::valueOnceItIs(const std::string& id, float expected,
                                                 std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::optional<float> last;
    // The parameter is read at least once, even with a zero timeout. An unanswered read is empty,
    // which never equals the expected value, so it is tried again. The deadline is checked only
    // between reads, so a slow answer can carry the call past it by up to kAnswerTimeout.
    do
    {
        last = value(id);
        if (last == expected)
            break;
        std::this_thread::sleep_for(kPollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return last;
}

std::optional<juce::Point<int>> HostedEditor::settledEditorSize()
{
    const auto isSize = [](const std::string& line) { return line.rfind("editor ", 0) == 0; };
    // The first report of a resize can take a while on a busy machine; later ones follow closely.
    if (process.takeLine(isSize, kFirstSizeTimeout))
    {
        // Each further size starts the 700 ms wait afresh. The lines taken here are dropped, as
        // the size itself is looked up below.
        while (process.takeLine(isSize, kSettleTime))
            continue;
    }
    // The last size reported, which may have come before the window's line.
    const auto& lines = process.linesSoFar();
    const auto last = std::find_if(lines.rbegin(), lines.rend(), isSize);
    if (last == lines.rend())
        return std::nullopt;
    const auto words = wordsOf(*last);
    return juce::Point<int>(std::stoi(words[1]), std::stoi(words[2]));
}

bool HostedEditor::click(juce::Point<int> point) const
{
    return windowTools.click(window, point.x, point.y);
}

bool HostedEditor::nudge() const
{
    return windowTools.nudgePointer();
}

bool HostedEditor::clickUntilItChanges(juce::Point<int> point, juce::Rectangle<int> watched)
{
    // Taken once, so each attempt is compared with the window as it was before the first click,
    // and an effect that shows late still counts.
    const auto before = screenshot();
    const auto changes = [&]
    {
        const auto deadline = std::chrono::steady_clock::now() + kClickEffectTimeout;
        do
        {
            std::this_thread::sleep_for(kPollInterval);
            if (countDifferingPixels(before, screenshot(), watched, kChangedColourTolerance) > kChangedPixels)
                return true;
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    };
    for (int attempt = 0; attempt < kClickAttempts; ++attempt)
    {
        // When the click cannot even be sent, the remaining attempts are given up and the test
        // fails below.
        if (! click(point))
            break;
        // The nudge is sent only after about 3 s without a change and earns the click another 3 s,
        // so three fruitless attempts take some 18 s.
        if (changes() || (nudge() && changes()))
            return true;
    }
    ADD_FAILURE() << "no click at " << point.toString() << " changed " << watched.toString() << ":\n"
                  << process.transcript();
    return false;
}

bool HostedEditor::pressKey(const std::string& key) const
{
    return windowTools.pressKey(key);
}

bool HostedEditor::resizeFromOutside(int width, int height) const
{
    return windowTools.resize(window, width, height);
}

juce::Image HostedEditor::screenshot() const
{
    // The area is the one from the latest window line; resizeFromOutside leaves it as it is.
    return windowTools.screenshot(area);
}

std::optional<int> HostedEditor::quit()
{
    process.send("quit");
    return process.waitForExit(kQuitTimeout);
}
