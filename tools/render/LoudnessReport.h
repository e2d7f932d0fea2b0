#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <ostream>
#include <vector>

// How much one place changes the loudness of the two reference signals, in dB.
struct LoudnessChange
{
    int place = 0;
    float clipDb = 0.0f;  // the demo clip or the user's input
    float pinkDb = 0.0f;
};

// The places whose loudness the trims were matched against.
inline constexpr std::array<int, 8> kTrimReferencePlaces { 0, 10, 30, 49, 60, 66, 70, 80 };

// Writes the human-readable report: the heading lines, one row per place, the band the reference
// places span on each signal, that band widened by 1 dB, and the places outside it.
void printLoudnessTable(std::ostream& out, const std::vector<LoudnessChange>& changes, const juce::String& clipLabel,
                        const juce::StringArray& headingLines);

// Writes a header and one comma-separated row per place: index, English name, change on the clip
// and on pink noise (dB, two decimals); the clip's column is named clipLabel + "_db".
void printLoudnessCsv(std::ostream& out, const std::vector<LoudnessChange>& changes, const juce::String& clipLabel);
