/*
 * Turns the argument list into render options or an error message. Parser walks the list once:
 * options read and check their values at once, and everything else is set aside as a positional.
 * What the positionals mean depends on the final mode, and a mode option may follow them, so
 * checkPositionals assigns them after the walk. The error text is shared by all steps: once it is
 * not empty the walk stops and the later checks are skipped.
 */
#include "tools/render/CommandLine.h"

#include "engine/ParameterTable.h"
#include "tools/render/PlaceLookup.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace
{
// The largest values accepted for --block and --jobs; parseCount lets the limit itself through.
constexpr int kMaxBlockSize = 65536;
constexpr int kMaxJobs = 1024;
constexpr float kMinNoiseSeconds = 0.5f;
constexpr float kMaxNoiseSeconds = 600.0f;

// An absolute path comes through unchanged, since getChildFile joins only relative ones to the
// folder.
juce::File resolvePath(const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}

bool isParameterOption(const juce::String& argument)
{
    if (! argument.startsWith("--"))
        return false;
    // An index below the table's size means the name was found. substring(2) drops the dashes, so
    // "--amount" looks up "amount".
    return parameterIndex(argument.substring(2).toStdString()) < kParameters.size();
}

// A whole decimal number (an optional sign, digits, point, exponent) and nothing else.
std::optional<float> parseNumber(const juce::String& text)
{
    std::string digits = text.trim().toStdString();
    // from_chars does not accept a leading plus, so one is removed first: "+3" gives 3, while
    // "++3" still fails.
    if (! digits.empty() && digits.front() == '+')
        digits.erase(0, 1);
    float value = 0.0f;
    const char* end = digits.data() + digits.size();
    // from_chars ignores the locale, so the decimal separator is a point on every system.
    const auto [stop, status] = std::from_chars(digits.data(), end, value);
    // "6dB" fails because parsing stops before the end, and an out-of-range exponent fails through
    // status. from_chars also reads "inf" and "nan", which isfinite turns away.
    if (digits.empty() || status != std::errc() || stop != end || ! std::isfinite(value))
        return std::nullopt;
    return value;
}

// A whole number from 1 to largest and nothing else.
std::optional<int> parseCount(const juce::String& text, int largest)
{
    const std::string digits = text.trim().toStdString();
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, status] = std::from_chars(digits.data(), end, value);
    // "4.5" stops at the point and a number too large for int sets status, so both are refused. A
    // plus sign is not removed here as it is in parseNumber, so "+4" is refused too.
    if (digits.empty() || status != std::errc() || stop != end || value < 1 || value > largest)
        return std::nullopt;
    return value;
}

// The names have to match exactly, including case: "WAV24" gives nullopt.
std::optional<OutputFormat> parseFormat(const juce::String& text)
{
    if (text == "wav24")
        return OutputFormat::wav24;
    if (text == "wav32f")
        return OutputFormat::wav32f;
    if (text == "same")
        return OutputFormat::same;
    return std::nullopt;
}

// Builds a list such as "10 NAME, 12 NAME" from the English names, so the user can pick an index.
// The candidates have to be valid indices into placeTable.
juce::String describeCandidates(const std::vector<int>& candidates)
{
    juce::StringArray names;
    for (const int index : candidates)
        names.add(juce::String(index) + " " + juce::String::fromUTF8(placeTable()[static_cast<std::size_t>(index)].nameEn));
    return names.joinIntoString(", ");
}

// Returns an empty string on success and the error text otherwise. place is written only on
// success, so a failed lookup leaves it as it was.
juce::String resolvePlace(const juce::String& text, std::optional<int>& place)
{
    const auto match = findPlace(text);
    if (match.index >= 0 && match.index < kNumPlaces)
    {
        place = match.index;
        return {};
    }
    // Text made only of digits was meant as an index, so "150" is reported as out of range rather
    // than as an unknown name.
    if (text.trim().containsOnly("0123456789") && text.trim().isNotEmpty())
        return "place index " + text.trim() + " is out of range (0 to 99)";
    if (! match.candidates.empty())
        return "place '" + text + "' is ambiguous: " + describeCandidates(match.candidates);
    return "unknown place '" + text + "' (see --list)";
}

// Walks the arguments once; each option that takes a value consumes the next argument.
class Parser
{
public:
    explicit Parser(const juce::StringArray& arguments) : args(arguments) {}

