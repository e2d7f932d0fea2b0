/*
 * Acts on the windows of one X display by starting a command-line tool for each step and waiting
 * for it to end. The window methods pass their arguments to run and turn its optional result into
 * a bool, a picture or a count, so a failed tool shows as false, an invalid image or an empty
 * optional. The free functions need no display and work on pictures already taken.
 */
#include "tests/hosts/WindowTools.h"

#include "tests/support/InteractiveChild.h"

#include <juce_core/juce_core.h>

#include <set>

namespace
{
constexpr std::chrono::seconds kToolTimeout { 30 };
constexpr int kDrawingColours = 50;
} // namespace

std::optional<std::string> WindowTools::run(const std::vector<std::string>& argv) const
{
    InteractiveChild tool;
    if (! tool.start(argv, { "DISPLAY=" + display }))
        return std::nullopt;
    const auto exitCode = tool.waitForExit(kToolTimeout);
    if (exitCode != 0)
        return std::nullopt;
    return tool.transcript();
}

bool WindowTools::click(const std::string& windowId, int x, int y) const
{
    // The pointer arrives first, so that the window sees it enter and move before the press.
    return run({ "xdotool", "mousemove", "--sync", "--window", windowId, std::to_string(x), std::to_string(y) })
        && run({ "xdotool", "click", "1" });
}

bool WindowTools::pressKey(const std::string& key) const
{
    return run({ "xdotool", "key", key }).has_value();
}

bool WindowTools::nudgePointer() const
{
    // The double dash ends the options; without it, -1 would be read as one.
    return run({ "xdotool", "mousemove_relative", "--", "1", "0" })
        && run({ "xdotool", "mousemove_relative", "--", "-1", "0" });
}

bool WindowTools::resize(const std::string& windowId, int width, int height) const
{
    return run({ "xdotool", "windowsize", windowId, std::to_string(width), std::to_string(height) }).has_value();
}

juce::Image WindowTools::screenshot(juce::Rectangle<int> area) const
{
    const auto file = juce::File::createTempFile(".png");
    // X geometry, size before offset: a 300 by 200 area at (10, 20) becomes 300x200+10+20.
    const auto crop = std::to_string(area.getWidth()) + "x" + std::to_string(area.getHeight()) + "+"
                    + std::to_string(area.getX()) + "+" + std::to_string(area.getY());
    juce::Image picture;
    if (run({ "import", "-window", "root", "-crop", crop, "+repage", "png:" + file.getFullPathName().toStdString() }))
        picture = juce::ImageFileFormat::loadFrom(file);
    file.deleteFile();
    return picture;
}

std::optional<int> WindowTools::countWindows() const
{
    const auto tree = run({ "xwininfo", "-root", "-tree" });
    if (! tree)
        return std::nullopt;
    // Every window of the tree stands on a line of its own that starts with its id.
    int count = 0;
    // Child windows are indented, hence the trim. A line that names an id further along, as the
    // root's own does, is not counted.
    for (const auto& line : juce::StringArray::fromLines(juce::String(*tree)))
        count += line.trimStart().startsWith("0x") ? 1 : 0;
    return count;
}

int countDifferingPixels(const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int tolerance)
{
    // Only pixels that both pictures have are compared. If 60 of an area's 100 pixels lie in both,
    // the other 40 are added at the end.
    const auto within = area.getIntersection(a.getBounds()).getIntersection(b.getBounds());
    int differing = 0;
    for (int y = within.getY(); y < within.getBottom(); ++y)
    {
        for (int x = within.getX(); x < within.getRight(); ++x)
        {
            const auto p = a.getPixelAt(x, y);
            const auto q = b.getPixelAt(x, y);
            // The widest channel gap decides, without alpha: red 250 against 244 gives 6, which
            // still passes at a tolerance of 6.
            const int channelDifference = std::max({ std::abs(p.getRed() - q.getRed()),
                                                     std::abs(p.getGreen() - q.getGreen()),
                                                     std::abs(p.getBlue() - q.getBlue()) });
            differing += channelDifference > tolerance ? 1 : 0;
        }
    }
    // Whatever lies outside one of the pictures counts as differing.
    return differing + area.getWidth() * area.getHeight() - within.getWidth() * within.getHeight();
}

bool showsADrawing(const juce::Image& picture)
{
    std::set<juce::uint32> colours;
    // Samples every third pixel of every third row and stops after the row that brings the 51st
    // colour. An invalid picture has no rows, so the answer is false.
    for (int y = 0; y < picture.getHeight() && static_cast<int>(colours.size()) <= kDrawingColours; y += 3)
    {
        for (int x = 0; x < picture.getWidth(); x += 3)
            colours.insert(picture.getPixelAt(x, y).getARGB());
    }
    return static_cast<int>(colours.size()) > kDrawingColours;
}
