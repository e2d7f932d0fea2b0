#include "bench/BenchSignal.h"
#include "catalogue/PlaceTable.h"
#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int passBlocks = static_cast<int>(60.0 * sampleRate / blockSize);

// One iteration is a 60 s pass through place state.range(0), freshly prepared: loud throughout,
// or loud for the first state.range(1) seconds and silent after. Silence must cost no more than
// music: denormals in the decaying tails or work that follows the level would show here.
void silenceAfterLoud(benchmark::State& state)
{
    const int place = static_cast<int>(state.range(0));
    const int loudBlocks = static_cast<int>(static_cast<double>(state.range(1)) * sampleRate / blockSize);

    OrbelaProcessor processor;
    processor.paramValues.at(ParamId::place)->store(static_cast<float>(place));
    processor.paramValues.at(ParamId::amount)->store(100.0f);

    const juce::AudioBuffer<float> source = makeBenchSignal(sampleRate, blockSize);
    const int sourceBlocks = source.getNumSamples() / blockSize;
    juce::AudioBuffer<float> block(2, blockSize);
    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        state.PauseTiming();
        processor.prepareToPlay(sampleRate, blockSize);
        state.ResumeTiming();
        for (int b = 0; b < passBlocks; ++b)
        {
            if (b < loudBlocks)
                for (int ch = 0; ch < 2; ++ch)
                    block.copyFrom(ch, 0, source, ch, (b % sourceBlocks) * blockSize, blockSize);
            else
                block.clear();
            processor.processBlock(block, midi);
            benchmark::DoNotOptimize(block.getReadPointer(0));
        }
    }
    state.counters["realtime"] = benchmark::Counter(60.0 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
    state.SetLabel(placeTable()[static_cast<std::size_t>(place)].nameEn);
}

// The heaviest places, the long reverbs, a gated noise bed and a phone line; 60 s loud, then 10 s.
void heavyAndNoisyPlaces(benchmark::internal::Benchmark* bench)
{
    for (const int place : { 12, 34, 82, 70, 73, 60 })
        for (const int loudSeconds : { 60, 10 })
            bench->Args({ place, loudSeconds });
}
} // namespace

BENCHMARK(silenceAfterLoud)
    ->Apply(heavyAndNoisyPlaces)
    ->ArgNames({ "place", "loud_s" })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
