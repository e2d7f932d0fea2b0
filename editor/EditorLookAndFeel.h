#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// The look-and-feel that supplies the editor's typeface. JUCE resolves every font through the
// process-wide default look-and-feel, so this one makes itself the default while it lives (share
// it with juce::SharedResourcePointer). Where the system lacks "Avenir Next" it answers requests
// for it with the embedded Manrope in the matching weight; every other font is left to JUCE.
class EditorLookAndFeel : public juce::LookAndFeel_V4
{
public:
    EditorLookAndFeel();
    ~EditorLookAndFeel() override;

    juce::Typeface::Ptr getTypefaceForFont(const juce::Font& font) override;

private:
    const bool avenirInstalled;
    // ExtraLight, Regular, Medium and SemiBold stand in for the four styles of kUiFontStyles.
    std::array<juce::Typeface::Ptr, 4> manrope;
};
