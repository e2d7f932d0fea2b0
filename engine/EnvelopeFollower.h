#pragma once

// Envelope that moves towards its input with one coefficient while the input is above it and
// another while it is below, so it can rise fast and fall slowly (or the reverse).
class EnvelopeFollower
{
public:
    // Sets the per-sample step fractions for rising (up) and falling (down), each in 0..1.
    void setCoefficients(float up, float down) noexcept
    {
        upCoefficient = up;
        downCoefficient = down;
    }

    // Follows one input sample and returns the envelope.
    float tick(float x) noexcept
    {
        envelope = envelope + (x - envelope) * (x > envelope ? upCoefficient : downCoefficient);
        return envelope;
    }

    // Current envelope, in the input's units.
    float value() const noexcept { return envelope; }

    // Sets the envelope to 0, keeping the coefficients.
    void reset() noexcept { envelope = 0.0f; }

private:
    float upCoefficient = 0.0f;
    float downCoefficient = 0.0f;
    float envelope = 0.0f;
};
