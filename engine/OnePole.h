#pragma once

#include <algorithm>
#include <cmath>

// One-pole low-pass s += (x - s) c; its complement x - s is the matching high-pass.
class OnePole
{
public:
    // Coefficient for a cutoff in Hz, capped at 0.45 fs.
    static float frequencyCoefficient(float hz, double fs) noexcept
    {
        const float rate = static_cast<float>(fs);
        return 1.0f - std::exp(-6.2831855f * std::min(hz, 0.45f * rate) / rate);
    }

    // Coefficient for a time constant in seconds (63 % of a step after seconds).
    static float timeCoefficient(float seconds, double fs) noexcept
    {
        return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(fs)));
    }

    // Sets the cutoff in Hz (capped at 0.45 fs); the state is kept.
    void design(float hz, double fs) noexcept { c = frequencyCoefficient(hz, fs); }

    // Sets the time constant in seconds; the state is kept.
    void designTime(float seconds, double fs) noexcept { c = timeCoefficient(seconds, fs); }

    // The coefficient of the current design.
    float coefficient() const noexcept { return c; }

    // Uses the given coefficient, as between two designs; the state is kept.
    void setCoefficient(float coefficient) noexcept { c = coefficient; }

    // Low-pass output for one input sample.
    float tick(float x) noexcept
    {
        s = s + (x - s) * c;
        return s;
    }

    // High-pass output for one input sample: the input minus the low-pass after its step.
    float tickHighPass(float x) noexcept { return x - tick(x); }

    // The state, read and restored by code that steps both channels' copies as one vector.
    float state() const noexcept { return s; }
    void setState(float state) noexcept { s = state; }

    // Zeroes the state, keeping the coefficient.
    void reset() noexcept { s = 0.0f; }

private:
    float c = 0.0f;
    float s = 0.0f;
};
