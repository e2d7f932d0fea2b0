#pragma once

#include <algorithm>
#include <limits>

// Samples from one coefficient update to the next: the profile glides one step every this many.
inline constexpr int samplesPerUpdate = 16;

// Fastest a delay-line read moves while its delay glides, in samples per sample: what it reads is
// shifted in pitch by at most this share, where a read sweeping a long line at the glide's own pace
// would play it back several times too fast.
inline constexpr float maxReadSpeed = 0.1f;

// A setting taken at each coefficient update (a gain, a coefficient, a delay) that moves to it in
// equal steps over the samples up to the next update, instead of in one jump: a gain or a
// delay-line read that jumps at every glide step cuts the waveform each time. A delay can also be
// kept from moving faster than a given number of samples per sample, so that a read sweeping
// through a long line does not shift the pitch of what it reads by more than that share.
class UpdateRamp
{
public:
    UpdateRamp() = default;

    // A ramp that moves at most maxStepPerSample per sample.
    explicit UpdateRamp(float maxStepPerSample) : maxStep(maxStepPerSample) {}

    // The stage has been cleared: the next setting is taken at once.
    void reset() noexcept { jumpPending = true; }

    // Takes the setting of the latest coefficient update.
    void set(float value) noexcept
    {
        target = value;
        if (jumpPending)
        {
            current = value;
            step = 0.0f;
            jumpPending = false;
            return;
        }
        step = std::clamp((target - current) / static_cast<float>(samplesPerUpdate), -maxStep, maxStep);
    }

    // True until the value has reached the latest setting.
    bool moving() const noexcept { return step < 0.0f || step > 0.0f; }

    // The value for the next sample. It stops exactly on the setting, so that a settled stage
    // computes what it computes with no ramp at all.
    float next() noexcept
    {
        const float before = current;
        current += step;
        const bool stalled = ! (current < before || current > before);
        if (stalled || (step > 0.0f ? current >= target : current <= target))
        {
            current = target;
            step = 0.0f;
        }
        return current;
    }

    // The value for each of count samples.
    void fill(float* values, int count) noexcept
    {
        for (int n = 0; n < count; ++n)
            values[n] = next();
    }

private:
    float current = 0.0f;
    float target = 0.0f;
    float step = 0.0f;
    float maxStep = std::numeric_limits<float>::max();
    bool jumpPending = true;
};
