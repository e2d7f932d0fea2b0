#pragma once

#include "tools/render/RenderOptions.h"

// Measures every place's magnitude response with pink noise and writes one PNG plot per place and
// the contact sheet all.png into the options' folder, a line per file on stdout; returns the exit
// status (1 when the folder, the state or a file cannot be used).
ExitCode runPlot(const RenderOptions& options);
