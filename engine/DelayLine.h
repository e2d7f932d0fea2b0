#pragma once

#include <vector>

// Ring buffer of samples whose length is a power of two, so every index wraps with one AND and
// no read branches on the wrap.
class DelayLine
{
public:
    // Allocates the smallest power of two of at least minimumLength slots, all zero, and rewinds.
    void resize(int minimumLength)
    {
        int length = 1;
        while (length < minimumLength)
            length <<= 1;
        buffer.assign(static_cast<std::size_t>(length), 0.0f);
        mask = length - 1;
        writeIndex = 0;
    }

    // Zeroes every slot and rewinds the write position, keeping the length.
    void clear() noexcept
    {
        for (float& slot : buffer)
            slot = 0.0f;
        writeIndex = 0;
    }

    // Stores one sample and advances the write position by one slot.
    void write(float x) noexcept
    {
        buffer[static_cast<std::size_t>(writeIndex)] = x;
        writeIndex = (writeIndex + 1) & mask;
    }

    // Sample at a fractional lag of delay (>= 1) slots behind the write position, linearly
    // interpolated. Read before the write it delays by delay samples, after it by delay - 1.
    float read(float delay) const noexcept
    {
        const int whole = static_cast<int>(delay);
        const float fraction = delay - static_cast<float>(whole);
        const float p = buffer[static_cast<std::size_t>((writeIndex - whole) & mask)];
        const float q = buffer[static_cast<std::size_t>((writeIndex - whole - 1) & mask)];
        return p + fraction * (q - p);
    }

    // Sample exactly delay slots behind the write position.
    float readInt(int delay) const noexcept
    {
        return buffer[static_cast<std::size_t>((writeIndex - delay) & mask)];
    }

    // Number of slots (a power of two; 0 before the first resize).
    int length() const noexcept { return static_cast<int>(buffer.size()); }

private:
    std::vector<float> buffer;
    int mask = 0;
    int writeIndex = 0;
};
