#pragma once

// The editor's fixed design canvas, in units; the window shows it scaled uniformly.
inline constexpr int kDesignWidth = 900;
inline constexpr int kDesignHeight = 580;
