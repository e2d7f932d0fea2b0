#pragma once

#include "tools/host/HostCommandLine.h"

// Loads the bundle (one instance per place asked for) beside the references (JUCE's own reverb,
// installed LV2 plug-ins) and processes the same input through each in every round, taking turns
// to go first; prints each round's thread CPU times on stdout, then the medians with their
// real-time factors and each instance's median ratio to each reference.
HostExitCode runCompare(const HostOptions& options);
