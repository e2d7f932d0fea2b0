#pragma once

#include "tools/render/RenderOptions.h"

// Renders what the options ask for (one file, the demo clip, or every place), printing a summary
// line per file on stdout and problems on stderr; returns the exit status.
ExitCode runRender(const RenderOptions& options);
