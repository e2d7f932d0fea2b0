#include "tools/host/HostCommandLine.h"

#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

namespace
{
constexpr int kMaxBlockSize = 65536;
constexpr int kMaxInstances = 1000;
constexpr double kMaxSeconds = 3600.0;

juce::File resolvePath(const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}

// A whole decimal number and nothing else.
template <typename Number>
std::optional<Number> parseNumber(const juce::String& text)
{
    std::string digits = text.trim().toStdString();
    if (! digits.empty() && digits.front() == '+')
        digits.erase(0, 1);
    Number value {};
    const char* end = digits.data() + digits.size();
    const auto [stop, status] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || status != std::errc() || stop != end)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
    {
        if (! std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

// Reads the value of one option into options; returns an error, or empty.
juce::String applyOption(const juce::String& name, const juce::String& value, HostOptions& options)
{
    if (name == "--block")
    {
        const auto size = parseNumber<int>(value);
        if (! size || *size < 1 || *size > kMaxBlockSize)
            return "--block needs a whole number from 1 to " + juce::String(kMaxBlockSize);
        options.blockSize = *size;
    }
    else if (name == "--tail")
    {
        const auto seconds = parseNumber<double>(value);
        if (! seconds || *seconds < 0.0 || *seconds > kMaxSeconds)
            return "--tail needs seconds from 0 to " + juce::String(kMaxSeconds);
        options.tailSeconds = *seconds;
    }
    else if (name == "--state")
    {
        options.stateToLoad = resolvePath(value);
    }
    else if (name == "--save-state")
    {
        options.stateToSave = resolvePath(value);
    }
    else
    {
        const auto plain = parseNumber<float>(value);
        if (! plain)
            return name + " needs a number, not '" + value + "'";
        options.parameters.push_back({ name.substring(2), *plain });
    }
    return {};
}

juce::String applyPositionals(const juce::StringArray& positionals, HostOptions& options)
{
    const bool processing = options.command == HostCommand::process;
    if (positionals.size() != 4)
        return processing ? "process needs a format, a bundle, an input file and an output file"
                          : "instances needs a format, a bundle, a count and seconds";

    const auto format = parsePluginFormatKind(positionals[0]);
    if (! format)
        return "unknown format '" + positionals[0] + "'; use vst3 or lv2";
    options.format = *format;
    options.bundle = resolvePath(positionals[1]);

    if (processing)
    {
        options.input = resolvePath(positionals[2]);
        options.output = resolvePath(positionals[3]);
        return {};
    }

    const auto count = parseNumber<int>(positionals[2]);
    if (! count || *count < 0 || *count > kMaxInstances)
        return "the count of instances must be a whole number from 0 to " + juce::String(kMaxInstances);
    const auto seconds = parseNumber<double>(positionals[3]);
    if (! seconds || *seconds < 0.0 || *seconds > kMaxSeconds)
        return "the seconds of audio must be a number from 0 to " + juce::String(kMaxSeconds);
    options.instanceCount = *count;
    options.seconds = *seconds;
    return {};
}
} // namespace

ParsedHostCommandLine parseHostCommandLine(const juce::StringArray& arguments)
{
    ParsedHostCommandLine parsed;
    auto& options = parsed.options;
    if (arguments.isEmpty() || arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help")
    {
        options.command = HostCommand::showHelp;
        return parsed;
    }
    if (arguments[0] == "process")
        options.command = HostCommand::process;
    else if (arguments[0] == "instances")
        options.command = HostCommand::instances;
    else
    {
        parsed.error = "unknown command '" + arguments[0] + "'";
        return parsed;
    }

    juce::StringArray positionals;
    for (int i = 1; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        if (! argument.startsWith("--") || argument.length() < 3)
        {
            positionals.add(argument);
            continue;
        }
        if (i + 1 >= arguments.size())
        {
            parsed.error = argument + " needs a value";
            return parsed;
        }
        parsed.error = applyOption(argument, arguments[++i], options);
        if (parsed.error.isNotEmpty())
            return parsed;
    }

    const bool fileOption = options.stateToLoad || options.stateToSave || options.tailSeconds;
    if (options.command == HostCommand::instances && fileOption)
    {
        parsed.error = "--state, --save-state and --tail belong to process";
        return parsed;
    }
    parsed.error = applyPositionals(positionals, options);
    return parsed;
}

juce::String hostHelpText()
{
    return "orbela-host: loads the ORBELA plug-in from its built VST3 or LV2 bundle, as a host does\n"
           "\n"
           "orbela-host process (vst3|lv2) BUNDLE IN OUT [OPTIONS]   process IN (WAV, AIFF or FLAC) into OUT\n"
           "                                                         (32-bit float WAV), tail included\n"
           "orbela-host instances (vst3|lv2) BUNDLE COUNT SECONDS [--block N] [--ID VALUE]...\n"
           "                                                         load COUNT instances at 48 kHz stereo and\n"
           "                                                         run SECONDS of noise through each\n"
           "\n"
           "OPTIONS\n"
           "  --ID VALUE          a parameter in plain units: --place 60 (index 0-99) --amount 60 --out -6 ...\n"
           "  --block N           block size (default 512)\n"
           "  --tail S            seconds of silence processed after IN (default: the tail the plug-in reports)\n"
           "  --state FILE        a state saved by this format's host to start from\n"
           "  --save-state FILE   write the instance's state after processing\n"
           "\n"
           "The thread CPU time of the processing loop is printed on stderr.\n"
           "Exit status: 0 on success, 1 when a file or the plug-in cannot be used, 2 for a usage error.\n";
}
