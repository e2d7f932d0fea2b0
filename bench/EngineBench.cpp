#include "bench/BenchSignal.h"
#include "catalogue/PlaceTable.h"
#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int neutral = kNumPlaces; // argument that runs the studio sound (amount 0)

// One stereo block per iteration through place state.range(0) at full amount (or the neutral
// profile, amount 0, for the last argument), at state.range(1) Hz in blocks of state.range(2).
void placeEngine(benchmark::State& state)
{
    const int place = static_cast<int>(state.range(0));
    const double sampleRate = static_cast<double>(state.range(1));
    const int blockSize = static_cast<int>(state.range(2));

    OrbelaProcessor processor;
    processor.paramValues.at(ParamId::place)->store(static_cast<float>(place == neutral ? 0 : place));
    processor.paramValues.at(ParamId::amount)->store(place == neutral ? 0.0f : 100.0f);
    processor.prepareToPlay(sampleRate, blockSize);

    const juce::AudioBuffer<float> source = makeBenchSignal(sampleRate, blockSize);
    const int sourceBlocks = source.getNumSamples() / blockSize;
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

// Every place and the neutral sound at 48 kHz in 512-sample blocks, at 96 kHz, and in blocks of 32.
void everyPlace(benchmark::internal::Benchmark* bench)
{
    for (const auto& [rate, block] : { std::pair { 48000, 512 }, std::pair { 96000, 512 }, std::pair { 48000, 32 } })
        for (int place = 0; place <= neutral; ++place)
            bench->Args({ place, rate, block });
}
} // namespace

BENCHMARK(placeEngine)->Apply(everyPlace)->ArgNames({ "place", "rate", "block" })->Unit(benchmark::kMicrosecond);
