#pragma once

// Bounds on what the editor command and its console accept, so that a typing slip cannot ask for
// a window larger than any screen or hours of reopening.
inline constexpr int kMaxWindowSide = 16384;
inline constexpr int kMaxReopenings = 100000;
inline constexpr double kMaxEditorSeconds = 3600.0;
