/*
 * Opens the chosen bundle and then asks the loader for one instance; whichever of the two steps
 * fails has its reason printed on stderr, and the caller just checks for null.
 */
#include "tools/host/HostedInstance.h"

#include "tools/host/HostConsole.h"

std::unique_ptr<juce::AudioPluginInstance> openHostedInstance(PluginLoader& loader, const HostOptions& options,
                                                              double sampleRate)
{
    if (const auto opened = loader.open(options.format, options.bundle); opened.failed())
    {
        printHostMessage(opened.getErrorMessage());
        return nullptr;
    }
    juce::String error;
    auto instance = loader.createInstance(sampleRate, options.blockSize, error);
    if (instance == nullptr)
        printHostMessage(error);
    return instance;
}
