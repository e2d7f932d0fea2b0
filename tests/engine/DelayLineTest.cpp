/*
 * Checks the ring buffer behind the delays: its size, clearing, whole and fractional reads, and
 * the methods that handle a run of samples at once. A lag counts back from the newest stored
 * sample, which has lag 1, so the order of read and write decides the total delay. The run methods
 * are compared with a second line that does the same work sample by sample.
 */
#include "engine/DelayLine.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <ostream>
#include <vector>

namespace
{
struct SizeCase
{
    int requested;
    int expected;
};

// GoogleTest finds this by argument type and uses it to describe a parameter; otherwise it would
// print the struct's raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.requested << " slots requested";
}

class DelayLineSize : public testing::TestWithParam<SizeCase>
{
};

// Expects the smallest power of two that holds the request, and at least 1: 0 gives 1, 65536 stays
// as it is, and 65537 doubles to 131072.
TEST_P(DelayLineSize, RoundsUpToAPowerOfTwo)
{
    DelayLine line;
    line.resize(GetParam().requested);
    EXPECT_EQ(line.length(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Requests, DelayLineSize,
                         testing::Values(SizeCase { 0, 1 }, SizeCase { 1, 1 }, SizeCase { 2, 2 },
                                         SizeCase { 3, 4 }, SizeCase { 5, 8 }, SizeCase { 484, 512 },
                                         SizeCase { 886, 1024 }, SizeCase { 6979, 8192 },
                                         SizeCase { 12012, 16384 }, SizeCase { 65536, 65536 },
                                         SizeCase { 65537, 131072 }));

TEST(DelayLine, ResizeAndClearDiscardOldContents)
{
    DelayLine line;
    line.resize(8);
    for (int n = 0; n < 5; ++n)
        line.write(1.0f);
    line.clear();
    // Goes up to the full length: a lag equal to the ring's size is still valid and reaches its
    // oldest slot.
    for (int d = 1; d <= 8; ++d)
        EXPECT_EQ(line.readInt(d), 0.0f) << "lag " << d;

    for (int n = 0; n < 5; ++n)
        line.write(1.0f);
    line.resize(16);
    for (int d = 1; d <= 16; ++d)
        EXPECT_EQ(line.readInt(d), 0.0f) << "lag " << d;
}

// Feeds an impulse and returns the index of the first output equal to 1, or -1.
int impulseLag(bool readFirst, float delay, int length)
{
    DelayLine line;
    line.resize(length);
    for (int n = 0; n < 4 * length; ++n)
    {
        const float x = n == 0 ? 1.0f : 0.0f;
        float y = 0.0f;
        if (readFirst)
        {
            y = line.read(delay);
            line.write(x);
        }
        else
        {
            line.write(x);
            y = line.read(delay);
        }
        // Compares exactly, since a whole lag must return the stored sample without any trace of
        // its neighbours.
        if (juce::exactlyEqual(y, 1.0f))
            return n;
    }
    return -1;
}

// Before the write, lag 1 is the previous sample; after it, lag 1 is the current one. The same lag
// therefore delays by one sample less when the write comes first.
TEST(DelayLine, ReadBeforeWriteDelaysByTheLagAndAfterByOneLess)
{
    for (int lag : { 1, 2, 7, 100, 1023 })
    {
        EXPECT_EQ(impulseLag(true, static_cast<float>(lag), 1024), lag) << "lag " << lag;
        EXPECT_EQ(impulseLag(false, static_cast<float>(lag), 1024), lag - 1) << "lag " << lag;
    }
}

TEST(DelayLine, ReadOfOneReturnsPreviousOrCurrentInput)
{
    DelayLine readFirst;
    DelayLine writeFirst;
    readFirst.resize(4);
    writeFirst.resize(4);
    float previous = 0.0f;
    for (float x : { 0.25f, -0.5f, 0.75f, 1.0f, -1.0f, 0.125f })
    {
        EXPECT_EQ(readFirst.read(1.0f), previous);
        readFirst.write(x);
        writeFirst.write(x);
        EXPECT_EQ(writeFirst.read(1.0f), x);
        previous = x;
    }
}

TEST(DelayLine, FractionalReadInterpolatesLinearly)
{
    DelayLine line;
    line.resize(16);
    for (float x : { 0.0f, 0.0f, 1.0f, 0.0f })
        line.write(x);
    // The lags now hold 0, 1, 0, 0 from the newest. At 2.5 the read is halfway between 1 and 0; at
    // 1.25 it takes a quarter of lag 2, and at 2.75 a quarter of lag 2 again.
    EXPECT_FLOAT_EQ(line.read(2.5f), 0.5f);
    EXPECT_FLOAT_EQ(line.read(1.25f), 0.25f);
    EXPECT_FLOAT_EQ(line.read(2.75f), 0.25f);
    EXPECT_FLOAT_EQ(line.read(2.0f), 1.0f);
}

TEST(DelayLine, ReadsAcrossTheWrapOfTheRing)
{
    DelayLine line;
    line.resize(8);
    std::vector<float> written;
    for (int n = 0; n < 40; ++n)
    {
        const float x = static_cast<float>(n + 1);
        // Lag 7 needs seven stored samples. The values rise by 1, so at n = 7 a lag of 5.5 lies
        // between 3 and 2 and gives 2.5.
        if (n >= 7)
        {
            EXPECT_EQ(line.readInt(7), written[static_cast<std::size_t>(n - 7)]) << "sample " << n;
            EXPECT_FLOAT_EQ(line.read(5.5f), written[static_cast<std::size_t>(n - 5)] - 0.5f) << "sample " << n;
        }
        line.write(x);
        written.push_back(x);
    }
}
// Runs of every length from 1 to 16 starting at every position of a small ring: what the run
// methods give must be exactly what the same reads and writes give sample by sample.
TEST(DelayLine, RunsGiveWhatSampleBySampleGivesAcrossTheWrap)
{
    constexpr int runCap = 16;
    DelayLine bySample;
    DelayLine byRun;
    bySample.resize(64);
    byRun.resize(64);
    // A fixed seed gives the same samples each time, so a failing run can be repeated.
    juce::Random random(7);
    for (int start = 0; start < 64 * 4; ++start)
    {
        const int count = 1 + start % runCap;
        // With lags from 17 to 45, a run of up to 16 never needs a sample it has yet to store. The
        // furthest read after a write reaches 45 + 15 + 1 = 61, still inside 64.
        const int wholeLag = 17 + start % 29;  // longer than any run, short of the ring
        // Quarters are exact in binary, so adding one to the whole lag loses nothing and the
        // results can be compared for equality.
        const float fraction = 0.25f * static_cast<float>(start % 4);
        float in[runCap];
        float before[runCap];
        float beforeBetween[runCap];
        float after[runCap];
        for (int n = 0; n < count; ++n)
        {
            in[n] = random.nextFloat() - 0.5f;
            before[n] = bySample.readInt(wholeLag);
            beforeBetween[n] = bySample.read(static_cast<float>(wholeLag) + fraction);
            bySample.write(in[n]);
            after[n] = bySample.read(static_cast<float>(wholeLag) + fraction);
        }
        float runBefore[runCap];
        float runBeforeBetween[runCap];
        float runAfter[runCap];
        // Both reads have to come before writeRun, because their lags count from the position
        // before the run. readWrittenRun comes after it and has to match the reads made after each
        // single write.
        byRun.readRun(wholeLag, runBefore, count);
        byRun.readRun(wholeLag, fraction, runBeforeBetween, count);
        byRun.writeRun(in, count);
        byRun.readWrittenRun(wholeLag, fraction, runAfter, count);
        for (int n = 0; n < count; ++n)
        {
            ASSERT_EQ(runBefore[n], before[n]) << "run " << start << ", sample " << n;
            ASSERT_EQ(runBeforeBetween[n], beforeBetween[n]) << "run " << start << ", sample " << n;
            ASSERT_EQ(runAfter[n], after[n]) << "run " << start << ", sample " << n;
        }
    }
}
} // namespace
