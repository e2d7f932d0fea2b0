/*
 * Passes each generated input to checkHostileState and aborts on a fault, because libFuzzer
 * records a failing input when the process crashes.
 */
#include "tests/fuzz/HostileInput.h"

#include <cstdio>
#include <cstdlib>

// libFuzzer entry: arbitrary bytes handed to setStateInformation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string fault = checkHostileState(data, size);
    if (! fault.empty())
    {
        std::fprintf(stderr, "saved-state property broken: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