    ParsedCommandLine run()
    {
        ParsedCommandLine result;
        // Looked for before the walk, so help is shown even next to arguments that would be
        // errors, and even when it stands after "--".
        if (args.contains("--help") || args.contains("-h"))
        {
            result.options.mode = RenderMode::showHelp;
            return result;
        }
        // index is a member because value() moves it past the argument it consumes. For "--place
        // 10 a.wav" the walk starts at 0, value() moves to 1, and the next round sees a.wav at 2.
        for (index = 0; index < args.size() && error.isEmpty(); ++index)
            takeArgument(args[index], result.options);
        if (error.isEmpty())
            checkPositionals(result.options);
        result.error = error;
        return result;
    }

private:
    void takeArgument(const juce::String& argument, RenderOptions& options)
    {
        // After "--" everything is a positional, which is how a file named "-take.wav" can be
        // given. A lone "-" is a positional too, rather than an unknown option.
        if (optionsEnded || ! argument.startsWith("-") || argument == "-")
            positionals.add(argument);
        else if (argument == "--")
            optionsEnded = true;
        else if (argument == "--list")
            setMode(options, RenderMode::listPlaces, argument);
        else if (argument == "--demo")
            setMode(options, RenderMode::renderDemo, argument);
        else if (argument == "--all")
        {
            // The folder is the option's own value, not a positional, so the one positional this
            // mode allows is free for the input file.
            setMode(options, RenderMode::renderAll, argument);
            if (const auto folder = value(argument))
                options.output = resolvePath(*folder);
        }
        else if (argument == "--loudness")
            setMode(options, RenderMode::measureLoudness, argument);
        else if (argument == "--plot")
        {
            setMode(options, RenderMode::plotResponses, argument);
            if (const auto folder = value(argument))
                options.output = resolvePath(*folder);
        }
        else if (argument == "--csv")
            options.csv = true;
        else if (argument == "--seconds")
            takeNoiseSeconds(argument, options);
        else if (argument == "--place")
        {
            // An empty result means success and leaves error empty, so the walk goes on.
            if (const auto text = value(argument))
                error = resolvePlace(*text, options.place);
        }
        else if (argument == "--state")
        {
            if (const auto path = value(argument))
                options.stateFile = resolvePath(*path);
        }
        else if (argument == "--block")
            takeCount(argument, kMaxBlockSize, options.blockSize);
        else if (argument == "--jobs")
        {
            int jobs = 0;
            if (takeCount(argument, kMaxJobs, jobs))
                options.jobs = jobs;
        }
        else if (argument == "--format")
            takeFormat(argument, options);
        else if (isParameterOption(argument))
            takeParameter(argument, options);
        else
            error = "unknown option '" + argument + "'";
    }

    // The argument after the option; an option name in its place counts as missing.
    std::optional<juce::String> value(const juce::String& option)
    {
        // A single dash does not mark an option name here, so in "--distance -40" the -40 is taken
        // as the value.
        if (index + 1 >= args.size() || (args[index + 1].startsWith("--") && ! parseNumber(args[index + 1])))
        {
            error = option + " needs a value";
            return std::nullopt;
        }
        return args[++index];
    }

    void setMode(RenderOptions& options, RenderMode mode, const juce::String& option)
    {
        // modeOption holds the mode option seen before, or is empty while the default mode stands.
        // A second one is an error even when it repeats the first.
        if (modeOption.isNotEmpty())
            error = modeOption + " and " + option + " cannot be combined";
        modeOption = option;
        options.mode = mode;
    }

    // Returns true only when count has been written. On false, error is already set, either by
    // value() for a missing argument or below for a bad one, so callers need not report anything.
    bool takeCount(const juce::String& option, int largest, int& count)
    {
        const auto text = value(option);
        if (! text)
            return false;
        if (const auto parsed = parseCount(*text, largest))
        {
            count = *parsed;
            return true;
        }
        error = option + " needs a whole number from 1 to " + juce::String(largest) + ", not '" + *text + "'";
        return false;
    }

    void takeFormat(const juce::String& option, RenderOptions& options)
    {
        const auto text = value(option);
        if (! text)
            return;
        if (const auto format = parseFormat(*text))
            options.format = *format;
        else
            error = option + " must be wav24, wav32f or same, not '" + *text + "'";
    }

