#pragma once

#include "engine/CacheColour.h"
#include "engine/RunCopy.h"

#include <algorithm>
#include <span>
#include <vector>

// Ring buffer of samples whose length is a power of two, so every index wraps with one AND and
// no read branches on the wrap.
class DelayLine
{
public:
    DelayLine() = default;
    DelayLine(const DelayLine&) = delete; // the copy's view would still look into this line's storage
    DelayLine& operator=(const DelayLine&) = delete;
    DelayLine(DelayLine&&) noexcept = default;
    DelayLine& operator=(DelayLine&&) noexcept = default;

    // Allocates the smallest power of two of at least minimumLength slots, all zero, and rewinds.
    void resize(int minimumLength)
    {
        int length = 1;
        while (length < minimumLength)
            length <<= 1;
        const auto colourOffset = static_cast<std::size_t>(cacheColour::nextStartOffset());
        storage.assign(colourOffset + static_cast<std::size_t>(length), 0.0f);
        buffer = std::span<float>(storage).subspan(colourOffset);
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

    // The samples exactly delay slots behind each of the next count write positions, as readInt
    // would give them sample by sample before each write. The run must not reach what it writes
    // itself: delay > count.
    void readRun(int delay, float* out, int count) const noexcept
    {
        const int start = (writeIndex - delay) & mask;
        const int first = std::min(count, mask + 1 - start);
        copyRun(&buffer[static_cast<std::size_t>(start)], first, out);
        copyRun(buffer.data(), count - first, out + first);
    }

    // The samples at a lag of whole + fraction slots behind each of the next count write
    // positions, interpolated as read does: what read would give sample by sample before each
    // write. The run must neither reach what it writes itself nor what its writes overwrite:
    // count <= whole and whole + count < length().
    void readRun(int whole, float fraction, float* out, int count) const noexcept
    {
        interpolateRun((writeIndex - whole) & mask, fraction, out, count);
    }

    // Once a run of count samples is written, the sample at a lag of whole + fraction slots behind
    // the write position as it stood after each of those writes, interpolated as read does: what
    // read would have given right after each write. The run's later writes must not reach what an
    // earlier sample reads: whole + count < length().
    void readWrittenRun(int whole, float fraction, float* out, int count) const noexcept
    {
        interpolateRun((writeIndex - count + 1 - whole) & mask, fraction, out, count);
    }

    // Stores count samples in turn, as count writes would.
    void writeRun(const float* in, int count) noexcept
    {
        const int first = std::min(count, mask + 1 - writeIndex);
        copyRun(in, first, &buffer[static_cast<std::size_t>(writeIndex)]);
        copyRun(in + first, count - first, buffer.data());
        writeIndex = (writeIndex + count) & mask;
    }

    // Number of slots (a power of two; 0 before the first resize).
    int length() const noexcept { return static_cast<int>(buffer.size()); }

private:
    // count samples from slot start on, each interpolated towards the slot before it as read
    // does: contiguously where the run does not wrap.
    void interpolateRun(int start, float fraction, float* out, int count) const noexcept
    {
        if (start >= 1 && start + count <= mask + 1)
        {
            const float* p = &buffer[static_cast<std::size_t>(start)];
            for (int n = 0; n < count; ++n)
                out[n] = p[n] + fraction * (p[n - 1] - p[n]);
            return;
        }
        for (int n = 0; n < count; ++n)
        {
            const float p = buffer[static_cast<std::size_t>((start + n) & mask)];
            const float q = buffer[static_cast<std::size_t>((start + n - 1) & mask)];
            out[n] = p + fraction * (q - p);
        }
    }

    std::vector<float> storage;
    std::span<float> buffer; // the ring: storage past its cache colour's offset
    int mask = 0;
    int writeIndex = 0;
};
