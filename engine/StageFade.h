#pragma once

#include <algorithm>

// Turns a stage on and off over a short ramp instead of in one sample, so that a field gliding
// across the stage's skip threshold never clicks: a stage that turns off would drop its output at
// once, and one that turns on would start from whatever its filters and lines held when it last
// ran. The stage runs while the ramp is under way and costs nothing once it has faded out; wanted
// again from there, it starts from cleared state under the ramp.
class StageFade
{
public:
    // Long enough to spread a step over many cycles of the top octaves, short enough that a stage
    // is fully in before a level gliding up with it has grown far.
    static constexpr float rampSeconds = 0.005f;

    // Sets the ramp's length for fs (Hz).
    void prepare(double fs) noexcept { step = 1.0f / (rampSeconds * static_cast<float>(fs)); }

    // The stage's state has just been cleared, or the engine starts on new settings: the next
    // threshold state is taken at once, as a fresh start on a profile does not glide either.
    void reset() noexcept { settlePending = true; }

    // Takes the threshold state of the latest coefficient update. Returns true when the stage turns
    // on from fully off, and so must clear its state before it runs again.
    bool want(bool on) noexcept
    {
        if (settlePending)
        {
            settlePending = false;
            wanted = on;
            position = on ? 1.0f : 0.0f;
            state = on ? State::full : State::off;
            return false;
        }
        const bool restart = on && state == State::off;
        wanted = on;
        if (state != (on ? State::full : State::off))
            state = State::ramping;
        return restart;
    }

    // Fully on, not ramping: the stage runs as it always does.
    bool full() const noexcept { return state == State::full; }

    // On, or still fading out.
    bool running() const noexcept { return state != State::off; }

    // Neither ramping in nor out.
    bool steady() const noexcept { return state != State::ramping; }

    // Share of the stage in the next sample (0..1), eased at both ends of the ramp.
    float next() noexcept
    {
        if (wanted)
        {
            position = std::min(position + step, 1.0f);
            if (position >= 1.0f)
                state = State::full;
        }
        else
        {
            position = std::max(position - step, 0.0f);
            if (position <= 0.0f)
                state = State::off;
        }
        return position * position * (3.0f - 2.0f * position);
    }

private:
    enum class State : unsigned char
    {
        off,
        ramping,
        full,
    };

    float step = 1.0f / 240.0f;
    float position = 0.0f;
    bool wanted = false;
    bool settlePending = true;
    State state = State::off;
};