    void takeNoiseSeconds(const juce::String& option, RenderOptions& options)
    {
        const auto text = value(option);
        if (! text)
            return;
        const auto seconds = parseNumber(*text);
        // Both limits are allowed, so 0.5 and 600 pass. Text that is not a number and a number
        // outside the range share one message.
        if (seconds && *seconds >= kMinNoiseSeconds && *seconds <= kMaxNoiseSeconds)
            options.noiseSeconds = *seconds;
        else
            error = option + " needs a number of seconds from " + juce::String(kMinNoiseSeconds, 1) + " to "
                  + juce::String(kMaxNoiseSeconds, 0) + ", not '" + *text + "'";
    }

    void takeParameter(const juce::String& option, RenderOptions& options)
    {
        const auto text = value(option);
        if (! text)
            return;
        // Entries are appended in the order given and repeats are kept; "--amount 60" adds
        // "amount" with 60. The number is stored as typed, with no range applied at this point.
        if (const auto number = parseNumber(*text))
            options.parameters.push_back({ option.substring(2), *number });
        else
            error = option + " needs a number, not '" + *text + "'";
    }

    void checkPositionals(RenderOptions& options)
    {
        // Runs only after a walk without errors, when the mode is final.
        const int count = positionals.size();
        switch (options.mode)
        {
            case RenderMode::renderFile:
                if (count < 2)
                    error = count == 0 ? "missing INPUT and OUTPUT" : "missing OUTPUT";
                else
                    takeInputsAndOutput(options);
                break;
            // With two or more positionals output stays unset here, and the count check below
            // reports the first extra one.
            case RenderMode::renderDemo:
                if (count == 0)
                    error = "missing OUTPUT";
                else if (count == 1)
                    options.output = resolvePath(positionals[0]);
                break;
            // The input is optional in these modes. Without one, options.input stays unset, which
            // readInputOrDemo answers with the demo clip.
            case RenderMode::renderAll:
            case RenderMode::measureLoudness:
                if (count == 1)
                    options.input = resolvePath(positionals[0]);
                break;
            // Within this parser only takeInputsAndOutput sets renderIntoFolder, and it does so
            // after the switch has chosen its branch.
            case RenderMode::renderIntoFolder:
            case RenderMode::plotResponses:
            case RenderMode::listPlaces:
            case RenderMode::showHelp:
                break;
        }
        // Reads the mode again because takeInputsAndOutput may have changed it to
        // renderIntoFolder, which has no practical limit. For "--demo a.wav b.wav" the limit is 1,
        // so the message names the positional at index 1, b.wav.
        if (error.isEmpty() && count > expectedPositionals(options.mode))
            error = "unexpected argument '" + positionals[expectedPositionals(options.mode)] + "'";
        // Tested after the walk so that --csv may stand before or after --loudness.
        if (error.isEmpty() && options.csv && options.mode != RenderMode::measureLoudness)
            error = "--csv works only with --loudness";
        const bool makesNoise = options.mode == RenderMode::measureLoudness || options.mode == RenderMode::plotResponses;
        if (error.isEmpty() && options.noiseSeconds && ! makesNoise)
            error = "--seconds works only with --loudness and --plot";
    }

    // Several inputs, or an output that names a folder (an existing one, or any ending in a slash),
    // render each input into that folder.
    void takeInputsAndOutput(RenderOptions& options)
    {
        // Needs at least two positionals, which the caller has checked; the last one is the
        // output.
        const auto& last = positionals[positionals.size() - 1];
        const auto output = resolvePath(last);
        // The slash is tested on the text as typed because juce::File drops a trailing one.
        // "a.flac out.wav" is a single render unless out.wav is an existing folder, while "a.flac
        // out/" selects the folder mode even before out exists.
        if (positionals.size() == 2 && ! last.endsWith("/") && ! output.isDirectory())
        {
            options.input = resolvePath(positionals[0]);
            options.output = output;
            return;
        }
        options.mode = RenderMode::renderIntoFolder;
        // Stops one short of the end because the last positional is the output: three positionals
        // give two inputs.
        for (int i = 0; i + 1 < positionals.size(); ++i)
            options.inputs.push_back(resolvePath(positionals[i]));
        options.output = output;
    }

    // Gives the most positionals a mode accepts, not the number it needs; too few are handled in
    // checkPositionals.
    static int expectedPositionals(RenderMode mode)
    {
        switch (mode)
        {
            case RenderMode::renderFile: return 2;
            case RenderMode::renderIntoFolder: return std::numeric_limits<int>::max();
            case RenderMode::renderDemo: return 1;
            case RenderMode::renderAll: return 1;
            case RenderMode::measureLoudness: return 1;
            case RenderMode::plotResponses:
            case RenderMode::listPlaces:
            case RenderMode::showHelp: return 0;
        }
        return 0;
    }

