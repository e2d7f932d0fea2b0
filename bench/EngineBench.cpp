#include "catalogue/PlaceTable.h"
#include "processor/OrbelaProcessor.h"
#include "processor/ParameterIds.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int sourceBlocks = 94; // about one second of input, looped
constexpr int neutral = kNumPlaces; // argument that runs the studio sound (amount 0)

// About a second of music-like stereo input: a bass line, a chord and a noise floor at -20 dBFS,
// with the channels slightly apart.
juce::AudioBuffer<float> makeSource()
{
    juce::AudioBuffer<float> source(2, blockSize * sourceBlocks);
    const double pi = 3.14159265358979323846;
    std::uint32_t state = 12345u;
    for (int i = 0; i < source.getNumSamples(); ++i)
    {
        const double t = static_cast<double>(i) / sampleRate;
        const double bass = 0.3 * std::sin(2.0 * pi * 55.0 * t) * (0.6 + 0.4 * std::sin(2.0 * pi * 2.0 * t));
        const double chord = 0.08 * (std::sin(2.0 * pi * 440.0 * t) + std::sin(2.0 * pi * 554.37 * t)
                                     + std::sin(2.0 * pi * 659.26 * t));
        for (int ch = 0; ch < 2; ++ch)
        {
            state = state * 1664525u + 1013904223u;
            const double noise = 0.1 * (static_cast<double>(state >> 8) / 16777216.0 - 0.5);
            const double spread = ch == 0 ? 1.0 : 0.9;
            source.setSample(ch, i, static_cast<float>(bass + spread * chord + noise));
        }
    }
    return source;
}

// One 512-sample stereo block at 48 kHz per iteration, for place state.range(0) at full amount,
// or the neutral profile (amount 0) for the last argument.
void placeEngine(benchmark::State& state)
{
    const int place = static_cast<int>(state.range(0));
    OrbelaProcessor processor;
    processor.paramValues.at(ParamId::place)->store(static_cast<float>(place == neutral ? 0 : place));
    processor.paramValues.at(ParamId::amount)->store(place == neutral ? 0.0f : 100.0f);
    processor.prepareToPlay(sampleRate, blockSize);

    const juce::AudioBuffer<float> source = makeSource();
    juce::AudioBuffer<float> block(2, blockSize);
    juce::MidiBuffer midi;
    int next = 0;
    for (auto _ : state)
    {
        for (int ch = 0; ch < 2; ++ch)
            block.copyFrom(ch, 0, source, ch, next * blockSize, blockSize);
        processor.processBlock(block, midi);
        benchmark::DoNotOptimize(block.getReadPointer(0));
        next = (next + 1) % sourceBlocks;
    }

    const double frames = static_cast<double>(state.iterations()) * blockSize;
    // Seconds per stereo frame (shown with an SI prefix), and seconds of audio per second of work.
    state.counters["per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["realtime"] = benchmark::Counter(frames / sampleRate, benchmark::Counter::kIsRate);
    state.SetLabel(place == neutral ? "neutral (amount 0)" : placeTable()[static_cast<std::size_t>(place)].nameEn);
}
} // namespace

BENCHMARK(placeEngine)->DenseRange(0, neutral, 1)->Unit(benchmark::kMicrosecond);
