#pragma once

#include "engine/CacheColour.h"
#include "engine/Float4.h"
#include "engine/RunCopy.h"
#include "engine/SplitLag.h"

#include <algorithm>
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
        firstLine = cacheColour::nextStartOffset();
        slots.assign(static_cast<std::size_t>(firstLine + (lineLength + linePadding) * count), 0.0f);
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

    // A run of runLength samples of line into out, each interpolated as DelayLine::read does, at
    // lag behind the write position the sample would have after n further writes. The run must not
    // reach what it writes itself: lag.whole > runLength.
    void readRun(int line, SplitLag lag, float* out, int runLength) const noexcept
    {
        const int start = (writeIndex - lag.whole) & mask;
        readSpan(lineStart(line), start, 0, runLength, [&](int) { return lag.fraction; }, out);
    }

    // The same with one whole part of the lag for the run and a fraction of its own for every
    // sample, fraction[n].
    void readRun(int line, int whole, const float* fraction, float* out, int runLength) const noexcept
    {
        const int start = (writeIndex - whole) & mask;
        readSpan(lineStart(line), start, 0, runLength, [&](int n) { return fraction[n]; }, out);
    }

    // The same with a lag of its own for every sample, whole[n * wholeStride] and fraction[n], each
    // whole part greater than runLength. A slowly moving lag keeps its whole part for most of a
    // run, and each stretch that keeps it reads one contiguous span.
    void readRun(int line, const int* whole, int wholeStride, const float* fraction, float* out,
                 int runLength) const noexcept
    {
        for (int from = 0; from < runLength;)
        {
            int to = from + 1;
            while (to < runLength && whole[to * wholeStride] == whole[from * wholeStride])
                ++to;
            const int start = (writeIndex + from - whole[from * wholeStride]) & mask;
            readSpan(lineStart(line), start, from, to, [&](int n) { return fraction[n]; }, out);
            from = to;
        }
    }

    // Stores a run of runLength samples of every line, line i's from in + i * lineStride, and
    // advances the write position past it.
    void writeRun(const float* in, int lineStride, int runLength) noexcept
    {
        const int first = std::min(runLength, lineLength - writeIndex);
        for (int line = 0; line < count; ++line)
        {
            const float* run = in + line * lineStride;
            float* samples = lineStart(line);
            copyRun(run, first, samples + writeIndex);
            copyRun(run + first, runLength - first, samples);
        }
        writeIndex = (writeIndex + runLength) & mask;
    }

    // Slots of each line (a power of two; 0 before the first resize).
    int length() const noexcept { return slots.empty() ? 0 : lineLength; }

private:
    // Lines of a power-of-two length laid end to end would start in the same cache set and at the
    // same address within a page, and the eight writes of a sample would evict each other and
    // stall the loads that follow them; a cache line between neighbours spreads them out.
    static constexpr int linePadding = 16;

    // Samples from to to (exclusive) of a run into out, sample from at slot start of a line and
    // each interpolated as DelayLine::read does with its fraction: contiguously where the span
    // does not wrap.
    template <typename FractionAt>
    void readSpan(const float* samples, int start, int from, int to, FractionAt fractionAt, float* out) const noexcept
    {
        if (start >= 1 && start + (to - from) <= lineLength)
        {
            const float* p = samples + start - from;
            for (int n = from; n < to; ++n)
                out[n] = p[n] + fractionAt(n) * (p[n - 1] - p[n]);
            return;
        }
        for (int n = from; n < to; ++n)
        {
            const float p = samples[(start + n - from) & mask];
            const float q = samples[(start + n - from - 1) & mask];
            out[n] = p + fractionAt(n) * (q - p);
        }
    }

    float* lineStart(int line) noexcept { return &slots[static_cast<std::size_t>(firstLine + line * (lineLength + linePadding))]; }
    const float* lineStart(int line) const noexcept
    {
        return &slots[static_cast<std::size_t>(firstLine + line * (lineLength + linePadding))];
    }

    std::vector<float> slots;
    int firstLine = 0; // the cache colour's offset of line 0
    int lineLength = 0;
    int mask = 0;
    int writeIndex = 0;
};
