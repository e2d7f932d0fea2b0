/*
 * Feeds NaN and both infinities into the full chain and checks how far the damage reaches in time.
 * Two harnesses with equal settings run side by side, one of them receiving the bad sample, and
 * their outputs are compared bit for bit. One test looks at the blocks after the burst, the other
 * at those before it.
 */
#include "tests/engine/EngineHarness.h"

#include "engine/ParameterTable.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
bool allFinite(const juce::AudioBuffer<float>& buffer)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite(buffer.getSample(ch, i)))
                return false;
    return true;
}

// Places whose chains hold long state: reverbs, echo, codec, compressor, wobble.
constexpr int kPlaces[] = { 0, 30, 34, 60, 73, 82, 96 };
constexpr int kBlock = 512;  // a multiple of the 16-sample glide step

TEST(NonFiniteInput, ABurstIsForgottenWithinOneBlockAndTheChainStartsAfresh)
{
    const float poison[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity() };
    for (const int place : kPlaces)
        for (const float bad : poison)
        {
            EngineHarness hit;
            EngineHarness fresh;
            for (auto* harness : { &hit, &fresh })
            {
                harness->set(ParamId::place, static_cast<float>(place));
                harness->prepare(48000.0);
            }

            auto burst = noiseBuffer(2, kBlock, 0.5f, 7);
            burst.setSample(0, 100, bad);
            hit.run(burst, kBlock);

            auto after = noiseBuffer(2, 4 * kBlock, 0.5f, 9);
            // Copied before either run, since run() overwrites the buffer it is given.
            auto expected = after;
            hit.run(after, kBlock);
            // This harness never saw the burst block, so the outputs agree only if that block,
            // finite noise included, leaves no trace in the other one.
            fresh.run(expected, kBlock);
            EXPECT_TRUE(allFinite(after)) << "place " << place << " input " << bad;
            EXPECT_TRUE(bitIdentical(after, expected, 2)) << "place " << place << " input " << bad;
        }
}

TEST(NonFiniteInput, FiniteBlocksBeforeTheBurstAreUntouched)
{
    EngineHarness hit;
    EngineHarness clean;
    for (auto* harness : { &hit, &clean })
    {
        harness->set(ParamId::place, 34.0f);
        harness->prepare(44100.0);
    }
    auto signal = noiseBuffer(2, 8 * kBlock, 0.5f, 3);
    auto reference = signal;
    // Sample 3077 lies in the seventh block of 512, so the first six blocks, 3072 samples, are
    // rendered before the NaN arrives.
    signal.setSample(1, 6 * kBlock + 5, std::numeric_limits<float>::quiet_NaN());
    hit.run(signal, kBlock);
    clean.run(reference, kBlock);

    // Refers to the channels of signal without copying them.
    const juce::AudioBuffer<float> before(signal.getArrayOfWritePointers(), 2, 0, 6 * kBlock);
    const juce::AudioBuffer<float> referenceBefore(reference.getArrayOfWritePointers(), 2, 0, 6 * kBlock);
    EXPECT_TRUE(bitIdentical(before, referenceBefore, 2));
}
} // namespace
