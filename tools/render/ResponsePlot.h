#pragma once

#include "tools/render/ResponseEstimate.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

inline constexpr int kPlotWidth = 1000;
inline constexpr int kPlotHeight = 600;
inline constexpr int kSheetColumns = 10;
inline constexpr int kThumbnailWidth = 280;
inline constexpr int kThumbnailHeight = 180;
inline constexpr int kSheetHeadingHeight = 56;

// Range of every plot: 20 Hz to 20 kHz across, +24 dB to -60 dB down.
inline constexpr float kPlotLowHz = 20.0f;
inline constexpr float kPlotHighHz = 20000.0f;

// One plot of kPlotWidth x kPlotHeight pixels: the title and a line on the measurement above,
// the response and the output level on a log-frequency, dB grid with labels and a legend.
juce::Image drawResponsePlot(const ResponseCurve& curve, const juce::String& title, const juce::String& subtitle);

// All the curves as thumbnails of kThumbnailWidth x kThumbnailHeight, kSheetColumns to a row under
// a heading band kSheetHeadingHeight high; titles[i] names curves[i].
juce::Image drawContactSheet(const std::vector<ResponseCurve>& curves, const juce::StringArray& titles,
                             const juce::String& heading);
