/*
 * Maps format names to the enum, ignoring letter case, and the enum back to the upper-case names
 * used in messages.
 */
#include "tools/host/PluginFormatKind.h"

std::optional<PluginFormatKind> parsePluginFormatKind(const juce::String& text)
{
    if (text.equalsIgnoreCase("vst3"))
        return PluginFormatKind::vst3;
    if (text.equalsIgnoreCase("lv2"))
        return PluginFormatKind::lv2;
    return std::nullopt;
}

juce::String nameOf(PluginFormatKind kind)
{
    switch (kind)
    {
        case PluginFormatKind::vst3: return "VST3";
        case PluginFormatKind::lv2: return "LV2";
    }
    return {};
}
