#include "bench/BenchSignal.h"
#include "editor/OrbelaEditor.h"
#include "editor/Ui.h"
#include "processor/OrbelaProcessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <ctime>

namespace
{

constexpr double kSampleRate = 48000.0;
constexpr double kFramesPerSecond = 60.0;
constexpr int kDesignWidth = 900;
constexpr int kDesignHeight = 580;

enum View
{
    mainView,
    browserOpen,
    advancedOpen,
};

// CPU time of the calling thread in milliseconds: the editor paints on this thread alone, and
// other programs sharing the machine do not count.
double threadMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) * 1.0e-6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// A processor that has played a little music, so that the stage has a level ring to analyse.
struct PlayingProcessor
{
    PlayingProcessor()
    {
        processor.prepareToPlay(kSampleRate, kBlockSize);
        playFrame();
    }

    // One display frame's worth of music through the processor.
    void playFrame()
    {
        const int frameSamples = static_cast<int>(kSampleRate / kFramesPerSecond);
        for (int done = 0; done < frameSamples; done += kBlockSize)
        {
            for (int channel = 0; channel < 2; ++channel)
                block.copyFrom(channel, 0, music, channel, next, kBlockSize);
            processor.processBlock(block, midi);
            next = (next + kBlockSize) % (music.getNumSamples() - kBlockSize);
        }
    }

    static constexpr int kBlockSize = 256;
    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    OrbelaProcessor processor;
    const juce::AudioBuffer<float> music = makeBenchSignal(kSampleRate, kBlockSize);
    juce::AudioBuffer<float> block { 2, kBlockSize };
    juce::MidiBuffer midi;
    int next = 0;
};

// One display frame of the open editor per iteration, as its frame callback runs it: the Ui's
// frame work (easing, the stage's animation step, following place, amount and language) and then
// the whole editor painted into an image by JUCE's software renderer. state.range(0) is the
// editor's width (its height follows the design ratio), state.range(1) the view. The music that
// plays between frames is not timed. Times are the thread's CPU time; reports the median and the
// 95th percentile frame.
void editorFrame(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = width * kDesignHeight / kDesignWidth;
    const auto view = static_cast<View>(state.range(1));

    PlayingProcessor playing;
    OrbelaEditor editor(playing.processor);
    editor.setSize(width, height);
    if (view == browserOpen)
        editor.ui->placesButton.onClick();
    else if (view == advancedOpen)
        editor.ui->advancedButton.onClick();
    juce::Image canvas(juce::Image::RGB, width, height, true, juce::SoftwareImageType());

    std::vector<double> frames;
    double time = 1.0;
    for (auto _ : state)
    {
        playing.playFrame();
        const double start = threadMilliseconds();
        editor.ui->onFrame(time);
        {
            juce::Graphics g(canvas);
            editor.paintEntireComponent(g, true);
        }
        const double milliseconds = threadMilliseconds() - start;
        state.SetIterationTime(milliseconds / 1000.0);
        frames.push_back(milliseconds);
        time += 1.0 / kFramesPerSecond;
    }

    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = median(frames);
    state.counters["p95_ms"] = frames.empty() ? 0.0 : frames[frames.size() * 95 / 100];
    static const char* const viewNames[] { "main view", "browser open", "advanced panel open" };
    state.SetLabel(std::to_string(width) + " x " + std::to_string(height) + ", " + viewNames[view]);
}

// Making the editor, as a host's createEditor does, on a processor that already made one (so that
// what is built once per process is not counted; the first editor's time is reported apart).
void editorConstruction(benchmark::State& state)
{
    PlayingProcessor playing;
    double start = threadMilliseconds();
    auto editor = std::make_unique<OrbelaEditor>(playing.processor);
    const double firstMilliseconds = threadMilliseconds() - start;
    editor.reset();

    std::vector<double> times;
    for (auto _ : state)
    {
        start = threadMilliseconds();
        editor = std::make_unique<OrbelaEditor>(playing.processor);
        const double milliseconds = threadMilliseconds() - start;
        state.SetIterationTime(milliseconds / 1000.0);
        times.push_back(milliseconds);
        editor.reset();
    }
    state.counters["median_ms"] = median(times);
    state.counters["first_ms"] = firstMilliseconds;
}
} // namespace

BENCHMARK(editorFrame)
    ->ArgsProduct({ { kDesignWidth, 2 * kDesignWidth }, { mainView, browserOpen, advancedOpen } })
    ->ArgNames({ "width", "view" })
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(editorConstruction)->UseManualTime()->Unit(benchmark::kMillisecond);
