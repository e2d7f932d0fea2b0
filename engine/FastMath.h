#pragma once

#include "engine/Float4.h"

#include <bit>
#include <cstdint>

// Elementary functions for the sample loop, each within about two float roundings of the
// library's (which is itself within one): polynomials fitted on a reduced range, a few
// multiplies each instead of a library call. They take the finite, moderate arguments the
// chain produces.

namespace fastSineDetail
{
// 2 pi and pi as an exactly representable head plus a small tail, so the reductions lose nothing
// to the rounding of the constants.
inline constexpr float twoPiHead = 6.28125f;
inline constexpr float twoPiTail = 1.9353071795864769e-3f;
inline constexpr float piHead = 3.140625f;
inline constexpr float piTail = 9.6765358979432e-4f;
inline constexpr float halfPi = 1.57079633f;
inline constexpr float inverseTwoPi = 0.159154943f;

// The odd polynomial fitted to sine on [-pi/2, pi/2]; T is float or Float4.
template <typename T>
T foldedSine(T x) noexcept
{
    const T x2 = x * x;
    T p = -2.3841988e-8f * x2 + 2.7522303e-6f;
    p = p * x2 - 1.9840797e-4f;
    p = p * x2 + 8.3333300e-3f;
    p = p * x2 - 1.6666667e-1f;
    return x + x * x2 * p;
}
} // namespace fastSineDetail

// Sine of any phase the oscillators produce (a few turns either way): a two-part reduction by
// 2 pi, a fold into [-pi/2, pi/2] and an odd polynomial fitted there.
inline float fastSine(float radians) noexcept
{
    using namespace fastSineDetail;
    // Rounded to the nearest whole turn by a conversion: std::nearbyint is a library call on
    // plain x86-64.
    const float t = radians * inverseTwoPi;
    const float turns = static_cast<float>(static_cast<int>(t + (t >= 0.0f ? 0.5f : -0.5f)));
    float x = (radians - turns * twoPiHead) - turns * twoPiTail;
    if (x > halfPi)
        x = (piHead - x) + piTail;
    else if (x < -halfPi)
        x = (-piHead - x) - piTail;
    return foldedSine(x);
}

// fastSine of four phases at once, lane for lane the same operations and so the same bits.
inline Float4 fastSine(Float4 radians) noexcept
{
    using namespace fastSineDetail;
    const Float4 t = radians * inverseTwoPi;
    const Float4 half = select(t >= 0.0f, Float4 { 0.5f, 0.5f, 0.5f, 0.5f }, Float4 { -0.5f, -0.5f, -0.5f, -0.5f });
    const Float4 turns = __builtin_convertvector(__builtin_convertvector(t + half, Int4), Float4);
    const Float4 x = (radians - turns * twoPiHead) - turns * twoPiTail;
    return foldedSine(select(x > halfPi, (piHead - x) + piTail, select(x < -halfPi, (-piHead - x) - piTail, x)));
}

namespace fastPowerDetail
{
// Bits of sqrt(1/2): offsetting by them moves the exponent boundary to the mantissa sqrt(2).
inline constexpr std::uint32_t sqrtHalfBits = 0x3F3504F3u;

// 2^f - 1 over f for f in [-1/2, 1/2] (T is float or Float4).
template <typename T>
T exp2Fraction(T f) noexcept
{
    T p = 1.5467365e-4f * f + 1.3400433e-3f;
    p = p * f + 9.6180355e-3f;
    p = p * f + 5.5503272e-2f;
    p = p * f + 2.4022651e-1f;
    return p * f + 6.9314718e-1f;
}

// log2(m) over s for s = (m - 1) / (m + 1), m in [sqrt(1/2), sqrt(2)).
template <typename T>
T log2Series(T s) noexcept
{
    const T s2 = s * s;
    T r = 0.34282282f * s2 + 0.41153407f;
    r = r * s2 + 0.57708663f;
    r = r * s2 + 0.96179664f;
    return r * s2 + 2.88539004f;
}
} // namespace fastPowerDetail

// 2 to the power x, for x in [-126, 127]: 2^round(x) built in the exponent bits times a
// polynomial for the fractional power in [-1/2, 1/2].
inline float fastExp2(float x) noexcept
{
    const int whole = static_cast<int>(x + (x >= 0.0f ? 0.5f : -0.5f));
    const float f = x - static_cast<float>(whole);
    const auto scale = std::bit_cast<float>(static_cast<std::uint32_t>(whole + 127) << 23);
    return (1.0f + f * fastPowerDetail::exp2Fraction(f)) * scale;
}

