#pragma once

#include <cstdint>

// The calling process's resident set size in KiB, or -1 where it cannot be read.
std::int64_t residentKibibytes();
