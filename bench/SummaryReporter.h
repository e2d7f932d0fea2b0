#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, followed by the figures that matter: for every sample rate and block size
// the worst, median and best place as real-time factors, the neutral sound, and for every place
// of the silence check how 10 s loud then 50 s silent costs against 60 s loud.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    explicit SummaryReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Measured
    {
        std::string label;
        double realtime;
    };

    void printPlaceSummary() const;
    void printSilenceSummary() const;

    std::map<std::string, std::vector<Measured>> placesByConfiguration;
    std::map<std::string, Measured> neutralByConfiguration;
    std::map<std::string, std::map<int, Measured>> silenceByPlace; // place name -> loud seconds -> cost
};
