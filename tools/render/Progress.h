#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Called as work goes on with the share of it done so far (0..1).
using ProgressCallback = std::function<void(float)>;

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

    // Erases the bar so that a line can be printed; the next update draws it again.
    void clear();

private:
    juce::String label;
    bool visible;
    int drawnCells = -1;
};
