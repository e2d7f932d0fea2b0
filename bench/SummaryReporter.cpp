/*
 * Files finished benchmark runs into maps as they are reported, then prints comparisons once all
 * of them are in. ReportRuns recognises a run by the start of its name and stores its real-time
 * factor by configuration or by place. Finalize then calls the two print methods, which only read
 * those maps.
 */
#include "bench/SummaryReporter.h"

#include "catalogue/PlaceTable.h"

#include <algorithm>
#include <cstdio>
#include <regex>

namespace
{
// The integer after "/key:" in a benchmark name, or -1.
int argument(const std::string& name, const std::string& key)
{
    // Relies on the labels set through ArgNames: in "placeEngine/place:12/rate:48000/block:512"
    // the key "rate" yields 48000.
    std::smatch match;
    return std::regex_search(name, match, std::regex("/" + key + ":(-?[0-9]+)")) ? std::stoi(match[1]) : -1;
}
} // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
    {
        const auto counter = run.counters.find("realtime");
        // Aggregates such as means would enter a place again beside its own runs; benchmarks
        // without this counter are left out.
        if (run.run_type != Run::RT_Iteration || counter == run.counters.end())
            continue;
        const std::string name = run.benchmark_name();
        const Measured measured { run.report_label, counter->second.value };
        if (name.starts_with("placeEngine/"))
        {
            const std::string configuration = std::to_string(argument(name, "rate")) + " Hz, blocks of "
                                            + std::to_string(argument(name, "block"));
            // The index one past the last place marks the neutral run, kept apart so that it
            // cannot rank among the places.
            if (argument(name, "place") == kNumPlaces)
                neutralByConfiguration[configuration] = measured;
            else
                placesByConfiguration[configuration].push_back(measured);
        }
        else if (name.starts_with("silenceAfterLoud/"))
        {
            silenceByPlace[run.report_label][argument(name, "loud_s")] = measured;
        }
    }
}

void SummaryReporter::Finalize()
{
    ConsoleReporter::Finalize();
    printPlaceSummary();
    printSilenceSummary();
}

void SummaryReporter::printPlaceSummary() const
{
    for (auto [configuration, places] : placesByConfiguration)
    {
        // Sorts the loop's own copy, slowest first, leaving the map as it was. Each list got its
        // key from a push_back, so it has a front and a back; with 100 entries the median is index
        // 50, the upper of the middle two.
        std::sort(places.begin(), places.end(), [](const Measured& a, const Measured& b) { return a.realtime < b.realtime; });
        const Measured& worst = places.front();
        const Measured& median = places[places.size() / 2];
        const Measured& best = places.back();
        std::printf("\n%s, %zu places, real-time factor (stereo, one core):\n", configuration.c_str(), places.size());
        std::printf("  worst  %8.0fx  %s\n", worst.realtime, worst.label.c_str());
        std::printf("  median %8.0fx  %s\n", median.realtime, median.label.c_str());
        std::printf("  best   %8.0fx  %s\n", best.realtime, best.label.c_str());
        if (const auto neutral = neutralByConfiguration.find(configuration); neutral != neutralByConfiguration.end())
            std::printf("  %s %.0fx\n", neutral->second.label.c_str(), neutral->second.realtime);
    }
}

void SummaryReporter::printSilenceSummary() const
{
    if (silenceByPlace.empty())
        return;
    std::printf("\nCost of 10 s loud then 50 s silent against 60 s loud (1.00 = the same):\n");
    for (const auto& [place, byLoudSeconds] : silenceByPlace)
    {
        const auto loud = byLoudSeconds.find(60);
        const auto quiet = byLoudSeconds.find(10);
        // Cost is the inverse of the real-time factor, hence loud over quiet: 400x loud and 200x
        // quiet print 2.00, twice the time.
        if (loud != byLoudSeconds.end() && quiet != byLoudSeconds.end())
            std::printf("  %5.2f  %s\n", loud->second.realtime / quiet->second.realtime, place.c_str());
    }
}
