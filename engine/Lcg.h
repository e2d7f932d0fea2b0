#pragma once

#include <cstdint>

// Linear congruential generator (mod 2^32). One instance, reseeded at every engine reset, feeds
// every random consumer in a fixed order, so renders repeat sample for sample.
class Lcg
{
public:
    static constexpr std::uint32_t defaultSeed = 19088743u;

    // Restarts the sequence from the given state.
    void seed(std::uint32_t state = defaultSeed) noexcept { current = state; }

    // Advances one step and returns the new 32-bit state.
    std::uint32_t next() noexcept
    {
        current = current * 1664525u + 1013904223u;
        return current;
    }

    // One step, mapped to [0, 1) from the state's top 24 bits (exact in a float).
    float uniform() noexcept
    {
        return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
    }

    // One step, mapped to [-1, 1).
    float bipolar() noexcept { return 2.0f * uniform() - 1.0f; }

private:
    std::uint32_t current = defaultSeed;
};
