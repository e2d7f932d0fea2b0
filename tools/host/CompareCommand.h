#pragma once

#include "tools/host/HostCommandLine.h"

// Loads the bundle beside JUCE's own reverb and processes the same input through each in every
// round, taking turns to go first; prints each round's thread CPU times and their ratio (plug-in
// over reverb) on stdout, then the medians and real-time factors.
HostExitCode runCompare(const HostOptions& options);
