/*
 * Drives the complete engine through a harness: controls are set, prepare() fixes the sample rate,
 * and run() renders a buffer in place, block by block. Some tests compare two renders bit for bit,
 * others read the engine's current and target profiles to measure how far a glide has come. The
 * order of calls matters: a value set before the first block applies at once, while a later one
 * glides or ramps, so the glide tests render a short block before they change a control.
 */
#include "engine/PlaceEngine.h"
#include "catalogue/PlaceTable.h"
#include "engine/ParameterTable.h"
#include "tests/engine/EngineHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(PlaceEngine, AmountZeroPassesTheInputBitForBit)
{
    for (const double fs : { 44100.0, 96000.0 })
        for (const int channels : { 1, 2 })
        {
            EngineHarness harness(channels);
            harness.set(ParamId::place, 95); // megaphone: nearly every device stage would run
            harness.set(ParamId::amount, 0);
            // Width and bright are pushed far from their defaults as well; at amount 0 neither may
            // leave a trace in the output.
            harness.set(ParamId::width, 200);
            harness.set(ParamId::bright, -100);
            harness.prepare(fs);

            const juce::AudioBuffer<float> input = noiseBuffer(channels, 4096, 0.9f);
            juce::AudioBuffer<float> output(input);
            harness.run(output, 512);
            EXPECT_TRUE(bitIdentical(input, output, channels)) << fs << " Hz, " << channels << " channels";
            // The peak must be that of the left channel in the last block: 4096 samples make eight
            // blocks of 512, and the eighth starts at 3584.
            EXPECT_EQ(harness.processor.peakLevel.load(), input.getMagnitude(0, 3584, 512));
        }
}

TEST(PlaceEngine, ReadsTheControlsOncePerBlockInEngineUnits)
{
    struct Case
    {
        float placeValue;
        int place;
    };
    // Places round to the nearest number and stay within 0 to 99: 9.5 gives 10 and 9.49 gives 9,
    // while 99.6 would round to 100 and is held at 99.
    const Case cases[] = { { 9.5f, 10 }, { 9.49f, 9 }, { 99.6f, 99 }, { 120.0f, 99 }, { -3.0f, 0 }, { 60.0f, 60 } };
    EngineHarness harness;
    for (const Case& c : cases)
    {
        harness.set(ParamId::place, c.placeValue);
        EXPECT_EQ(harness.engine().readControls().place, c.place) << c.placeValue;
    }
    harness.set(ParamId::amount, 37);
    harness.set(ParamId::bass, -7);
    harness.set(ParamId::noise, 150);
    // Percentages arrive as fractions, 37 as 0.37 and 150 as 1.5, whereas bass stays in decibels.
    const ControlSnapshot s = harness.engine().readControls();
    EXPECT_FLOAT_EQ(s.amount, 0.37f);
    EXPECT_FLOAT_EQ(s.bass, -7.0f);
    EXPECT_FLOAT_EQ(s.noise, 1.5f);
}

// Places whose device stages cover wobble, drive, clip, box, compressor and codec.
constexpr int busyPlaces[] = { 60, 67, 74, 76, 95 };

TEST(PlaceEngine, BlockSizeDoesNotChangeTheResult)
{
    // Blocks of 1, 7 and 100 do not line up with the 16-sample glide step, so a result that
    // depended on where a block starts within a step would differ from the single block of 6000.
    const int blockSizes[] = { 1, 7, 16, 100, 512, 3000 };
    for (const int place : busyPlaces)
    {
        EngineHarness harness;
        harness.set(ParamId::place, static_cast<float>(place));
        harness.set(ParamId::out, -3);
        const juce::AudioBuffer<float> input = noiseBuffer(2, 6000, 0.7f, 7);

        harness.prepare(44100.0);
        juce::AudioBuffer<float> whole(input);
        harness.run(whole, 6000);

        for (const int blockSize : blockSizes)
        {
            // The harness is reused, so prepare() has to clear the state left by the previous
            // render; a leftover tail or filter state would break the comparison.
            harness.prepare(44100.0);
            juce::AudioBuffer<float> split(input);
            harness.run(split, blockSize);
            EXPECT_TRUE(bitIdentical(whole, split, 2)) << "place " << place << ", blocks of " << blockSize;
        }
    }
}

