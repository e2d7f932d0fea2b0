/*
 * Turns the argument list into HostOptions or a single error text, stopping at the first problem.
 * parseHostCommandLine picks the subcommand, then walks the remaining arguments once: an option is
 * checked by takesOption and stored with its value by applyOption, and anything else is kept as a
 * positional. The positionals are applied last, because the input of compare depends on whether
 * --seconds was given anywhere on the line. An option with no name of its own here is stored as a
 * plug-in parameter.
 */
#include "tools/host/HostCommandLine.h"

#include "tools/host/EditorLimits.h"
#include "tools/host/NumberText.h"

namespace
{
constexpr int kMaxBlockSize = 65536;
constexpr int kMaxInstances = 1000;
constexpr double kMaxSeconds = 3600.0;
constexpr int kMaxRounds = 1000;
// Synthesised input and a copy of it are held in memory whole: ten minutes of stereo is 460 MB.
constexpr double kMaxSynthesisedSeconds = 600.0;
// Used when compare gets '-' as its input and no --seconds.
constexpr double kDefaultSynthesisedSeconds = 60.0;
// Bounds the --against references and the --places values separately, so a command line may have
// up to 16 of each.
constexpr int kMaxContenders = 16;
// A lone dash is too short to count as an option in the argument loop, so it arrives as a
// positional.
const juce::String kSynthesisedInput = "-";
const juce::String kJuceReverb = "juce";
const juce::String kLv2Prefix = "lv2:";

juce::File resolvePath(const juce::String& path)
{
    // getChildFile keeps an absolute path as it is and resolves a relative one: with /tmp as the
    // working directory, out.wav becomes /tmp/out.wav, while /data/out.wav stays.
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}

// Reads the value of one option into options; returns an error, or empty.
juce::String applyOption(const juce::String& name, const juce::String& value, HostOptions& options)
{
    if (name == "--block")
    {
        const auto size = parseNumber<int>(value);
        if (! size || *size < 1 || *size > kMaxBlockSize)
            return "--block needs a whole number from 1 to " + juce::String(kMaxBlockSize);
        // An option given twice overwrites its first value, so the last one counts; only --against
        // and parameter values add up.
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
    else if (name == "--play")
    {
        options.musicToPlay = resolvePath(value);
    }
    else if (name == "--rounds")
    {
        const auto rounds = parseNumber<int>(value);
        if (! rounds || *rounds < 1 || *rounds > kMaxRounds)
            return "--rounds needs a whole number from 1 to " + juce::String(kMaxRounds);
        options.rounds = *rounds;
    }
    else if (name == "--size")
    {
        // "800x600" splits into two sides. "800" gives one and "8x6x4" three, so width and height
        // stay empty and the error below is returned. The separator is a lower-case x alone.
        const auto sides = juce::StringArray::fromTokens(value, "x", "");
        const auto width = sides.size() == 2 ? parseNumber<int>(sides[0]) : std::nullopt;
        const auto height = sides.size() == 2 ? parseNumber<int>(sides[1]) : std::nullopt;
        if (! width || ! height || *width < 1 || *height < 1 || *width > kMaxWindowSide || *height > kMaxWindowSide)
            return "--size needs WIDTHxHEIGHT in pixels, each from 1 to " + juce::String(kMaxWindowSide);
        options.windowSize = WindowSize { *width, *height };
    }
    else if (name == "--reopen")
    {
        const auto count = parseNumber<int>(value);
        // Zero is accepted, as a reopening count of 0 in an EditorPlan starts nothing.
        if (! count || *count < 0 || *count > kMaxReopenings)
            return "--reopen needs a whole number from 0 to " + juce::String(kMaxReopenings);
        options.reopenCount = *count;
    }
    else if (name == "--automate" || name == "--quit-after")
    {
        // The two options share a range, but 0 differs between them in an EditorPlan: no
        // automation for the one, a quit almost at once for the other.
        const auto seconds = parseNumber<double>(value);
        if (! seconds || *seconds < 0.0 || *seconds > kMaxEditorSeconds)
            return name + " needs seconds from 0 to " + juce::String(kMaxEditorSeconds);
        if (name == "--automate")
            options.automationSeconds = *seconds;
        else
            options.quitAfterSeconds = *seconds;
    }
    else if (name == "--against")
    {
        // Tested before adding, so the sixteenth reference is accepted and the seventeenth
        // refused.
        if (options.references.size() >= kMaxContenders)
            return "--against may be given at most " + juce::String(kMaxContenders) + " times";
        // A default entry stands for JUCE's reverb; any other entry holds the URI without its
        // prefix, so "lv2:urn:x" is stored as "urn:x". The length test refuses a bare "lv2:".
        if (value == kJuceReverb)
            options.references.push_back({});
        else if (value.startsWith(kLv2Prefix) && value.length() > kLv2Prefix.length())
            options.references.push_back({ value.substring(kLv2Prefix.length()) });
        else
            return "--against needs '" + kJuceReverb + "' or '" + kLv2Prefix + "' and a plug-in URI, not '" + value + "'";
    }
    else if (name == "--places")
    {
        const auto texts = juce::StringArray::fromTokens(value, ",", "");
        // Emptied first, so that a second --places replaces the list instead of extending it.
        options.places.clear();
        for (const auto& text : texts)
            if (const auto place = parseNumber<float>(text))
                options.places.push_back(*place);
        // Texts that are not numbers were skipped above, so a difference in counts shows that
        // there was one: "10,abc,30" has three texts but two places. An empty value has none of
        // either, so the counts agree and it needs the isEmpty test.
        if (texts.isEmpty() || options.places.size() != static_cast<std::size_t>(texts.size())
            || texts.size() > kMaxContenders)
            return "--places needs from 1 to " + juce::String(kMaxContenders) + " numbers separated by commas, not '"
                 + value + "'";
    }
    else if (name == "--seconds")
    {
        const auto seconds = parseNumber<double>(value);
        // Zero is refused here, unlike for --tail, since there would be no input to process.
        if (! seconds || *seconds <= 0.0 || *seconds > kMaxSynthesisedSeconds)
            return "--seconds needs more than 0 and at most " + juce::String(kMaxSynthesisedSeconds) + " seconds";
        options.synthesisedSeconds = *seconds;
    }
    else
    {
        // Each remaining name is taken as a parameter id: "--amount 60" is stored as "amount" with
        // 60. The id is not checked here. The argument loop passes names of at least three
        // characters, so something is left after the two dashes are cut.
        const auto plain = parseNumber<float>(value);
        if (! plain)
            return name + " needs a number, not '" + value + "'";
        options.parameters.push_back({ name.substring(2), *plain });
    }
    return {};
}

juce::String commandName(HostCommand command)
{
    // Without a default label, a compiler can warn when an enumerator has no case here; showHelp
    // leaves the switch for the common return.
    switch (command)
    {
        case HostCommand::process: return "process";
        case HostCommand::instances: return "instances";
        case HostCommand::compare: return "compare";
        case HostCommand::editor: return "editor";
        case HostCommand::showHelp: break;
    }
    return "help";
}

// False for a named option that belongs to another subcommand; parameter values and --block go
// with every subcommand.
bool takesOption(HostCommand command, const juce::String& name)
{
    // A new named option belongs in one of these lists as well as in applyOption. Missing here, it
    // would be taken by every subcommand; missing there, it would be stored as a parameter.
    const juce::StringArray processOnly { "--tail", "--state", "--save-state" };
    const juce::StringArray compareOnly { "--rounds", "--seconds", "--against", "--places" };
    const juce::StringArray editorOnly { "--size", "--reopen", "--automate", "--quit-after", "--play" };
    if (processOnly.contains(name))
        return command == HostCommand::process;
    if (compareOnly.contains(name))
        return command == HostCommand::compare;
    if (editorOnly.contains(name))
        return command == HostCommand::editor;
    return true;
}

juce::String applyProcessFiles(const juce::StringArray& positionals, HostOptions& options)
{
    // Indices 2 and 3 exist because applyPositionals has already checked the count; 0 and 1 are
    // the format and the bundle.
    options.input = resolvePath(positionals[2]);
    options.output = resolvePath(positionals[3]);
    return {};
}

juce::String applyInstanceCount(const juce::StringArray& positionals, HostOptions& options)
{
    // Both values are checked before either is stored, so an error leaves the count and the
    // seconds as they were.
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

juce::String applyCompareInput(const juce::StringArray& positionals, HostOptions& options)
{
    if (positionals[2] == kSynthesisedInput)
    {
        // Fills in the default only if --seconds has not set a length already.
        if (! options.synthesisedSeconds)
            options.synthesisedSeconds = kDefaultSynthesisedSeconds;
        return {};
    }
    // A length applies to synthesised input alone, so it is refused together with a file. This
    // cannot be decided while the option is read: in "compare --seconds 5 vst3 B in.wav" the input
    // comes later.
    if (options.synthesisedSeconds)
        return "--seconds needs '" + kSynthesisedInput + "' in place of the input file";
    options.input = resolvePath(positionals[2]);
    return {};
}

// The subcommand's positional arguments, for the message when their count is wrong.
juce::String positionalsOf(HostCommand command)
{
    switch (command)
    {
        case HostCommand::process: return "a format, a bundle, an input file and an output file";
        case HostCommand::instances: return "a format, a bundle, a count and seconds";
        case HostCommand::compare: return "a format, a bundle and an input file (or '" + kSynthesisedInput + "')";
        case HostCommand::editor: return "a format and a bundle";
        case HostCommand::showHelp: break;
    }
    return {};
}

// These counts include the format and the bundle. They must agree with the lists in positionalsOf
// and with the indices that the apply functions read.
int positionalCountOf(HostCommand command)
{
    switch (command)
    {
        case HostCommand::process:
        case HostCommand::instances: return 4;
        case HostCommand::compare: return 3;
        case HostCommand::editor: return 2;
        case HostCommand::showHelp: break;
    }
    return 0;
}

juce::String applyPositionals(const juce::StringArray& positionals, HostOptions& options)
{
    // The count must match exactly, so one argument too many is refused like one too few. The
    // indexing below and in the apply functions relies on this check coming first.
    if (positionals.size() != positionalCountOf(options.command))
        return commandName(options.command) + " needs " + positionalsOf(options.command);

    const auto format = parsePluginFormatKind(positionals[0]);
    if (! format)
        return "unknown format '" + positionals[0] + "'; use vst3 or lv2";
    options.format = *format;
    options.bundle = resolvePath(positionals[1]);

    switch (options.command)
    {
        case HostCommand::process: return applyProcessFiles(positionals, options);
        case HostCommand::instances: return applyInstanceCount(positionals, options);
        case HostCommand::compare: return applyCompareInput(positionals, options);
        // The editor takes nothing beyond the format and the bundle, which are stored by now.
        case HostCommand::editor:
        case HostCommand::showHelp: break;
    }
    return {};
}
} // namespace

ParsedHostCommandLine parseHostCommandLine(const juce::StringArray& arguments)
{
    ParsedHostCommandLine parsed;
    // A reference into the result, so an early return also carries the options filled in so far;
    // they are complete only when error is empty.
    auto& options = parsed.options;
    // Help is recognised as the first argument only, and an empty command line asks for it too.
    // Further along, "--help" goes through the option path and needs a value like any other name.
    if (arguments.isEmpty() || arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help")
    {
        options.command = HostCommand::showHelp;
        return parsed;
    }
    if (arguments[0] == "process")
        options.command = HostCommand::process;
    else if (arguments[0] == "instances")
        options.command = HostCommand::instances;
    else if (arguments[0] == "compare")
        options.command = HostCommand::compare;
    else if (arguments[0] == "editor")
        options.command = HostCommand::editor;
    else
    {
        parsed.error = "unknown command '" + arguments[0] + "'";
        return parsed;
    }

    juce::StringArray positionals;
    for (int i = 1; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        // An option needs two dashes and at least one more character, so "-", "--" and "-6" count
        // as positionals. The -6 in "--out -6" does not get here, because the option before it
        // consumes it.
        if (! argument.startsWith("--") || argument.length() < 3)
        {
            positionals.add(argument);
            continue;
        }
        // Checked before the value is looked for, so an option of another subcommand is named as
        // such even when it stands last.
        if (! takesOption(options.command, argument))
        {
            parsed.error = commandName(options.command) + " does not take " + argument;
            return parsed;
        }
        if (i + 1 >= arguments.size())
        {
            parsed.error = argument + " needs a value";
            return parsed;
        }
        // The increment steps over the value, which would otherwise be taken as a positional:
        // "compare vst3 B --rounds 3 in.wav" leaves vst3, B and in.wav. The value is consumed even
        // if it starts with dashes.
        parsed.error = applyOption(argument, arguments[++i], options);
        if (parsed.error.isNotEmpty())
            return parsed;
    }

    // Runs once all options are read, so they may stand before, between or after the positionals.
    parsed.error = applyPositionals(positionals, options);
    return parsed;
}

juce::String hostHelpText()
{
    // The defaults quoted in this text are written by hand, not built from the constants: the 60
    // seconds for --seconds, for example, must be changed together with
    // kDefaultSynthesisedSeconds. A new option or subcommand needs its entry here too.
    return "orbela-host: loads the ORBELA plug-in from its built VST3 or LV2 bundle, as a host does\n"
           "\n"
           "orbela-host process (vst3|lv2) BUNDLE IN OUT [OPTIONS]   process IN (WAV, AIFF or FLAC) into OUT\n"
           "                                                         (32-bit float WAV), tail included\n"
           "orbela-host instances (vst3|lv2) BUNDLE COUNT SECONDS [--block N] [--ID VALUE]...\n"
           "                                                         load COUNT instances at 48 kHz stereo and\n"
           "                                                         run SECONDS of noise through each\n"
           "orbela-host compare (vst3|lv2) BUNDLE IN [--against REF]... [--places P,P,...] [--rounds N]\n"
           "                    [--seconds S] [--block N] [--ID VALUE]...\n"
           "                                                         process IN (or S seconds of synthesised\n"
           "                                                         music when IN is -) through the plug-in and\n"
           "                                                         through each reference, all taking turns,\n"
           "                                                         and print the CPU time of each\n"
           "orbela-host editor (vst3|lv2) BUNDLE [--size WxH] [--reopen N] [--automate S] [--quit-after S]\n"
           "                   [--play FILE] [--block N] [--ID VALUE]...\n"
           "                                                         run the plug-in on music at 48 kHz on an\n"
           "                                                         audio thread and show its editor in a window\n"
           "\n"
           "OPTIONS\n"
           "  --ID VALUE          a parameter in plain units: --place 60 (index 0-99) --amount 60 --out -6 ...\n"
           "  --block N           block size (default 512)\n"
           "  --tail S            seconds of silence processed after IN (default: the tail the plug-in reports)\n"
           "  --state FILE        a state saved by this format's host to start from\n"
           "  --save-state FILE   write the instance's state after processing\n"
           "  --rounds N          compare: rounds, each processing IN once through each (default 7)\n"
           "  --seconds S         compare with IN -: seconds of 48 kHz stereo to synthesise (default 60)\n"
           "  --against REF       compare: a reference, 'juce' (JUCE's reverb, large room; the default) or\n"
           "                      lv2:URI, an installed LV2 plug-in at its defaults (lv2ls lists them)\n"
           "  --places P,P,...    compare: one instance of the plug-in per place, each timed on its own\n"
           "  --size WxH          editor: resize the window once it shows\n"
           "  --reopen N          editor: close and reopen the editor N times once it shows\n"
           "  --automate S        editor: move every parameter from another thread for S seconds, with\n"
           "                      gestures, state saves and loads\n"
           "  --quit-after S      editor: quit after S seconds\n"
           "  --play FILE         editor: loop FILE (48 kHz WAV, AIFF or FLAC) instead of the music-like signal\n"
           "\n"
           "editor reads commands on stdin: get ID, set ID VALUE, size W H, reopen N, automate S, quit;\n"
           "and prints events on stdout: window ID X Y W H, editor W H, reopened N RSS_KIB,\n"
           "automated CHANGES GESTURES SAVES LOADS, value ID VALUE.\n"
           "process prints the thread CPU time of its processing loop on stderr; compare prints, on\n"
           "stdout, each round's times, then the medians and, for each instance of the plug-in, the\n"
           "median of its ratios to each reference (plug-in / reference).\n"
           "Exit status: 0 on success, 1 when a file or the plug-in cannot be used, 2 for a usage error.\n";
}
