#pragma once

#include <algorithm>
#include <array>
#include <cmath>

// The four outputs of one filter step; callers take the one they need and the rest folds away.
// T is float, or a vector of channels stepped together.
template <typename T>
struct SvfOutputsOf
{
    T low;
    T band;
    T high;
    T bell;
};

using SvfOutputs = SvfOutputsOf<float>;

// Trapezoidal (zero-delay-feedback) state-variable filter, one channel. It stays stable when its
// coefficients change every few samples and keeps its tuning up to 0.49 fs, so every filter of the
// chain, bells included, is built from it.
class Svf
{
public:
    // What one sample step uses of a design; a stage that glides between two designs moves these
    // sample by sample.
    struct Coefficients
    {
        float k;
        float a1;
        float a2;
        float a3;
        float m1;
    };

    // Damping of the two sections of a 4th-order Butterworth filter: 2 cos(pi/8) and 2 cos(3pi/8).
    static constexpr float butterworthFirstK = 1.8477458f;
    static constexpr float butterworthSecondK = 0.76534516f;

    // Cutoff in Hz for a filter driven by the place profile: at least 10 Hz, at most 0.49 fs.
    static float profileHz(float hz, double fs) noexcept
    {
        if (hz < 10.0f)
            return 10.0f;
        return std::min(hz, 0.49f * static_cast<float>(fs));
    }

    // Cutoff in Hz for a filter set once at preparation: at most 0.49 fs.
    static float fixedHz(float hz, double fs) noexcept
    {
        return std::min(hz, 0.49f * static_cast<float>(fs));
    }

    // Sets the cutoff (Hz, already clamped by the caller) and the damping k = 1/Q; states untouched.
    void design(float hz, float damping, double fs) noexcept
    {
        g = std::tan(3.14159274f * hz / static_cast<float>(fs));
        k = damping;
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    // Sets a bell of gainDb at hz (already clamped) with quality q; unity gain away from hz.
    void designBell(float hz, float gainDb, float q, double fs) noexcept
    {
        const float a = std::pow(10.0f, gainDb / 40.0f);
        const float damping = 1.0f / (q * a);
        design(hz, damping, fs);
        m1 = damping * (a * a - 1.0f);
    }

    // The step coefficients of the current design.
    Coefficients coefficients() const noexcept { return { k, a1, a2, a3, m1 }; }

    // Uses the given step coefficients, as between two designs; states untouched.
    void setCoefficients(const Coefficients& c) noexcept
    {
        k = c.k;
        a1 = c.a1;
        a2 = c.a2;
        a3 = c.a3;
        m1 = c.m1;
    }

    // Filters one sample and returns the low, band, high and bell outputs of the step.
    SvfOutputs tick(float x) noexcept { return step(x, ic1eq, ic2eq, k, a1, a2, a3, m1); }

    // One step on the integrator states s1 and s2 with the given coefficients. T is float, or a
    // vector whose lanes are channels stepped together, each lane then taking exactly these steps.
    template <typename T>
    static SvfOutputsOf<T> step(T x, T& s1, T& s2, T k, T a1, T a2, T a3, T m1) noexcept
    {
        const T t = x - s2;
        const T band = a1 * s1 + a2 * t;
        const T low = s2 + a2 * s1 + a3 * t;
        s1 = 2.0f * band - s1;
        s2 = 2.0f * low - s2;
        return { low, band, x - k * band - low, x + m1 * band };
    }

    // The two integrator states, read and restored by code that steps both channels' copies of
    // a section as one vector.
    std::array<float, 2> states() const noexcept { return { ic1eq, ic2eq }; }
    void setStates(const std::array<float, 2>& s) noexcept
    {
        ic1eq = s[0];
        ic2eq = s[1];
    }

    // Zeroes both integrator states, keeping the design.
    void reset() noexcept
    {
        ic1eq = 0.0f;
        ic2eq = 0.0f;
    }

private:
    float g = 0.0f;
    float k = 0.0f;
    float a1 = 0.0f;
    float a2 = 0.0f;
    float a3 = 0.0f;
    float m1 = 0.0f;
    float ic1eq = 0.0f;
    float ic2eq = 0.0f;
};
