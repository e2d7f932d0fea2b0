#pragma once

#include <cstddef>

// Counts the heap calls (operator new and delete in every form, and malloc, calloc, realloc and
// free where the C library lets them be replaced) that the calling thread makes while armed.
// The test framework allocates too, so arm it tightly around the code under watch.
namespace AllocationCounter
{
// Starts counting on this thread from zero.
void arm() noexcept;

// Stops counting on this thread and returns the number of heap calls made since arm().
std::size_t disarm() noexcept;
} // namespace AllocationCounter
