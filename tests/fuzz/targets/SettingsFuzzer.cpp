#include "tests/fuzz/HostileInput.h"

#include <cstdio>
#include <cstdlib>

namespace
{
// A private folder for the settings file, removed when the run ends normally.
struct ScratchFolder
{
    ScratchFolder() { folder.createDirectory(); }
    ~ScratchFolder() { folder.deleteRecursively(); }

    juce::File folder = juce::File::createTempFile("orbela-settings-fuzz");
};
} // namespace

// libFuzzer entry: arbitrary text as the settings file read when a processor is created.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder scratch;
    const std::string fault = checkHostileSettings(scratch.folder, data, size);
    if (! fault.empty())
    {
        std::fprintf(stderr, "settings property broken: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
