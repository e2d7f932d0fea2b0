/*
 * Joins the whole seconds and nanoseconds of the thread's CPU clock into one double.
 */
#include "tools/host/ThreadCpuClock.h"

#include <ctime>

double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1.0e-9;
}
