/*
 * Replaces the global new and delete operators and, on glibc without a sanitizer, malloc, calloc,
 * realloc and free, so that a thread can count its own heap calls between arm() and disarm(). The
 * replacements report to noteHeapCall() and then pass the request to the underlying allocator.
 * cHeapCounted settles which layer reports, so that a plain new that ends in a replaced malloc
 * counts once, not twice.
 */
#include "tests/torture/AllocationCounter.h"

#include <cstdlib>
#include <new>

// The C allocation functions are replaced through glibc's own entry points. Sanitizer builds
// bring their own malloc, so there only operator new and delete are counted.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
 #define ORBELA_SANITIZED_HEAP 1
#elif defined(__has_feature)
 #if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
  #define ORBELA_SANITIZED_HEAP 1
 #endif
#endif
#if defined(__GLIBC__) && ! defined(ORBELA_SANITIZED_HEAP)
 // __GLIBC__ is defined by the C library's headers, so the includes must stay ahead of this test.
 #define ORBELA_COUNTS_C_HEAP 1
#endif

namespace
{
#if defined(ORBELA_COUNTS_C_HEAP)
constexpr bool cHeapCounted = true;
#else
constexpr bool cHeapCounted = false;
#endif

// Per thread, so allocations on other threads don't disturb the count. Constant initial values
// mean that malloc can read these without running a constructor.
thread_local bool armed = false;
thread_local std::size_t heapCalls = 0;

// Must not allocate, or it would call itself through the replaced malloc.
void noteHeapCall() noexcept
{
    if (armed)
        ++heapCalls;
}

// The tests never run out of memory; stopping here keeps the replacements free of exceptions.
void* orAbort(void* block) noexcept
{
    if (block == nullptr)
        std::abort();
    return block;
}

// Plain new and delete go through malloc and free, which count for themselves where replaced.
void* allocate(std::size_t size) noexcept
{
    if (! cHeapCounted)
        noteHeapCall();
    // malloc(0) may return null, which orAbort() would take for exhausted memory, so an empty
    // request asks for one byte.
    return orAbort(std::malloc(size == 0 ? 1 : size));
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) noexcept
{
    // Counted whatever cHeapCounted says, because aligned_alloc is not among the replaced
    // functions.
    noteHeapCall();
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 = 128. Size 0
    // rounds to 0 and takes one full alignment instead.
    const std::size_t rounded = (size + align - 1) / align * align;
    return orAbort(std::aligned_alloc(align, rounded == 0 ? align : rounded));
}

void release(void* block) noexcept
{
    // Deleting null is not counted, in step with the replaced free.
    if (block != nullptr && ! cHeapCounted)
        noteHeapCall();
    std::free(block);
}
} // namespace

namespace AllocationCounter
{
void arm() noexcept
{
    // A second arm() before disarm() drops what was counted so far.
    heapCalls = 0;
    armed = true;
}

std::size_t disarm() noexcept
{
    armed = false;
    return heapCalls;
}
} // namespace AllocationCounter

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The nothrow forms share this path, so they too abort when memory runs out instead of returning
// null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateAligned(size, alignment);
}

// Every form can end in free(), which also takes blocks from aligned_alloc and needs neither size
// nor alignment.
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete(void* block, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }

#if defined(ORBELA_COUNTS_C_HEAP)
extern "C"
{
// Calling malloc from its own replacement would recurse without end; these entry points reach
// glibc's allocator directly.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) noexcept
{
    noteHeapCall();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    noteHeapCall();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    // One call counts once, whether the block grows in place or moves.
    noteHeapCall();
    return __libc_realloc(block, size);
}

void free(void* block) noexcept
{
    if (block != nullptr)
        noteHeapCall();
    __libc_free(block);
}
}
#endif
