#pragma once

// Phase accumulator in radians. The phase wraps by one subtraction of a full-turn constant, not
// by a modulo, and the constant differs between users: the chain's oscillators use 6.2832 (a hair
// more than 2 pi) and the reverb modulation uses 2 pi itself.
struct Oscillator
{
    static constexpr float standardWrap = 6.28319979f;
    static constexpr float reverbWrap = 6.28318548f;

    float phase = 0.0f;
    float increment = 0.0f;
    float wrap = standardWrap;

    // Advances by one sample's increment and returns the wrapped phase in radians.
    float advance() noexcept
    {
        phase += increment;
        if (phase > wrap)
            phase -= wrap;
        return phase;
    }
};
