#pragma once

// CPU time the calling thread has used so far, in seconds; only differences are meaningful.
double threadCpuSeconds();
