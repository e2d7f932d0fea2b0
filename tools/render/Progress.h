#pragma once

#include <juce_core/juce_core.h>

// A one-line progress bar on stderr, drawn only when stderr is a terminal.
class ProgressBar
{
public:
    // A bar named by label; it stays hidden when stderr is not a terminal.
    explicit ProgressBar(juce::String label);
    // Clears the drawn bar from the line.
    ~ProgressBar();

    // Redraws the bar for the share done (0..1) when its width in characters has changed.
    void update(float fraction);

private:
    juce::String label;
    bool visible;
    int drawnCells = -1;
};
