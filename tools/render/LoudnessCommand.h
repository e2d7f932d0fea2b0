#pragma once

#include "tools/render/RenderOptions.h"

// Measures how every place changes the loudness of the clip (the demo or the input) and of pink
// noise and prints the table (or CSV rows) on stdout; exits 0 whatever it measures, 1 when the
// input or the state cannot be read.
ExitCode runLoudness(const RenderOptions& options);
