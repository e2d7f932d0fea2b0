#pragma once

#include "stage/WireModel.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

inline constexpr int kPictureWidth = 900;
inline constexpr int kPictureHeight = 340;
inline constexpr int kSheetColumns = 10;

// One model as the stage shows it, on the editor's background, with caption in the lower left.
juce::Image drawModelPicture(const WireModel& model, const juce::String& caption);

// The models as thumbnails, kSheetColumns to a row, each labelled with labels[i].
juce::Image drawContactSheet(const std::vector<WireModel>& models, const juce::StringArray& labels);
