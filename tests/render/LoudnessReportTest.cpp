/*
 * Feeds hand-made loudness changes to the table and CSV printers and checks the text they write to
 * a string stream. The tests start from a uniform table, alter single places whose right answer is
 * known, then split the output into lines and look at fixed positions or at the rows after a
 * marker. Rendering and measuring play no part, so a failure here points at the band arithmetic or
 * the formatting.
 */
#include "tools/render/LoudnessReport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Entry n describes place n, so a test can alter changes[n] and know which printed row it affects.
std::vector<LoudnessChange> everyPlaceAt(float clipDb, float pinkDb)
{
    std::vector<LoudnessChange> changes;
    for (int place = 0; place < 100; ++place)
        changes.push_back({ place, clipDb, pinkDb });
    return changes;
}

juce::StringArray lines(const std::ostringstream& out)
{
    return juce::StringArray::fromLines(juce::String::fromUTF8(out.str().c_str()).trimEnd());
}

// Indices at the start of the rows that follow the line containing marker.
std::vector<int> placesListedAfter(const juce::StringArray& text, const juce::String& marker)
{
    std::vector<int> places;
    bool listing = false;
    for (const auto& line : text)
    {
        // Rows start with a two-digit index such as "05", which reads as 5; headings and blank
        // lines have no such prefix and are skipped.
        if (listing && line.initialSectionContainingOnly("0123456789").length() == 2)
            places.push_back(line.substring(0, 2).getIntValue());
        // Set after the check above, so the line holding the marker is never listed itself.
        listing = listing || line.contains(marker);
    }
    return places;
}

TEST(RenderLoudnessReport, BandSpansTheReferencePlacesAndTheListHoldsThePlacesBeyondItsMargin)
{
    auto changes = everyPlaceAt(0.0f, -3.0f);
    changes[10].clipDb = 2.0f;   // reference places: the clip band is 0 to +2, widened -1 to +3
    changes[80].pinkDb = -5.0f;  // and the pink band -5 to -3, widened -6 to -2
    // Above +3, so outside; place 6 at -0.9 and place 9 at +2.9 and -2.1 sit just within the
    // widened edges and must not be listed.
    changes[5].clipDb = 3.5f;
    changes[6].clipDb = -0.9f;
    changes[7].pinkDb = -1.5f;
    changes[8].pinkDb = -6.5f;
    changes[9] = { 9, 2.9f, -2.1f };
    changes[11].clipDb = 9.0f;   // not a reference place: does not widen the band

    std::ostringstream out;
    printLoudnessTable(out, changes, "demo", { "heading" });
    const auto text = lines(out);
    EXPECT_EQ(text[0], "heading");
    EXPECT_TRUE(text.contains("  demo  +0.00 to +2.00 dB, widened by 1 dB: -1.00 to +3.00 dB")) << out.str();
    EXPECT_TRUE(text.contains("  pink  -5.00 to -3.00 dB, widened by 1 dB: -6.00 to -2.00 dB")) << out.str();
    EXPECT_EQ(placesListedAfter(text, "outside the widened band"), (std::vector<int> { 5, 7, 8, 11 }));
    EXPECT_EQ(placesListedAfter(text, "place").size(), 100u + 4u) << "every place once, then the four outside";
    // The last four lines are the rows of places 5, 7, 8 and 11, so this is place 5 and the next
    // check is place 7.
    EXPECT_TRUE(text[text.size() - 4].endsWith("+3.50*   -3.00")) << "the value outside is marked";
    EXPECT_TRUE(text[text.size() - 3].endsWith("+0.00    -1.50*"));
}

TEST(RenderLoudnessReport, SaysSoWhenEveryPlaceIsInside)
{
    std::ostringstream out;
    // -0.004 rounds to zero at two decimals and must print as +0.00, not -0.00.
    printLoudnessTable(out, everyPlaceAt(-0.004f, 1.0f), "input", {});
    const auto text = lines(out);
    EXPECT_TRUE(text.contains("  input  +0.00 to +0.00 dB, widened by 1 dB: -1.00 to +1.00 dB")) << out.str();
    EXPECT_EQ(text[text.size() - 1], "Every place is inside the widened band.");
}

TEST(RenderLoudnessReport, CsvHasAHeaderAndOneRowPerPlaceWithTwoDecimals)
{
    auto changes = everyPlaceAt(0.0f, 0.0f);
    changes[10] = { 10, -5.276f, 12.0f };
    std::ostringstream out;
    printLoudnessCsv(out, changes, "demo");
    const auto text = lines(out);
    ASSERT_EQ(text.size(), 101);
    EXPECT_EQ(text[0], "index,place,demo_db,pink_db");
    EXPECT_EQ(text[11], "10,Through the wall,-5.28,12.00");
}
} // namespace
