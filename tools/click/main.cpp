// Measures clicks on a sustained tone: place switches along a shuffled order of all places, and
// every continuous control jumping and sweeping end to end on every place. Prints the worst
// cases and how many pass the bound of +6 dB over the louder steady state. A place's own random
// events are not counted as clicks: a control move is held window by window against the same run
// without it, and a switch (or a move of amount or noise, which changes when those events fall)
// against the loudest window of either side rendered alone for ten seconds.
//
//   orbela-clicks [--seed N] [--order A,B,C...] [--switches-only | --controls-only]
//                 [--control ID] [--place N] [--skip A,B,...] [--changes N] [--hold ID=VALUE ...]
//                 [--list]

#include "catalogue/PlaceTable.h"
#include "tools/click/ClickScenarios.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace
{
// Scores are compared with a strict greater-than, so an excess of exactly 6.0 dB still passes.
constexpr double boundDb = 6.0;

// The defaults describe a run without arguments: both reports, all places, seed 1 and four changes
// per control move.
struct Options
{
    std::uint32_t seed = 1;
    // Fewer than two entries count as no order, since a switch needs a place to leave and one to
    // enter; the shuffle from seed is used instead.
    std::vector<int> order;
    bool switches = true;
    bool controls = true;
    juce::String control;
    // -1 means all places; parse clamps a given number into the table, so a negative value never
    // comes from the command line.
    int place = -1;
    std::vector<int> skipped;  // places the control moves leave out
    int changes = 4;
    bool list = false;
    std::vector<HeldParameter> held;
};

// The index goes into the table unchecked, so it must lie in 0 to kNumPlaces - 1; parse clamps
// --place and --order to that range.
const char* placeName(int index)
{
    return placeTable()[static_cast<std::size_t>(index)].nameEn;
}

// Walks the arguments once. An option with a value consumes the following argument through ++i,
// and the first argument that no branch accepts ends the parse with false, leaving options partly
// filled.
bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        // When an option that needs a value comes last, its branch is passed over and the final
        // else rejects the command line.
        const bool hasValue = i + 1 < argc;
        // The text is read as a 64-bit number, so seeds from 2147483648 to 4294967295 also reach
        // the unsigned 32-bit field unchanged.
        if (arg == "--seed" && hasValue)
            options.seed = static_cast<std::uint32_t>(juce::String(argv[++i]).getLargeIntValue());
        else if (arg == "--order" && hasValue)
            for (const auto& item : juce::StringArray::fromTokens(argv[++i], ",", ""))
                options.order.push_back(std::clamp(item.getIntValue(), 0, kNumPlaces - 1));
        else if (arg == "--switches-only")
            options.controls = false;
        else if (arg == "--controls-only")
            options.switches = false;
        else if (arg == "--control" && hasValue)
            options.control = argv[++i];
        else if (arg == "--place" && hasValue)
            options.place = std::clamp(juce::String(argv[++i]).getIntValue(), 0, kNumPlaces - 1);
        else if (arg == "--skip" && hasValue)
            for (const auto& item : juce::StringArray::fromTokens(argv[++i], ",", ""))
                options.skipped.push_back(item.getIntValue());
        else if (arg == "--changes" && hasValue)
            options.changes = std::max(1, juce::String(argv[++i]).getIntValue());
        else if (arg == "--list")
            options.list = true;
        else if (arg == "--hold" && hasValue)
        {
            // Splits at the first equals sign: place=7 gives the id place and the value text 7.
            const juce::String setting(argv[++i]);
            const juce::String id = setting.upToFirstOccurrenceOf("=", false, false);
            const auto index = parameterIndex(id.toStdString());
            // An index at or past the table's size marks an unknown id and must be caught before
            // the lookup below. The equals sign needs its own test because upToFirstOccurrenceOf
            // returns the whole text when there is none, so a bare id would pass as known.
            if (index >= kParameters.size() || ! setting.contains("="))
                return false;
            // The id is taken from kParameters, because the local string ends with this branch.
            // Value text that is not a number reads as 0.
            options.held.push_back({ kParameters[index].id, setting.fromFirstOccurrenceOf("=", false, false).getFloatValue() });
        }
        else
            return false;
    }
    return true;
}

// Measures every switch first, then prints the summary and the list from one sorted set of scores.
void reportSwitches(const Options& options)
{
    const std::vector<int> order = options.order.size() >= 2 ? options.order : shuffledPlaces(options.seed);
    std::vector<SwitchScore> scores = measurePlaceSwitches(order, options.held);
    // Worst first: the summary takes its worst case from the front, and the loop below relies on
    // the order to stop early.
    std::sort(scores.begin(), scores.end(),
              [](const SwitchScore& a, const SwitchScore& b) { return a.score.excessDb > b.score.excessDb; });
    const auto over = std::count_if(scores.begin(), scores.end(),
                                    [](const SwitchScore& s) { return s.score.excessDb > boundDb; });
    if (options.order.size() >= 2)
        std::printf("Place switches along the given order\n");
    else
        std::printf("Place switches, all places shuffled with seed %u\n", options.seed);
    std::printf("  over +%.0f dB: %d of %d; worst %+.1f dB\n", boundDb, static_cast<int>(over),
                static_cast<int>(scores.size()), scores.front().score.excessDb);
    for (const SwitchScore& s : scores)
    {
        // With excesses of 9, 7 and 5 dB the loop prints two rows and stops at the third; with
        // --list it prints all three.
        if (s.score.excessDb <= boundDb && ! options.list)
            break;
        std::printf("  %2d -> %2d  %+6.1f dB at %5.1f ms  (window %6.1f, steady %6.1f dBFS)  %s -> %s\n", s.from,
                    s.to, s.score.excessDb, s.score.worstWindowMs, s.score.worstWindowDb, s.score.steadyDb,
                    placeName(s.from), placeName(s.to));
    }
}