// The AVX2 build of the chain must give the plain build's bits: every place, with a switch to
// another place half-way so that fades and glides run too.
TEST(PlaceEngine, WideVectorBuildGivesThePlainBuildsBits)
{
    if (! PlaceEngine::wideVectorsAvailable())
        GTEST_SKIP() << "this processor has no AVX2";
    const juce::AudioBuffer<float> input = noiseBuffer(2, 4800, 0.7f, 3);
    for (int place = 0; place < kNumPlaces; ++place)
    {
        // Index 0 takes the plain render and index 1 the wide one; both start as copies of the
        // same input.
        juce::AudioBuffer<float> rendered[2] = { input, input };
        for (const bool wide : { false, true })
        {
            EngineHarness harness;
            harness.set(ParamId::place, static_cast<float>(place));
            harness.prepare(48000.0);
            harness.processor.engine.useWideVectors(wide);
            juce::AudioBuffer<float>& output = rendered[wide ? 1 : 0];
            // Both halves refer to the memory of output, so rendering them fills it in place. Each
            // half of 2400 samples runs as nine blocks of 256 and one of 96.
            juce::AudioBuffer<float> firstHalf(output.getArrayOfWritePointers(), 2, 0, 2400);
            juce::AudioBuffer<float> secondHalf(output.getArrayOfWritePointers(), 2, 2400, 2400);
            harness.run(firstHalf, 256);
            // There is no prepare() between the halves, so the second one starts from the state
            // and settings of the first place. The remainder brings the last 37 places back to the
            // start of the table.
            harness.set(ParamId::place, static_cast<float>((place + 37) % kNumPlaces));
            harness.run(secondHalf, 256);
        }
        EXPECT_TRUE(bitIdentical(rendered[0], rendered[1], 2)) << "place " << place;
    }
}

TEST(PlaceEngine, MonoRunsTheStereoChainOnACopyOfTheLeftInput)
{
    // The phone call has no width, so its left output cannot tell mono from identical channels.
    EngineHarness stereo(2);
    EngineHarness mono(1);
    for (EngineHarness* harness : { &stereo, &mono })
    {
        harness->set(ParamId::place, 60);
        harness->prepare(48000.0);
    }
    // One channel of noise feeds both harnesses: copied to left and right for the stereo one, and
    // as it is for the mono one.
    const juce::AudioBuffer<float> source = noiseBuffer(1, 4800, 0.5f);
    juce::AudioBuffer<float> both(2, 4800);
    both.copyFrom(0, 0, source, 0, 0, 4800);
    both.copyFrom(1, 0, source, 0, 0, 4800);
    juce::AudioBuffer<float> single(source);
    stereo.run(both, 256);
    mono.run(single, 256);
    // Compares the first channel alone, the one both buffers have.
    EXPECT_TRUE(bitIdentical(both, single, 1));
}

TEST(PlaceEngine, AnEmptyBlockChangesNothing)
{
    EngineHarness harness;
    harness.prepare(48000.0);
    // A loud block comes first so that a peak reset by the empty block, or a scope position moved
    // by it, would show.
    juce::AudioBuffer<float> loud = noiseBuffer(2, 256, 0.8f);
    harness.run(loud, 256);
    const float peak = harness.processor.peakLevel.load();
    const int position = harness.processor.scopeWritePos.load();

    juce::AudioBuffer<float> empty(2, 0);
    juce::MidiBuffer midi;
    // Calls processBlock() directly, so that a block of zero samples really reaches the processor.
    harness.processor.processBlock(empty, midi);
    EXPECT_EQ(harness.processor.peakLevel.load(), peak);
    EXPECT_EQ(harness.processor.scopeWritePos.load(), position);
}

