#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>

// Limits that every torture run must keep.
inline constexpr float kTortureCeiling = 1000.0f;       // +60 dBFS: no output sample may reach it
inline constexpr float kTortureSilence = 1.0e-5f;       // -100 dBFS: the tail must fall below it
inline constexpr double kTortureMaxDecaySeconds = 30.0; // ... within this long after the input stops
inline constexpr double kTortureQuietHoldSeconds = 2.0; // longer than any delay line of the chain

// One run: a fresh processor at the given rate and channel count is fed a loud, varied signal for
// loudSeconds while random parameters change before every block of random length (0 to 8192
// samples), with amount held at 100 over the last quarter; then the input is silent, the parameters
// stay, and the run goes on until the output has stayed below kTortureSilence for
// kTortureQuietHoldSeconds.
struct TortureSetup
{
    double sampleRate = 48000.0;
    int channels = 2;
    double loudSeconds = 2.0;
    std::uint64_t seed = 1;
};

// What a run saw. fault describes the first broken limit (where, and with which place) and is empty
// when every limit held; the run stops at a fault.
struct TortureReport
{
    std::string fault;
    float peak = 0.0f;            // largest output magnitude, input and tail
    double decaySeconds = 0.0;    // from the end of the input to the last sample at or above -100 dBFS
    double simulatedSeconds = 0.0;
    std::uint64_t outputHash = 0; // FNV-1a over the bits of every output sample, in order
    std::size_t heapCalls = 0;    // made on the audio thread inside processBlock
    long blocks = 0;
    long emptyBlocks = 0;
    int smallestBlock = 0;        // of the blocks with samples
    int largestBlock = 0;
    std::bitset<100> placesVisited;
};

// Runs one torture pass; the same setup always gives the same report.
TortureReport runTorture(const TortureSetup& setup);