// One control under one kind of move, gathered over the places measured.
struct ControlResult
{
    // Starts far below the bound so that a measured place replaces it; it stays at -1000 when all
    // places were skipped.
    double worstDb = -1000.0;
    int worstPlace = 0;
    double worstMs = 0.0;
    // Each place over the bound with its worst excess in dB, highest first.
    std::vector<std::pair<int, double>> overBound;
};

// Takes the worst score within each place, then the worst of those. Places scoring 4, 9 and 7 dB
// give worstDb 9 and an overBound list of 9 and 7.
ControlResult measureControl(const ParameterSpec& control, ControlMove move, const Options& options)
{
    ControlResult result;
    // A single chosen place becomes a range of one, so the same loop serves both cases and the
    // skip list still applies to it.
    const int first = options.place >= 0 ? options.place : 0;
    const int last = options.place >= 0 ? options.place : kNumPlaces - 1;
    for (int place = first; place <= last; ++place)
    {
        // Skipped numbers are not clamped when parsed; one outside the table matches no place and
        // has no effect.
        if (std::find(options.skipped.begin(), options.skipped.end(), place) != options.skipped.end())
            continue;
        // Reset for each place, so that a loud place does not leak into the result of the next.
        double worst = -1000.0;
        double worstMs = 0.0;
        for (const ClickScore& score : measureControlMoves(control, place, move, options.changes, options.held))
            if (score.excessDb > worst)
            {
                worst = score.excessDb;
                worstMs = score.worstWindowMs;
            }
        if (worst > result.worstDb)
        {
            result.worstDb = worst;
            result.worstPlace = place;
            result.worstMs = worstMs;
        }
        if (worst > boundDb)
            result.overBound.emplace_back(place, worst);
    }
    std::sort(result.overBound.begin(), result.overBound.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    return result;
}

void reportControls(const Options& options)
{
    const juce::String where = options.place >= 0 ? juce::String(placeName(options.place))
                               : options.skipped.empty() ? juce::String("every place")
                                                         : "every place but " + juce::String(options.skipped.size());
    std::printf("Controls end to end, %d changes each, on %s\n", options.changes, where.toRawUTF8());
    std::printf("  %-9s  %-34s  %-34s\n", "control", "jump: worst (place, at) / over", "sweep: worst (place, at) / over");
    for (const ParameterSpec& control : continuousControls())
    {
        if (options.control.isNotEmpty() && options.control != control.id)
            continue;
        // Jump and sweep are measured apart, since a control may pass one and exceed the bound on
        // the other.
        const ControlResult jump = measureControl(control, ControlMove::jump, options);
        const ControlResult sweep = measureControl(control, ControlMove::sweep, options);
        std::printf("  %-9s  %+6.1f dB (%2d, %5.1f ms) / %3d       %+6.1f dB (%2d, %5.1f ms) / %3d\n", control.id,
                    jump.worstDb, jump.worstPlace, jump.worstMs, static_cast<int>(jump.overBound.size()),
                    sweep.worstDb, sweep.worstPlace, sweep.worstMs, static_cast<int>(sweep.overBound.size()));
        if (options.list)
            for (const auto* result : { &jump, &sweep })
            {
                std::printf("      %s:", result == &jump ? "jump" : "sweep");
                for (const auto& [place, db] : result->overBound)
                    std::printf(" %d (%+.1f)", place, db);
                std::printf("\n");
            }
        // Pushes the finished row out before the next control is measured, so progress shows even
        // when stdout is piped and buffered.
        std::fflush(stdout);
    }
}
} // namespace

// Returns 2 for a command line that parse rejects and 0 after the reports, whatever the scores
// were; a caller has to read the printed text to learn of excesses.
int main(int argc, char** argv)
{
    Options options;
    if (! parse(argc, argv, options))
    {
        std::fprintf(stderr, "usage: orbela-clicks [--seed N] [--order A,B,...] [--switches-only | --controls-only]\n"
                             "                     [--control ID] [--place N] [--skip A,B,...] [--changes N]\n"
                             "                     [--hold ID=VALUE ...] [--list]\n");
        return 2;
    }
    // Keeps JUCE's message manager alive for both reports, so it must be declared before them and
    // last until main returns.
    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    if (options.switches)
        reportSwitches(options);
    if (options.controls)
        reportControls(options);
    return 0;
}
