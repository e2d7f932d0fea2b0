#include "tests/torture/AutomationTorture.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// orbela-soak [HOURS [FIRST_SEED]]: automation torture runs of a simulated minute each, cycling
// through every sample rate in mono and stereo with a new seed per run, until HOURS (default 1) of
// audio have been simulated. Exit status 0 when every run kept every limit, 1 at the first that did
// not (its seed, rate and channels are printed so the run can be repeated), 2 for a usage error.
int main(int argc, char** argv)
{
    const double hours = argc > 1 ? std::atof(argv[1]) : 1.0;
    const std::uint64_t firstSeed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (argc > 3 || ! (hours > 0.0))
    {
        std::fprintf(stderr, "usage: orbela-soak [HOURS [FIRST_SEED]]\n");
        return 2;
    }

    constexpr double rates[] = { 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0 };
    constexpr double loudSeconds = 60.0;
    const auto start = std::chrono::steady_clock::now();
    double simulated = 0.0;
    double longestDecay = 0.0;
    float loudest = 0.0f;
    long blocks = 0;
    int runs = 0;

    for (std::uint64_t seed = firstSeed; simulated < hours * 3600.0; ++seed, ++runs)
    {
        const TortureSetup setup { rates[runs % 7], 1 + (runs / 7) % 2, loudSeconds, seed };
        const TortureReport report = runTorture(setup);
        simulated += report.simulatedSeconds;
        longestDecay = std::max(longestDecay, report.decaySeconds);
        loudest = std::max(loudest, report.peak);
        blocks += report.blocks;

        if (! report.fault.empty() || report.heapCalls != 0)
        {
            std::printf("FAIL seed %llu, %.0f Hz, %d channel(s): %s%s\n", static_cast<unsigned long long>(seed),
                        setup.sampleRate, setup.channels, report.fault.c_str(),
                        report.heapCalls != 0 ? " (the audio thread used the heap)" : "");
            return 1;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("seed %llu, %6.0f Hz, %d ch: peak %+5.1f dBFS, tail %4.1f s, %3zu places | %6.2f h simulated in %.0f s\n",
                    static_cast<unsigned long long>(seed), setup.sampleRate, setup.channels,
                    20.0 * std::log10(std::max(report.peak, 1.0e-10f)), report.decaySeconds,
                    report.placesVisited.count(), simulated / 3600.0, wall);
        std::fflush(stdout);
    }

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("PASS %d runs, %ld blocks, %.2f h simulated in %.0f s wall; loudest %+.1f dBFS, longest tail %.1f s\n",
                runs, blocks, simulated / 3600.0, wall, 20.0 * std::log10(std::max(loudest, 1.0e-10f)), longestDecay);
    return 0;
}
