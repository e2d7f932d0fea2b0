#pragma once

#include "tools/host/HostCommandLine.h"

// Loads the bundle, runs it at 48 kHz stereo on an audio thread of its own and shows its editor in
// a window until the session quits (see EditorSession and EditorConsole for what it prints and
// reads).
HostExitCode runEditor(const HostOptions& options);
