#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"
#include "tests/engine/EngineHarness.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// One place from each category, with the reverbs, reflections and noises turned up so that every
// kind of state (lines, filters, envelopes, oscillators, the noise generator) is in play.
constexpr int placesAcrossCategories[] = { 0, 13, 27, 34, 48, 52, 60, 74, 86, 95 };

void setUpPlace(EngineHarness& harness, int place)
{
    harness.set(ParamId::place, static_cast<float>(place));
    harness.set(ParamId::ambience, 180.0f);
    harness.set(ParamId::noise, 170.0f);
    harness.set(ParamId::rattle, 150.0f);
    harness.set(ParamId::out, -3.0f);
}

// Renders input through the harness in blocks of blockSize and returns the result.
juce::AudioBuffer<float> render(EngineHarness& harness, const juce::AudioBuffer<float>& input, int blockSize)
{
    juce::AudioBuffer<float> output(input);
    harness.run(output, blockSize);
    return output;
}

// Whatever happened before, a preparation starts the same render: the one a fresh instance
// prepared once gives.
TEST(Preparation, EveryPreparationStartsTheSameRender)
{
    const auto prepare = [](EngineHarness& harness) { harness.processor.prepareToPlay(48000.0, 512); };
    const auto use = [](EngineHarness& harness) { render(harness, noiseBuffer(2, 9000, 0.9f, 11), 512); };
    const struct
    {
        const char* history;
        std::function<void(EngineHarness&)> before;
    } cases[] = {
        { "prepared twice in a row", [&](EngineHarness& h) { prepare(h); prepare(h); } },
        { "used, then prepared again", [&](EngineHarness& h) { prepare(h); use(h); prepare(h); } },
        { "used, then prepared twice", [&](EngineHarness& h) { prepare(h); use(h); prepare(h); prepare(h); } },
    };

    const juce::AudioBuffer<float> input = noiseBuffer(2, 24000, 0.8f, 3);
    for (const int place : placesAcrossCategories)
    {
        EngineHarness once;
        setUpPlace(once, place);
        prepare(once);
        const auto reference = render(once, input, 512);
        EXPECT_FALSE(bitIdentical(reference, input, 2)) << "place " << place << " should change the sound";

        for (const auto& c : cases)
        {
            EngineHarness harness;
            setUpPlace(harness, place);
            c.before(harness);
            EXPECT_TRUE(bitIdentical(render(harness, input, 512), reference, 2)) << c.history << ", place " << place;
        }
    }
}

TEST(Preparation, PreparingAgainMidStreamMatchesAFreshInstance)
{
    struct Case
    {
        double fromRate;
        int fromBlock;
        double toRate;
        int toBlock;
        int channels;
    };
    const Case cases[] = {
        { 44100.0, 512, 96000.0, 512, 2 },   // faster rate, same block size
        { 96000.0, 64, 22050.0, 4096, 2 },   // slower rate, larger blocks
        { 48000.0, 512, 48000.0, 128, 2 },   // block size only
        { 192000.0, 1024, 44100.0, 333, 1 }, // mono
    };
    for (const Case& c : cases)
        for (const int place : { 0, 60, 95 })
        {
            EngineHarness used(c.channels);
            EngineHarness fresh(c.channels);
            setUpPlace(used, place);
            setUpPlace(fresh, place);

            used.processor.prepareToPlay(c.fromRate, c.fromBlock);
            render(used, noiseBuffer(c.channels, static_cast<int>(c.fromRate / 2), 0.9f, 5), c.fromBlock);
            used.processor.prepareToPlay(c.toRate, c.toBlock);
            fresh.processor.prepareToPlay(c.toRate, c.toBlock);

            const juce::AudioBuffer<float> input = noiseBuffer(c.channels, static_cast<int>(c.toRate / 2), 0.8f, 9);
            EXPECT_TRUE(bitIdentical(render(used, input, c.toBlock), render(fresh, input, c.toBlock), c.channels))
                << c.fromRate << " Hz / " << c.fromBlock << " to " << c.toRate << " Hz / " << c.toBlock
                << ", place " << place;
            EXPECT_EQ(used.processor.currentSampleRate.load(), c.toRate);
        }
}

TEST(Preparation, BlocksLongerThanAnnouncedGiveTheSameSamples)
{
    const juce::AudioBuffer<float> input = noiseBuffer(2, 20000, 0.8f, 21);
    for (const int place : placesAcrossCategories)
    {
        EngineHarness announced;
        setUpPlace(announced, place);
        announced.processor.prepareToPlay(48000.0, 64);
        const auto reference = render(announced, input, 64);

        for (const int longer : { 65, 4096, 8192, 20000 })
        {
            EngineHarness harness;
            setUpPlace(harness, place);
            harness.processor.prepareToPlay(48000.0, 64);
            EXPECT_TRUE(bitIdentical(render(harness, input, longer), reference, 2))
                << "place " << place << ", blocks of " << longer << " after announcing 64";
        }
    }
}
// A host that restores a project after preparing (JUCE's LV2 client prepares as it is created)
// must hear the restored place from the first sample, not a glide from the values before.
TEST(Preparation, ValuesSetBetweenPreparingAndTheFirstBlockTakeEffectAtOnce)
{
    const juce::AudioBuffer<float> input = noiseBuffer(2, 12000, 0.8f, 5);
    for (const int place : placesAcrossCategories)
    {
        EngineHarness preparedWithValues;
        setUpPlace(preparedWithValues, place);
        preparedWithValues.processor.prepareToPlay(48000.0, 512);

        EngineHarness valuesAfterPreparing;
        valuesAfterPreparing.processor.prepareToPlay(48000.0, 512);
        setUpPlace(valuesAfterPreparing, place);

        EXPECT_TRUE(bitIdentical(render(valuesAfterPreparing, input, 512), render(preparedWithValues, input, 512), 2))
            << "place " << place;
    }
}
} // namespace