TEST(PlaceEngine, SizesEveryLineForTheSampleRate)
{
    struct Case
    {
        double fs;
        int early, echo, slap, tail, wobble, box;
    };
    // The lengths are powers of two. 44100 and 48000 Hz share the same ones, and 96000 Hz doubles
    // them all.
    const Case cases[] = {
        { 44100.0, 16384, 65536, 1024, 4096, 2048, 512 },
        { 48000.0, 16384, 65536, 1024, 4096, 2048, 512 },
        { 96000.0, 32768, 131072, 2048, 8192, 4096, 1024 },
    };
    // One harness is prepared for the rates in turn, so the lines have to be resized on a repeated
    // prepare() too.
    EngineHarness harness;
    for (const Case& c : cases)
    {
        harness.prepare(c.fs);
        const SpaceStages& space = harness.engine().space();
        const DeviceStages& device = harness.engine().device();
        for (std::size_t ch = 0; ch < 2; ++ch)
        {
            EXPECT_EQ(space.echoLines[ch].length(), c.echo) << c.fs;
            EXPECT_EQ(space.slapLines[ch].length(), c.slap) << c.fs;
            EXPECT_EQ(space.tailLines[ch].length(), c.tail) << c.fs;
            EXPECT_EQ(device.wobble.wobbleLines[ch].length(), c.wobble) << c.fs;
            EXPECT_EQ(device.box.boxLines[ch].length(), c.box) << c.fs;
        }
        EXPECT_EQ(space.earlyLineL.length(), c.early) << c.fs;
        EXPECT_EQ(space.earlyLineR.length(), c.early) << c.fs;
        EXPECT_EQ(harness.engine().sampleRate(), c.fs);
    }
}

TEST(PlaceEngine, WetMixFollowsAmountUpToTwoPercent)
{
    struct Case
    {
        float amountPercent;
        float wet;
    };
    // The mix is half the percentage, held at 1: 0.5 % gives 0.25, 2 % gives 1, and 60 % still
    // gives 1.
    const Case cases[] = { { 0.0f, 0.0f }, { 0.5f, 0.25f }, { 1.0f, 0.5f }, { 2.0f, 1.0f }, { 60.0f, 1.0f } };
    for (const Case& c : cases)
    {
        EngineHarness harness;
        harness.set(ParamId::amount, 0);
        harness.prepare(48000.0);
        EXPECT_EQ(harness.engine().wetMix(), 0.0f);

        harness.set(ParamId::amount, c.amountPercent);
        // Half a second at 48 kHz lets the mix arrive; the comparison below allows a difference of
        // a few units in the last place.
        juce::AudioBuffer<float> buffer = noiseBuffer(2, 24000, 0.1f);
        harness.run(buffer, 512);
        EXPECT_FLOAT_EQ(harness.engine().wetMix(), c.wet) << c.amountPercent;
    }
}

TEST(PlaceEngine, PlaceChangeGlidesTheBellsInOctavesWithATwentyMillisecondTimeConstant)
{
    EngineHarness harness;
    harness.set(ParamId::place, 48); // first bell at 90 Hz
    harness.prepare(48000.0);
    juce::AudioBuffer<float> firstBlock(2, 64);
    firstBlock.clear();
    harness.run(firstBlock, 64); // values set before the first block take effect at once
    // A copy, because current() moves on with the blocks that follow while the starting point has
    // to stay fixed.
    const PlaceProfile start = harness.engine().current();

    harness.set(ParamId::place, 93); // first bell at 5000 Hz
    juce::AudioBuffer<float> buffer = noiseBuffer(2, 960, 0.3f);
    harness.run(buffer, 960); // 20 ms
    const PlaceProfile& target = harness.engine().target();
    // The part of the way still to go: 1 at the start, 0 at the target. The bell frequencies are
    // held as log2 of hertz, so this is a share of octaves. The two places must differ in the
    // field, or the division would be by zero.
    const auto remaining = [&](float PlaceProfile::*field)
    {
        return (target.*field - harness.engine().current().*field) / (target.*field - start.*field);
    };
    // After one time constant 36.8 % of the way is left. From 90 to 5000 Hz is 5.80 octaves, so
    // 2.13 octaves remain and the first bell stands near 1140 Hz.
    EXPECT_NEAR(remaining(&PlaceProfile::bell1Hz), std::exp(-1.0f), 0.001f);
    EXPECT_NEAR(remaining(&PlaceProfile::bell2Hz), std::exp(-1.0f), 0.001f);

    buffer = noiseBuffer(2, 3840, 0.3f);
    harness.run(buffer, 512); // 100 ms in all
    for (float PlaceProfile::*field : { &PlaceProfile::bell1Hz, &PlaceProfile::bell2Hz })
    {
        EXPECT_LT(std::abs(remaining(field)), 0.01f);
        EXPECT_GT(std::abs(remaining(field)), 0.005f) << "five time constants leave about 0.7 %";
    }
    // e^-5 of 5.80 octaves is about 0.04 octave, which puts the bell some 2.7 % below 5000 Hz,
    // inside the 4 % allowed.
    EXPECT_NEAR(std::exp2(harness.engine().current().bell1Hz), 5000.0f, 5000.0f * 0.04f);
}

