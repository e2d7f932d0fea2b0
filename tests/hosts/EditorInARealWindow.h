#pragma once

#include "tests/hosts/HostedEditor.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// Where the editor's controls are, at its design size of 900 × 580, in its units (the window's
// pixels at that size).
namespace EditorLayout
{
inline constexpr juce::Point<int> kDesignSize { 900, 580 };
inline constexpr juce::Point<int> kSmallestSize { 675, 435 };
inline constexpr juce::Point<int> kLargestSize { 1800, 1160 };

inline constexpr juce::Point<int> kPlacesButton { 44 + 64, 536 + 15 };
inline constexpr juce::Point<int> kAdvancedButton { 728 + 64, 536 + 15 };
// A spot of the header with no control under it.
inline constexpr juce::Point<int> kEmptyHeader { 620, 30 };

inline const juce::Rectangle<int> kAdvancedPanel { 120, 64, 660, 382 };
// The two footer buttons. Each is filled while its panel is open, and nothing else moves there:
// unlike the panel's area, which the stage animates, they show whether a click took effect.
inline const juce::Rectangle<int> kPlacesButtonArea { 44, 536, 128, 30 };
inline const juce::Rectangle<int> kAdvancedButtonArea { 728, 536, 128, 30 };
inline const juce::Rectangle<int> kAmountSlider { 170, 462, 560, 66 };
// The category line and the place's name under the stage, and the dots of the category's places.
inline const juce::Rectangle<int> kPlaceInfo { 0, 396, 900, 48 };
inline const juce::Rectangle<int> kPlaceDots { 290, 446, 320, 14 };

// The centre of place cell k (0-9) of the browser's grid: columns of six, filled top to bottom.
inline juce::Point<int> placeCellCentre(int cell)
{
    constexpr juce::Point<int> browserOrigin { 90, 64 };
    return browserOrigin + juce::Point<int>(260 + 190 * (cell / 6) + 182 / 2, 58 + 46 * (cell % 6) + 40 / 2);
}
} // namespace EditorLayout

// Time for the editor to take an event in and show it in the next frames.
inline constexpr std::chrono::milliseconds kEditorSettleTime { 400 };

// Each format's editor shown by orbela-host on a private X server of the test's own; the test is
// skipped where X cannot start.
class EditorInARealWindow : public ::testing::TestWithParam<FormatUnderTest>
{
protected:
    void SetUp() override;

    // Sends quit and expects the host to end cleanly.
    void expectCleanQuit();

    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<HostedEditor> editor;
};