// fastExp2 of four values at once, lane for lane the same operations and so the same bits.
inline Float4 fastExp2(Float4 x) noexcept
{
    const Int4 whole = __builtin_convertvector(
        x + select(x >= 0.0f, Float4 { 0.5f, 0.5f, 0.5f, 0.5f }, Float4 { -0.5f, -0.5f, -0.5f, -0.5f }), Int4);
    const Float4 f = x - __builtin_convertvector(whole, Float4);
    const auto scale = std::bit_cast<Float4>((whole + 127) << 23);
    return (1.0f + f * fastPowerDetail::exp2Fraction(f)) * scale;
}

// Base-2 logarithm of a positive normal x: the exponent bits plus an odd series in
// s = (m - 1) / (m + 1) for the mantissa m taken into [sqrt(1/2), sqrt(2)).
inline float fastLog2(float x) noexcept
{
    using fastPowerDetail::sqrtHalfBits;
    const auto shifted = std::bit_cast<std::uint32_t>(x) - sqrtHalfBits;
    const int exponent = static_cast<int>(shifted) >> 23;
    const float m = std::bit_cast<float>((shifted & 0x007FFFFFu) + sqrtHalfBits);
    const float s = (m - 1.0f) / (m + 1.0f);
    return static_cast<float>(exponent) + s * fastPowerDetail::log2Series(s);
}

// fastLog2 of four values at once, lane for lane the same operations and so the same bits.
inline Float4 fastLog2(Float4 x) noexcept
{
    using fastPowerDetail::sqrtHalfBits;
    const UInt4 shifted = std::bit_cast<UInt4>(x) - sqrtHalfBits;
    const Int4 exponent = std::bit_cast<Int4>(shifted) >> 23;
    const Float4 m = std::bit_cast<Float4>((shifted & 0x007FFFFFu) + sqrtHalfBits);
    const Float4 s = (m - 1.0f) / (m + 1.0f);
    return __builtin_convertvector(exponent, Float4) + s * fastPowerDetail::log2Series(s);
}

namespace fastTanhDetail
{
// tanh of a magnitude below 0.625: an odd polynomial, where 1 - 2 / (e^2x + 1) would cancel (T is
// float or Float4).
template <typename T>
T nearZero(T magnitude) noexcept
{
    const T x2 = magnitude * magnitude;
    T q = 2.0945172e-3f * x2 - 8.1184246e-3f;
    q = q * x2 + 2.1673577e-2f;
    q = q * x2 - 5.3940967e-2f;
    q = q * x2 + 1.3333149e-1f;
    q = q * x2 - 3.3333328e-1f;
    return magnitude + magnitude * x2 * q;
}

// tanh of a magnitude from 0.625 to 9: 1 - 2 / (e^2x + 1) with fastExp2.
template <typename T>
T awayFromZero(T magnitude) noexcept
{
    constexpr float twoLog2E = 2.88539008f;
    return 1.0f - 2.0f / (fastExp2(twoLog2E * magnitude) + 1.0f);
}
} // namespace fastTanhDetail

// Hyperbolic tangent: an odd polynomial near zero and the exponential form further out; +-1
// beyond 9, where tanh rounds to 1 in float.
inline float fastTanh(float x) noexcept
{
    const float magnitude = x < 0.0f ? -x : x;
    float y = 1.0f;
    if (magnitude < 0.625f)
        y = fastTanhDetail::nearZero(magnitude);
    else if (magnitude < 9.0f)
        y = fastTanhDetail::awayFromZero(magnitude);
    return x < 0.0f ? -y : y;
}

// fastTanh of four values at once, lane for lane the same operations and so the same bits: both
// forms are computed and each lane takes its own, so no branch depends on the signal's level.
inline Float4 fastTanh(Float4 x) noexcept
{
    const Float4 magnitude = select(x < 0.0f, -x, x);
    // Lanes at 9 or beyond take 1; they are held at 9 here only to keep the exponent in range.
    const Float4 bounded = select(magnitude < 9.0f, magnitude, Float4 { 9.0f, 9.0f, 9.0f, 9.0f });
    const Float4 one { 1.0f, 1.0f, 1.0f, 1.0f };
    const Float4 further = select(magnitude < 9.0f, fastTanhDetail::awayFromZero(bounded), one);
    const Float4 y = select(magnitude < 0.625f, fastTanhDetail::nearZero(magnitude), further);
    return select(x < 0.0f, -y, y);
}