// While the high-pass is still octaves from its target, the clipper neither takes a higher
// setting nor keeps a lower one for long, and a high-pass on its way down waits for it to fall:
// the tone at the level of one place would be clipped with the setting of the other, harder than
// either place clips it.
TEST(PlaceEngine, PlaceChangeKeepsTheClipperOutOfTheWayOfTheHighPass)
{
    // Bounds, both inclusive, on the share of the way covered; 0 for both means that the value may
    // not move at all.
    struct Share
    {
        float least;
        float most;
    };
    struct Case
    {
        const char* what;
        int from;
        int to;
        Share clip;      // of the way from the start to the target after 20 ms
        Share highPass;
    };
    const float glided = 1.0f - std::exp(-1.0f);  // one time constant of the usual glide
    const Case cases[] = {
        { "into the battery toy: the clip waits", 40, 59, { 0.0f, 0.0f }, { glided - 0.001f, glided + 0.001f } },
        // Four times as fast once it has gathered speed over its first 5 ms: 1 - e^(-4 x 17.4 / 20).
        { "out of the battery toy: the clip goes four times as fast and the high-pass waits", 59, 19,
          { 0.965f, 0.98f }, { 0.0f, 0.25f } },
    };
    for (const Case& c : cases)
    {
        EngineHarness harness;
        harness.set(ParamId::place, c.from);
        harness.prepare(48000.0);
        // A silent block puts the starting place into effect without a glide, so start holds its
        // settled values.
        juce::AudioBuffer<float> firstBlock(2, 64);
        firstBlock.clear();
        harness.run(firstBlock, 64);
        const PlaceProfile start = harness.engine().current();

        harness.set(ParamId::place, c.to);
        juce::AudioBuffer<float> buffer = noiseBuffer(2, 960, 0.3f);
        harness.run(buffer, 960); // 20 ms
        const PlaceProfile& target = harness.engine().target();
        // The share already covered, 0 at the start and 1 at the target, whichever way the field
        // moves. Both fields must differ between the two places of a case.
        const auto share = [&](float PlaceProfile::*field) {
            return (harness.engine().current().*field - start.*field) / (target.*field - start.*field);
        };
        // Going in, the clip must still be exactly at its start while the high-pass has covered
        // 63.2 %. Coming out, e^-3.48 leaves about 3 %, so the clip is near 0.969 while the
        // high-pass has covered at most a quarter.
        EXPECT_GE(share(&PlaceProfile::clipAmount), c.clip.least) << c.what;
        EXPECT_LE(share(&PlaceProfile::clipAmount), c.clip.most) << c.what;
        EXPECT_GE(share(&PlaceProfile::highPassHz), c.highPass.least) << c.what;
        EXPECT_LE(share(&PlaceProfile::highPassHz), c.highPass.most) << c.what;

        // The waiting has to end: half a second later both values must be within 1 % of their
        // targets.
        buffer = noiseBuffer(2, 24000, 0.3f);
        harness.run(buffer, 512); // 0.52 s in all
        EXPECT_NEAR(share(&PlaceProfile::clipAmount), 1.0f, 0.01f) << c.what << ": the clip arrives";
        EXPECT_NEAR(share(&PlaceProfile::highPassHz), 1.0f, 0.01f) << c.what << ": the high-pass arrives";
    }
}

