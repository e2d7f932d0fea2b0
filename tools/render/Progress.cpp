/*
 * Draws the bar over itself on one stderr line, remembering the last drawn width so that repeated
 * updates of equal width print nothing.
 */
#include "tools/render/Progress.h"

#include <unistd.h>

#include <iostream>

namespace
{
constexpr int kBarCells = 30;
}

ProgressBar::ProgressBar(juce::String labelText)
    : label(std::move(labelText)), visible(isatty(STDERR_FILENO) != 0)
{
}

ProgressBar::~ProgressBar()
{
    clear();
}

void ProgressBar::update(float fraction)
{
    const int cells = juce::jlimit(0, kBarCells, static_cast<int>(fraction * kBarCells));
    if (! visible || cells == drawnCells)
        return;
    drawnCells = cells;
    const auto bar = juce::String::repeatedString("#", cells) + juce::String::repeatedString(".", kBarCells - cells);
    std::cerr << "\r[" << bar << "] " << juce::roundToInt(fraction * 100.0f) << "% " << label << std::flush;
}

void ProgressBar::clear()
{
    if (visible && drawnCells >= 0)
        std::cerr << "\r\033[K" << std::flush;
    // No bar has -1 cells, so the next update draws even at 0 %, where cells is 0.
    drawnCells = -1;
}
