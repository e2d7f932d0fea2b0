#include "engine/ParameterTable.h"
#include "processor/EditorFeed.h"
#include "tests/editor/EditorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace editor_harness;

constexpr double kSampleRate = 48000.0;
constexpr int kFrameSamples = 800; // one display frame at 60 per second

// build/screenshots, beside the tests folder that holds this program.
juce::File screenshotFolder()
{
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile)
        .getParentDirectory()
        .getParentDirectory()
        .getChildFile("screenshots");
}

// Hands the editor one display frame of a kick drum on every eighth note at 128 beats per minute
// with noise between the kicks, as the audio thread would publish the processor's output.
void publishBeatFrame(OrbelaProcessor& processor, int frame)
{
    constexpr double pi = 3.14159265358979323846;
    constexpr double beatSeconds = 60.0 / 128.0 / 2.0;
    juce::Random noise(frame);
    juce::AudioBuffer<float> block(1, kFrameSamples);
    for (int i = 0; i < kFrameSamples; ++i)
    {
        const double t = std::fmod(static_cast<double>(frame * kFrameSamples + i) / kSampleRate, beatSeconds);
        const double kick = 0.8 * std::sin(2.0 * pi * 52.0 * t) * std::exp(-t / 0.12);
        const double hat = t > 0.5 * beatSeconds ? 0.3 * (noise.nextDouble() - 0.5) : 0.0;
        block.setSample(0, i, static_cast<float>(kick + hat));
    }
    publishToEditor(block, 1, processor.scopeRing, processor.scopeWritePos, processor.peakLevel);
}

int litPixels(const juce::Image& image, juce::Rectangle<int> area)
{
    int lit = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            lit += image.getPixelAt(x, y).getBrightness() > 0.6f ? 1 : 0;
    return lit;
}

// Pictures of the editor with its stage while the music beats, at two amounts and at 1x and 2x,
// for a person to judge; the check is only that the cloud stands in the stage's middle.
TEST(Stage3DSnapshotTest, EditorWithTheStageOnABeatAtTwoAmounts)
{
    EditorFixture fixture;
    fixture.hostSets(ParamId::place, 0.0f); // the dance floor
    fixture.processor.currentSampleRate = kSampleRate;
    for (const int amount : { 100, 50 })
    {
        SCOPED_TRACE(amount);
        fixture.hostSets(ParamId::amount, static_cast<float>(amount));
        // Three seconds of music, ending a few frames after a kick.
        for (int frame = 0; frame < 180; ++frame)
        {
            publishBeatFrame(fixture.processor, frame);
            fixture.ui.onFrame(1.0 + frame / 60.0);
        }
        for (const float scale : { 1.0f, 2.0f })
        {
            const auto image = fixture.editor.createComponentSnapshot(fixture.editor.getLocalBounds(), true, scale);
            const auto file = screenshotFolder().getChildFile("stage-amount" + juce::String(amount) + "-"
                                                              + juce::String(static_cast<int>(scale)) + "x.png");
            file.getParentDirectory().createDirectory();
            file.deleteFile();
            juce::FileOutputStream stream(file);
            EXPECT_TRUE(stream.openedOk() && juce::PNGImageFormat().writeImageToStream(image, stream));

            const auto middle = (juce::Rectangle<float>(300.0f, 120.0f, 300.0f, 200.0f) * scale).toNearestInt();
            EXPECT_GT(litPixels(image, middle), 300 * scale * scale) << "the cloud stands in the middle";
        }
    }
}
} // namespace
