#pragma once

#include <atomic>

// Large power-of-two buffers all start at the same offset within a page, so a chain's delay lines
// would share cache sets and evict each other at every sample. Each buffer takes the next of 64
// colours instead: a start that many cache lines into its block, neighbours in allocation order
// landing far apart.
namespace cacheColour
{
inline constexpr int floatsPerCacheLine = 16;
inline constexpr int colourCount = 64;

// Floats to leave unused at the start of the next buffer allocated.
inline int nextStartOffset() noexcept
{
    static std::atomic<unsigned> next { 0 };
    const unsigned colour = (next.fetch_add(1, std::memory_order_relaxed) * 37u) % colourCount;
    return static_cast<int>(colour) * floatsPerCacheLine;
}
} // namespace cacheColour
