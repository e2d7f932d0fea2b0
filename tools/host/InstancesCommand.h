#pragma once

#include "tools/host/HostCommandLine.h"

// Loads the requested number of instances at 48 kHz stereo, all alive at once, runs the requested
// seconds of noise through each and prints a summary; for measuring memory per instance.
HostExitCode runInstances(const HostOptions& options);
