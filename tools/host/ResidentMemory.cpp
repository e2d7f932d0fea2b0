#include "tools/host/ResidentMemory.h"

#include <fstream>

#include <unistd.h>

std::int64_t residentKibibytes()
{
    // statm holds sizes in pages: the whole program first, then the resident part.
    std::ifstream statm("/proc/self/statm");
    std::int64_t programPages = 0;
    std::int64_t residentPages = 0;
    if (! (statm >> programPages >> residentPages))
        return -1;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}
