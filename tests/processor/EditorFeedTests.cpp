/*
 * Checks what the audio side hands the editor: a ring of mono samples with its write position, and
 * a peak level. Feed owns the three atomics and passes them to publishToEditor, so successive
 * blocks within a test build on each other.
 */
#include "processor/EditorFeed.h"

#include <gtest/gtest.h>

namespace
{
struct Feed
{
    ScopeRing ring {};
    std::atomic<int> position { 0 };
    std::atomic<float> peak { 0.0f };

    void publish(const juce::AudioBuffer<float>& buffer, int channels)
    {
        publishToEditor(buffer, channels, ring, position, peak);
    }
};

juce::AudioBuffer<float> constantBlock(int channels, int samples, float left, float right)
{
    juce::AudioBuffer<float> buffer(channels, samples);
    buffer.clear();
    for (int i = 0; i < samples; ++i)
    {
        buffer.setSample(0, i, left);
        if (channels > 1)
            buffer.setSample(1, i, right);
    }
    return buffer;
}

TEST(EditorFeed, ScopeHoldsTheMonoMixAndWraps)
{
    Feed feed;
    // The mono mix is the mean of the channels: (0.5 - 0.25) / 2 = 0.125.
    feed.publish(constantBlock(2, 4000, 0.5f, -0.25f), 2);
    EXPECT_EQ(feed.position.load(), 4000);
    EXPECT_FLOAT_EQ(feed.ring[3999].load(), 0.125f);

    // With 4096 slots, 96 samples fill 4000 to 4095 and the other 104 go to 0 to 103, so slot 104
    // still holds the first block.
    feed.publish(constantBlock(1, 200, 0.75f, 0.0f), 1);
    EXPECT_EQ(feed.position.load(), (4000 + 200) % kScopeSize);
    EXPECT_FLOAT_EQ(feed.ring[3999].load(), 0.125f);
    EXPECT_FLOAT_EQ(feed.ring[4000].load(), 0.75f);
    EXPECT_FLOAT_EQ(feed.ring[103].load(), 0.75f);
    EXPECT_FLOAT_EQ(feed.ring[104].load(), 0.125f);
}

TEST(EditorFeed, PeakFollowsLoudBlocksAndDecaysByAFactorPerBlock)
{
    Feed feed;
    feed.publish(constantBlock(2, 64, 0.2f, -0.8f), 2);
    EXPECT_FLOAT_EQ(feed.peak.load(), 0.8f);

    // Silence of any length decays the peak by 0.9 per block: half after about 6.6 blocks.
    feed.publish(constantBlock(2, 7, 0.0f, 0.0f), 2);
    EXPECT_FLOAT_EQ(feed.peak.load(), 0.72f);
    // Six more blocks make seven in all, and 0.8 * 0.9^7 is about 0.383. The tolerance absorbs the
    // rounding of repeated multiplication.
    for (int block = 1; block < 7; ++block)
        feed.publish(constantBlock(2, 1000, 0.0f, 0.0f), 2);
    EXPECT_NEAR(feed.peak.load(), 0.8f * std::pow(0.9f, 7.0f), 1e-6f);
    EXPECT_LT(feed.peak.load(), 0.4f);
}
} // namespace
