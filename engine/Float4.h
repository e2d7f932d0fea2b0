#pragma once

#include <cstring>

// Four floats in one vector register (SSE on x86-64, NEON on ARM) through the compiler's vector
// extensions. Each lane's arithmetic is exactly the scalar arithmetic, so vector code gives the
// same bits as the scalar code it replaces.
using Float4 = float __attribute__((vector_size(16)));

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
