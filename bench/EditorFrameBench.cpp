#include "bench/BenchSignal.h"
#include "editor/OrbelaEditor.h"
#include "editor/Ui.h"
#include "engine/ParameterTable.h"
#include "processor/EditorFeed.h"
#include "processor/OrbelaProcessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The output the editor's stage analyses: a kick on every eighth note at 128 beats per minute with
// a burst of hi-hat noise after each, or silence. Published into the processor's feed directly, so
// the beats do not depend on what the current place does to the bass.
class StageMusic
{
public:
    explicit StageMusic(bool beats) : beating(beats) {}

    // One display frame of output, as the audio thread would leave it.
    void playFrame(OrbelaProcessor& processor)
    {
        constexpr double pi = 3.14159265358979323846;
        constexpr double beatSeconds = 60.0 / 128.0 / 2.0;
        for (int i = 0; i < block.getNumSamples(); ++i, ++sample)
        {
            const double t = std::fmod(static_cast<double>(sample) / kSampleRate, beatSeconds);
            noise = noise * 1664525u + 1013904223u;
            const double white = static_cast<double>(noise >> 8) / 16777216.0 - 0.5;
            const double kick = 0.8 * std::sin(2.0 * pi * 52.0 * t) * std::exp(-t / 0.12);
            const double hat = t > 0.5 * beatSeconds ? 0.3 * white * std::exp(-(t - 0.5 * beatSeconds) / 0.05) : 0.0;
            const auto value = beating ? static_cast<float>(kick + hat) : 0.0f;
            block.setSample(0, i, value);
            block.setSample(1, i, value);
        }
        publishToEditor(block, 2, processor.scopeRing, processor.scopeWritePos, processor.peakLevel);
    }

private:
    bool beating;
    juce::AudioBuffer<float> block { 2, static_cast<int>(kSampleRate / kFramesPerSecond) };
    long long sample = 0;
    std::uint32_t noise = 12345u;
};

enum StageMusicKind
{
    atRest,
    onBeats,
};

// One display frame of the main view with the stage, as editorFrame, while the stage's music beats
// or rests: state.range(0) the editor's width, state.range(1) the amount in percent,
// state.range(2) the music, state.range(3) whether the stage is shown (hidden, the frame still runs
// its animation step but paints none of it, which leaves the stage's own painting as the
// difference). Reports the median and 95th percentile frame and the median of each part.
void stageFrame(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = width * kDesignHeight / kDesignWidth;
    const auto amount = static_cast<float>(state.range(1));
    const auto music = static_cast<StageMusicKind>(state.range(2));
    const bool stageShown = state.range(3) != 0;

    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    OrbelaProcessor processor;
    processor.prepareToPlay(kSampleRate, 256);
    auto& amountParameter = *processor.apvts.getParameter(ParamId::amount);
    amountParameter.setValueNotifyingHost(amountParameter.convertTo0to1(amount));
    OrbelaEditor editor(processor);
    editor.setSize(width, height);
    editor.ui->stage.setVisible(stageShown);
    StageMusic output(music == onBeats);
    juce::Image canvas(juce::Image::RGB, width, height, true, juce::SoftwareImageType());

    double time = 1.0;
    std::vector<double> steps;
    std::vector<double> paints;
    std::vector<double> frames;
    const auto frame = [&](bool timed) {
        output.playFrame(processor);
        const double start = threadMilliseconds();
        editor.ui->onFrame(time);
        const double stepped = threadMilliseconds();
        {
            juce::Graphics g(canvas);
            editor.paintEntireComponent(g, true);
        }
        const double end = threadMilliseconds();
        time += 1.0 / kFramesPerSecond;
        if (timed)
        {
            steps.push_back(stepped - start);
            paints.push_back(end - stepped);
            frames.push_back(end - start);
            state.SetIterationTime((end - start) / 1000.0);
        }
    };
    // Two seconds first, so that the rings and sparkles of the beats are alive and a resting cloud
    // has settled.
    for (int i = 0; i < 120; ++i)
        frame(false);
    for (auto _ : state)
        frame(true);

    const auto& animation = editor.ui->stage.animation;
    state.counters["median_ms"] = median(frames);
    std::sort(frames.begin(), frames.end());
    state.counters["p95_ms"] = frames.empty() ? 0.0 : frames[frames.size() * 95 / 100];
    state.counters["frame_work_ms"] = median(steps);
    state.counters["paint_ms"] = median(paints);
    state.counters["rings"] = static_cast<double>(animation.rings.size());
    state.SetLabel(std::to_string(width) + " x " + std::to_string(height) + ", amount "
                   + std::to_string(static_cast<int>(amount)) + " %, " + (music == onBeats ? "beats" : "rest")
                   + (stageShown ? "" : ", stage hidden"));
}
} // namespace

BENCHMARK(editorFrame)
    ->ArgsProduct({ { kDesignWidth, 2 * kDesignWidth }, { mainView, browserOpen, advancedOpen } })
    ->ArgNames({ "width", "view" })
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(editorConstruction)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(stageFrame)
    ->ArgsProduct({ { kDesignWidth, 2 * kDesignWidth }, { 100, 50 }, { onBeats, atRest }, { 1, 0 } })
    ->ArgNames({ "width", "amount", "music", "stage" })
    ->UseManualTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);
