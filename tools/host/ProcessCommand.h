#pragma once

#include "tools/host/HostCommandLine.h"

// Loads the bundle, applies the state and parameters, processes the input file with its tail
// into a 32-bit float WAV file and prints the processing CPU time on stderr.
HostExitCode runProcess(const HostOptions& options);
