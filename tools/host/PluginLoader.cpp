/*
 * Finds a plug-in in a bundle or among the installed LV2 ones and creates instances of it. Either
 * way of opening stores the format object and the first description found, and createInstance
 * works from these two, so a successful open has to come first. A later open replaces the earlier
 * choice, and instances can be created repeatedly from one open.
 */
#include "tools/host/PluginLoader.h"

namespace
{
std::unique_ptr<juce::AudioPluginFormat> makeFormat(PluginFormatKind kind)
{
    switch (kind)
    {
        case PluginFormatKind::vst3: return std::make_unique<juce::VST3PluginFormat>();
        case PluginFormatKind::lv2: return std::make_unique<juce::LV2PluginFormat>();
    }
    return {};
}

juce::String whyNothingWasFound(PluginFormatKind kind, const juce::File& bundle)
{
    const auto problem = "no " + nameOf(kind) + " plug-in found in '" + bundle.getFullPathName() + "'";
    if (kind != PluginFormatKind::lv2)
        return problem;
    // The LV2 world keeps the first bundle it meets for a plug-in URI and ignores later ones.
    return problem + " (or an installed bundle with the same plug-in URI, in ~/.lv2, /usr/lib/lv2 or"
                     " /usr/local/lib/lv2, hides it)";
}
} // namespace

juce::Result PluginLoader::open(PluginFormatKind kind, const juce::File& bundle)
{
    formatKind = kind;
    // Cleared before the checks, so after a failed open the description no longer names the
    // previous plug-in.
    plugin = {};
    if (! bundle.exists())
        return juce::Result::fail("no such bundle: '" + bundle.getFullPathName() + "'");

    format = makeFormat(kind);
    juce::OwnedArray<juce::PluginDescription> found;
    format->findAllTypesForFile(found, bundle.getFullPathName());
    if (found.isEmpty())
        return juce::Result::fail(whyNothingWasFound(kind, bundle));

    // A bundle may hold several plug-ins; the first one reported is used.
    plugin = *found.getFirst();
    return juce::Result::ok();
}

juce::Result PluginLoader::openInstalledLv2(const juce::String& uri)
{
    formatKind = PluginFormatKind::lv2;
    plugin = {};
    format = makeFormat(formatKind);
    // JUCE's LV2 world has loaded every bundle in the standard folders, and finds a plug-in by URI.
    juce::OwnedArray<juce::PluginDescription> found;
    // The same search as for a bundle, with the URI in place of a path.
    format->findAllTypesForFile(found, uri);
    if (found.isEmpty())
        return juce::Result::fail("no installed LV2 plug-in has the URI '" + uri + "' (lv2ls lists them)");
    plugin = *found.getFirst();
    return juce::Result::ok();
}

std::unique_ptr<juce::AudioPluginInstance> PluginLoader::createInstance(double sampleRate, int maximumBlockSize,
                                                                        juce::String& error)
{
    // No open has got as far as choosing a format, so there is nothing to create from.
    if (format == nullptr)
    {
        error = "no bundle is open";
        return {};
    }
    auto instance = format->createInstanceFromDescription(plugin, sampleRate, maximumBlockSize, error);
    // Fills in a reason when the format gives none, so a caller that prints the error on null has
    // something to show.
    if (instance == nullptr && error.isEmpty())
        error = "the " + nameOf(formatKind) + " plug-in could not be instantiated";
    return instance;
}