    // Held by reference, so the caller's list has to outlive the parser.
    const juce::StringArray& args;
    juce::StringArray positionals;
    juce::String modeOption;
    juce::String error;
    int index = 0;
    bool optionsEnded = false;
};
} // namespace

ParsedCommandLine parseCommandLine(const juce::StringArray& arguments)
{
    // Each call gets a fresh Parser, so no positionals, error or mode carry over from an earlier
    // one.
    return Parser(arguments).run();
}

juce::String helpText()
{
    // The raw string is printed as it stands, so its line breaks and column alignment are part of
    // the output. The limits in it, such as 0.5 to 600 seconds and places 0 to 99, are plain text,
    // so a change to the constants or the place table has to be repeated here.
    return juce::String::fromUTF8(R"(Usage:
  orbela-render [OPTIONS] INPUT OUTPUT     render INPUT into OUTPUT
  orbela-render [OPTIONS] INPUT... DIR/    render each INPUT into the existing folder DIR,
                                           named after it: a.flac becomes DIR/a.wav (or,
                                           with --format same, DIR/a.flac); one INPUT goes
                                           into a folder when DIR exists or ends in /
  orbela-render [OPTIONS] --demo OUTPUT    render the built-in demo clip
  orbela-render [OPTIONS] --all DIR [INPUT]
                                           render INPUT (or the demo clip) through every
                                           place into DIR, one file per place
                                           (00-middle-of-the-dance-floor.wav, ...)
  orbela-render [OPTIONS] --loudness [INPUT]
                                           print, for every place, how much its
                                           K-weighted loudness (ungated) differs from
                                           the input's on the demo clip (or INPUT) and
                                           on pink noise, then the band the trims were
                                           made for and the places outside it
  orbela-render [OPTIONS] --plot DIR       measure every place's magnitude response and
                                           draw it into DIR, one PNG per place
                                           (00-middle-of-the-dance-floor.png, ...) and
                                           all 100 on one sheet, all.png
  orbela-render --list                     list the places: index, category, Spanish
                                           and English name
  orbela-render --help                     show this text

Options:
  --place P        place by index (0 to 99) or by Spanish or English name, or a run of
                   words found in only one name; case and accents do not matter:
                   "10", "THROUGH THE WALL" and "traves de la pared" all select 10
  --ID VALUE       set a parameter in its own units; ID is one of amount, ambience,
                   size, distance, width, bright, bass, leak, lowcut, presence, drive,
                   comp, rattle, noise, out (for example --amount 60 --distance -40
                   --out -6); values outside a parameter's range are limited to it
  --state FILE     load a saved plug-in state (the state block a host stores, or its
                   PARAMS XML) first; --place and --ID apply after it
  --block N        block size in samples (default 512)
  --jobs N         threads for --all, --loudness, --plot and several inputs, each taking
                   one place or file at a time (default: one per hardware thread); the
                   files, and the lines printed in their order, are the same whatever N
  --format F       wav24 (default), wav32f (32-bit float WAV) or same (the input's
                   format and bit depth: WAV, AIFF or FLAC; the demo clip counts as
                   32-bit float WAV)
  --csv            with --loudness: comma-separated rows (index, English name, change
                   on the clip and on pink noise in dB) instead of the table
  --seconds S      with --loudness and --plot: seconds of pink noise to measure with
                   (default 10 for --loudness, 6 for --plot; from 0.5 to 600)

--loudness and --plot take every place at amount 100 % and every other control at its
default, unless --state or --ID options say otherwise. Loudness changes compare the input
followed by the 2.5 s tail of silence with the output of the same length; the pink noise
is 48 kHz stereo at -20 dBFS RMS. The plots feed the same pink noise to both channels and
show the response coherent with the input (the place's noises average out of it) and the
whole output level, smoothed to 1/6 octave; both include the place's trim. Where a place
wobbles the pitch (tape, vinyl) the output no longer lines up with the input and the
coherent response falls away at high frequencies; read the output level there.

Input files are WAV, AIFF or FLAC, mono or stereo, at any sample rate; files with more
than two channels are refused. The output has the input's sample rate and channels and
lasts 2.5 s longer, so reverbs and echoes ring out. An output is written to a temporary
file beside it and only replaces the target when complete; no input is ever overwritten.

Exit status: 0 on success, 1 when a file cannot be read or written, 2 for a usage error;
--loudness and --plot exit with 0 whatever they measure.
)");
}
