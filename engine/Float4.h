#pragma once

#include <bit>
#include <cstring>

// Four floats in one vector register (SSE on x86-64, NEON on ARM) through the compiler's vector
// extensions. Each lane's arithmetic is exactly the scalar arithmetic, so vector code gives the
// same bits as the scalar code it replaces.
using Float4 = float __attribute__((vector_size(16)));

// The matching integer lanes: comparisons of Float4 give all ones (true) or zeros per lane.
using Int4 = int __attribute__((vector_size(16)));
using UInt4 = unsigned __attribute__((vector_size(16)));

// Four consecutive floats from memory, aligned or not.
inline Float4 loadFloat4(const float* source) noexcept
{
    Float4 v;
    std::memcpy(&v, source, sizeof v);
    return v;
}

// Stores four consecutive floats, aligned or not.
inline void storeFloat4(float* destination, Float4 v) noexcept
{
    std::memcpy(destination, &v, sizeof v);
}

// Per lane, ifTrue where the mask (from a comparison) is set and ifFalse elsewhere.
inline Float4 select(Int4 mask, Float4 ifTrue, Float4 ifFalse) noexcept
{
    // A vector conditional, not bitwise masking: where the processor has a blend, it is one.
    return mask ? ifTrue : ifFalse;
}

// Transposes the 4 x 4 matrix whose rows are a, b, c and d, in place.
inline void transpose(Float4& a, Float4& b, Float4& c, Float4& d) noexcept
{
    const Float4 ab0 = __builtin_shufflevector(a, b, 0, 4, 1, 5);
    const Float4 ab1 = __builtin_shufflevector(a, b, 2, 6, 3, 7);
    const Float4 cd0 = __builtin_shufflevector(c, d, 0, 4, 1, 5);
    const Float4 cd1 = __builtin_shufflevector(c, d, 2, 6, 3, 7);
    a = __builtin_shufflevector(ab0, cd0, 0, 1, 4, 5);
    b = __builtin_shufflevector(ab0, cd0, 2, 3, 6, 7);
    c = __builtin_shufflevector(ab1, cd1, 0, 1, 4, 5);
    d = __builtin_shufflevector(ab1, cd1, 2, 3, 6, 7);
}

