#pragma once

#include "engine/Float4.h"
#include "engine/SplitLag.h"

#include <cstddef>
#include <vector>

// Eight delay lines of one length written in step, sharing one write position. Each line keeps
// its own contiguous stretch of memory: a line is read a slot further on every sample, so its
// reads stay within a cache line for sixteen samples.
class FeedbackLines
{
public:
    static constexpr int count = 8;

    // Allocates the smallest power of two of at least minimumLength slots per line, all zero,
    // and rewinds.
    void resize(int minimumLength)
    {
        lineLength = 1;
        while (lineLength < minimumLength)
            lineLength <<= 1;
        slots.assign(static_cast<std::size_t>(lineLength) * count, 0.0f);
        mask = lineLength - 1;
        writeIndex = 0;
    }

    // Zeroes every line and rewinds the write position.
    void clear() noexcept
    {
        for (float& slot : slots)
            slot = 0.0f;
        writeIndex = 0;
    }

    // Sample of line at the lag behind the write position, interpolated as DelayLine::read does.
    float read(int line, SplitLag lag) const noexcept
    {
        const float* samples = &slots[static_cast<std::size_t>(line * lineLength)];
        const float p = samples[(writeIndex - lag.whole) & mask];
        const float q = samples[(writeIndex - lag.whole - 1) & mask];
        return p + lag.fraction * (q - p);
    }

    // Stores one sample of every line (lines 0-3, then 4-7) and advances the write position.
    void write(Float4 first, Float4 second) noexcept
    {
        float* samples = &slots[static_cast<std::size_t>(writeIndex)];
        for (int i = 0; i < 4; ++i)
        {
            samples[i * lineLength] = first[i];
            samples[(i + 4) * lineLength] = second[i];
        }
        writeIndex = (writeIndex + 1) & mask;
    }

    // Slots of each line (a power of two; 0 before the first resize).
    int length() const noexcept { return slots.empty() ? 0 : lineLength; }

private:
    std::vector<float> slots;
    int lineLength = 0;
    int mask = 0;
    int writeIndex = 0;
};
