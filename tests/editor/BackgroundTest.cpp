/*
 * Checks the editor's background in two ways. The first tests call the dust and layer functions
 * directly with a 900 by 580 area and a fixed seed, and check ranges and pixel widths. The last
 * one resizes a real editor and back, and expects the same picture and the same dust.
 */
#include "editor/Background.h"
#include "tests/editor/EditorHarness.h"

#include <gtest/gtest.h>

namespace
{
using namespace editor_harness;

TEST(Background, DustFillsTheSkyAroundTheUiButLeavesTheTitleClear)
{
    juce::Random random(kSkySeed);
    // Starts with one mote in the list, so a call that appended its 46 instead of replacing would
    // give 47.
    std::vector<DustMote> dust { { 1, 2, 3, 4, 5, 6 } };
    scatterDust(dust, random, 900, 580);
    ASSERT_EQ(dust.size(), 46u);
    for (const auto& mote : dust)
    {
        SCOPED_TRACE(testing::Message() << mote.x << ", " << mote.y);
        // The clear box spans x 260 to 640 above y 75: a mote at (300, 50) fails, one at (300, 80)
        // passes.
        EXPECT_FALSE(mote.y < 75.0f && std::abs(mote.x - 450.0f) < 190.0f);
        EXPECT_GE(mote.x, -60.0f);
        EXPECT_LT(mote.x, 960.0f);
        EXPECT_GE(mote.y, -60.0f);
        EXPECT_LT(mote.y, 640.0f);
        EXPECT_GE(mote.size, 1.1f);
        EXPECT_LE(mote.size, 2.5f);
        EXPECT_GE(mote.alpha, 0.45f);
        EXPECT_LE(mote.alpha, 0.95f);
        EXPECT_GE(mote.speed, 0.6f);
        EXPECT_LE(mote.speed, 2.4f);
        EXPECT_GE(mote.phase, 0.0f);
        EXPECT_LE(mote.phase, 6.28f);
    }
}

TEST(Background, LayersCoverTheirUnitsAtThePixelScale)
{
    struct Case
    {
        float scale;
        int skyWidth;
        int starsWidth;
    };
    // The sky is 900 units wide; stars and glow add 60 on each side, giving 1020. At 1.37 that is
    // 1397.4, expected as 1397 pixels.
    const Case cases[] { { 1.0f, 900, 1020 }, { 2.0f, 1800, 2040 }, { 0.75f, 675, 765 }, { 1.37f, 1233, 1397 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.scale);
        juce::Random random(kSkySeed);
        EXPECT_EQ(renderSky(900, 580, c.scale).getWidth(), c.skyWidth);
        EXPECT_EQ(renderStarLayer(random, 900, 580, kFarStars, c.scale).getWidth(), c.starsWidth);
        EXPECT_EQ(renderGlow(900, 580, c.scale).getWidth(), c.starsWidth);
        EXPECT_EQ(renderVignette(900, 580, c.scale).getWidth(), c.skyWidth);
    }
}

class BackgroundInEditorTest : public ::testing::Test, protected EditorFixture
{
protected:
    juce::Image snapshot() { return editor.createComponentSnapshot(editor.getLocalBounds(), true, 1.0f); }
};

TEST_F(BackgroundInEditorTest, ASkyRegeneratedAtAnotherScaleComesBackIdentical)
{
    const auto before = snapshot();
    // A copy, so the later comparison is not of the list with itself.
    const auto dustBefore = ui.dust;
    editor.setSize(1350, 870);
    // Renders at the larger size before going back; 1350 / 900 and 870 / 580 both give 1.5.
    ASSERT_EQ(snapshot().getWidth(), 1350);
    EXPECT_FLOAT_EQ(ui.layerScale, 1.5f);
    editor.setSize(900, 580);
    const auto after = snapshot();

    int differing = 0;
    for (int y = 0; y < before.getHeight(); ++y)
        for (int x = 0; x < before.getWidth(); ++x)
            differing += before.getPixelAt(x, y) != after.getPixelAt(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    ASSERT_EQ(ui.dust.size(), dustBefore.size());
    for (size_t i = 0; i < dustBefore.size(); ++i)
    {
        EXPECT_EQ(ui.dust[i].x, dustBefore[i].x);
        EXPECT_EQ(ui.dust[i].phase, dustBefore[i].phase);
    }
}
} // namespace
