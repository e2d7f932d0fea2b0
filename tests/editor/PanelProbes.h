#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Probes for the editor's panels tested without a window: a check that a text was drawn where and
// how it should be, and snapshots saved for a person to look at.
namespace panel_probes
{
// Whether the pixels of `area` in a snapshot are the text drawn left-aligned and vertically
// centred there in that font and colour, over the plain background found at the area's corner.
inline bool showsText(const juce::Image& snapshot, juce::Rectangle<int> area, const juce::String& text,
                      const juce::Font& font, juce::Colour colour)
{
    juce::Image expected(juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    {
        juce::Graphics g(expected);
        g.fillAll(snapshot.getPixelAt(area.getX(), area.getY()));
        g.setFont(font);
        g.setColour(colour);
        g.drawText(text, expected.getBounds().toFloat(), juce::Justification::centredLeft, true);
    }
    const auto near = [](juce::Colour a, juce::Colour b) {
        const auto close = [](juce::uint8 u, juce::uint8 v) { return std::abs(int { u } - int { v }) <= 3; };
        return close(a.getRed(), b.getRed()) && close(a.getGreen(), b.getGreen()) && close(a.getBlue(), b.getBlue())
               && close(a.getAlpha(), b.getAlpha());
    };
    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
            if (! near(snapshot.getPixelAt(area.getX() + x, area.getY() + y), expected.getPixelAt(x, y)))
                return false;
    return true;
}

// The build folder that holds this test program (build/tests/orbela-tests).
inline juce::File screenshotFolder()
{
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile)
        .getParentDirectory()
        .getParentDirectory()
        .getChildFile("screenshots");
}

// The component drawn at `scale` over the editor's darkest background colour, as it shows over the
// dimmed stage; saved as <name>.png under build/screenshots. Returns the picture.
inline juce::Image saveSnapshot(juce::Component& component, const juce::String& name, float scale, juce::Colour backdrop)
{
    const auto panel = component.createComponentSnapshot(component.getLocalBounds(), true, scale);
    juce::Image picture(juce::Image::RGB, panel.getWidth(), panel.getHeight(), true);
    {
        juce::Graphics g(picture);
        g.fillAll(backdrop);
        g.drawImageAt(panel, 0, 0);
    }
    const auto folder = screenshotFolder();
    folder.createDirectory();
    const auto file = folder.getChildFile(name + ".png");
    file.deleteFile();
    juce::FileOutputStream stream(file);
    if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream(picture, stream))
        return {};
    return picture;
}
} // namespace panel_probes