// A lowcut jump down lets the tone through tens of dB louder: the high-pass falls at a quarter of
// the usual pace while it is far from its target, so that a gently attacking compressor keeps up,
// and the usual pace again once it is near.
TEST(PlaceEngine, LowcutJumpDownLowersTheHighPassAtAQuarterOfThePace)
{
    EngineHarness harness;
    harness.set(ParamId::place, 63);
    // Rendering a first block at +100 % makes the raised cutoff the starting point. The later
    // change to -100 % can span up to three octaves, 1.5 for each direction, less where the cutoff
    // meets a limit.
    harness.set(ParamId::lowcut, 100);
    harness.prepare(48000.0);
    juce::AudioBuffer<float> buffer = noiseBuffer(2, 64, 0.3f);
    harness.run(buffer, 64);
    const float start = harness.engine().current().highPassHz;

    harness.set(ParamId::lowcut, -100);
    buffer = noiseBuffer(2, 960, 0.3f);
    harness.run(buffer, 960); // 20 ms, a quarter of a time constant
    const float target = harness.engine().target().highPassHz;
    // Stops the test if the jump is small, because the slower pace holds only far from the target
    // and the share below would then say nothing.
    ASSERT_GT(start - target, 1.0f) << "the jump spans more than an octave";
    const float share = (harness.engine().current().highPassHz - start) / (target - start);
    // A quarter of a time constant covers 22.1 % of the way; the usual pace would already have
    // covered 63.2 %.
    EXPECT_NEAR(share, 1.0f - std::exp(-0.25f), 0.003f);

    buffer = noiseBuffer(2, 24000, 0.3f);
    harness.run(buffer, 512);
    EXPECT_NEAR(harness.engine().current().highPassHz, target, 0.001f) << "the high-pass arrives within 0.5 s";
}

TEST(PlaceEngine, OutRampsLinearlyInGainOverFiftyMilliseconds)
{
    EngineHarness harness;
    // At amount 0 the chain passes its input unchanged, so with an input of ones the output is the
    // out gain itself.
    harness.set(ParamId::amount, 0);
    harness.prepare(44100.0);
    juce::AudioBuffer<float> firstBlock(2, 64);
    firstBlock.clear();
    harness.run(firstBlock, 64); // values set before the first block take effect at once
    harness.set(ParamId::out, -24);

    juce::AudioBuffer<float> buffer(2, 3000);
    for (int ch = 0; ch < 2; ++ch)
        juce::FloatVectorOperations::fill(buffer.getWritePointer(ch, 0), 1.0f, 3000);
    harness.run(buffer, 3000);

    const float target = std::pow(10.0f, -24.0f / 20.0f);
    // 50 ms at 44100 Hz is 2205 samples. The gain falls from 1 to about 0.0631, so a step is about
    // -0.000425.
    const float step = (target - 1.0f) / 2205.0f;
    const float* left = buffer.getReadPointer(0);
    // The first sample has already moved by one step, so sample n holds 1 + (n + 1) x step; sample
    // 1102 is near 0.531.
    EXPECT_NEAR(left[0], 1.0f + step, 1e-6f);
    EXPECT_NEAR(left[1102], 1.0f + 1103.0f * step, 1e-4f);
    EXPECT_GT(left[2203], target);
    // Exact equality: the ramp has to end on the target value itself, not on a sum of steps that
    // carries rounding error.
    EXPECT_EQ(left[2204], target) << "the 2205th sample reaches the target";
    EXPECT_EQ(left[2999], target);
    EXPECT_EQ(buffer.getSample(1, 1500), left[1500]);
}

TEST(PlaceEngine, OutSetBeforePreparationScalesFromTheFirstSample)
{
    EngineHarness harness;
    harness.set(ParamId::amount, 0);
    harness.set(ParamId::out, -6);
    harness.prepare(48000.0);

    const juce::AudioBuffer<float> input = noiseBuffer(2, 1024, 0.5f);
    juce::AudioBuffer<float> output(input);
    harness.run(output, 512);
    const float gain = std::pow(10.0f, -6.0f / 20.0f);
    // A ramp starting from a gain of 1 would show at samples 0 and 1; samples 700 and 1023 lie in
    // the second block.
    for (int i : { 0, 1, 700, 1023 })
        EXPECT_EQ(output.getSample(0, i), input.getSample(0, i) * gain) << i;
}
} // namespace
