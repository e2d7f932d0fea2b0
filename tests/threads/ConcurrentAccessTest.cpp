/*
 * Drives one processor from four threads at once, then checks that its audio stayed finite, that
 * the values an editor reads stayed in range and that its state still survives a save and load.
 * The run methods share a start barrier and a done flag, which the audio thread raises after its
 * last block to end the other loops. Faults met on the way are counted in atomics, and the test
 * body judges them after joining all four threads.
 */
#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace
{
constexpr int kAudioBlocks = 200; // about 2 s of audio at 48 kHz in blocks of 512
constexpr int kBlockSize = 512;

// The threads a host runs at once around one processor: audio, state saving and loading, automation
// and the editor's animation. Each side thread loops until the audio thread has finished its blocks;
// the audio thread starts only when all of them are running, so they overlap.
class ConcurrentAccess : public testing::Test
{
protected:
    // Runs before the test body starts a thread, so preparing never overlaps with processBlock().
    void SetUp() override { processor.prepareToPlay(48000.0, kBlockSize); }

    void runAudio()
    {
        waitForEveryone();
        juce::AudioBuffer<float> block(2, kBlockSize);
        juce::MidiBuffer midi;
        juce::Random random(17);
        for (int b = 0; b < kAudioBlocks; ++b)
        {
            // Refilled for each block because processBlock() works in place. nextFloat() lies in
            // [0, 1), so samples lie in about [-0.8, 0.8): 0.5 gives 0.
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < kBlockSize; ++i)
                    block.setSample(ch, i, random.nextFloat() * 1.6f - 0.8f);
            processor.processBlock(block, midi);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < kBlockSize; ++i)
                    if (! std::isfinite(block.getSample(ch, i)))
                        audioFaults.fetch_add(1);
        }
        // Without this store the side loops would never end and the joins would hang.
        audioDone.store(true);
    }

    void runStateTraffic()
    {
        // The foreign state is made before the barrier, so this setup takes no time from the
        // overlap with audio.
        OrbelaProcessor other;
        other.apvts.getParameter(ParamId::place)->setValueNotifyingHost(0.6f);
        juce::MemoryBlock foreign;
        other.getStateInformation(foreign);

        waitForEveryone();
        juce::MemoryBlock own;
        while (! audioDone.load())
        {
            // Own state must be saved before the foreign one overwrites it; each round then swings
            // the parameters there and back.
            processor.getStateInformation(own);
            processor.setStateInformation(foreign.getData(), static_cast<int>(foreign.getSize()));
            processor.setStateInformation(own.getData(), static_cast<int>(own.getSize()));
        }
    }

    void runAutomation()
    {
        waitForEveryone();
        juce::Random random(23);
        const auto& parameters = processor.getParameters();
        while (! audioDone.load())
            parameters[random.nextInt(parameters.size())]->setValueNotifyingHost(random.nextFloat());
    }

    void runEditorReads()
    {
        waitForEveryone();
        while (! audioDone.load())
        {
            // Relaxed loads suffice, since each value is judged by itself and no order between
            // them is assumed.
            const int position = processor.scopeWritePos.load(std::memory_order_relaxed);
            float ringSum = 0.0f;
            // One NaN or infinity makes the whole sum non-finite, so a single test covers the
            // ring.
            for (const auto& sample : processor.scopeRing)
                ringSum += std::abs(sample.load(std::memory_order_relaxed));
            const float peak = processor.peakLevel.load();
            if (position < 0 || position >= kScopeSize || ! std::isfinite(ringSum) || ! std::isfinite(peak)
                || peak < 0.0f || ! juce::exactlyEqual(processor.currentSampleRate.load(), 48000.0)
                || processor.language.load() < 0)
                editorFaults.fetch_add(1);
        }
    }

    OrbelaProcessor processor;
    std::atomic<int> audioFaults { 0 };
    std::atomic<int> editorFaults { 0 };

private:
    void waitForEveryone()
    {
        // The 4 must match the number of threads the test starts: with fewer, everyone here would
        // spin forever.
        started.fetch_add(1);
        while (started.load() < 4)
            std::this_thread::yield();
    }

    std::atomic<int> started { 0 };
    std::atomic<bool> audioDone { false };
};

TEST_F(ConcurrentAccess, AudioStateAutomationAndEditorReadsRunTogether)
{
    std::thread audio([this] { runAudio(); });
    std::thread state([this] { runStateTraffic(); });
    std::thread automation([this] { runAutomation(); });
    std::thread editor([this] { runEditorReads(); });
    for (std::thread* thread : { &audio, &state, &automation, &editor })
        thread->join();

    EXPECT_EQ(audioFaults.load(), 0) << "blocks with samples that are not finite";
    EXPECT_EQ(editorFaults.load(), 0) << "editor reads of values out of range";
    for (const auto& parameter : kParameters)
    {
        const float value = processor.paramValues.at(parameter.id)->load();
        const auto range = processor.apvts.getParameterRange(parameter.id);
        EXPECT_TRUE(value >= range.start && value <= range.end) << parameter.id << " = " << value;
    }

    OrbelaProcessor fresh;
    juce::MemoryBlock saved;
    processor.getStateInformation(saved);
    fresh.setStateInformation(saved.getData(), static_cast<int>(saved.getSize()));
    // Compared exactly, which is fair only because no thread changes the processor any more.
    for (const auto& parameter : kParameters)
        EXPECT_EQ(fresh.paramValues.at(parameter.id)->load(), processor.paramValues.at(parameter.id)->load()) << parameter.id;
}
} // namespace
