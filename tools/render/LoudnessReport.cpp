/*
 * Formats loudness changes that were measured elsewhere, as a table for people or as CSV. The
 * table takes two passes over the same rows: the first prints every place unmarked, the second
 * repeats those that leave the widened reference band on either signal, with a star on the value
 * at fault. Band tests use the unrounded figures, while both outputs round through the same
 * helper, so a change reads the same in the table and in the CSV apart from its plus sign.
 */
#include "tools/render/LoudnessReport.h"

#include "catalogue/PlaceTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The table's text says "widened by 1 dB" literally, so that wording has to change together with
// this value.
constexpr float kBandMarginDb = 1.0f;
constexpr int kNameWidth = 36;
constexpr int kValueWidth = 9;

// Starts inverted, low above high, so that the first value merged in becomes both limits; until
// then it contains nothing. Both limits count as inside.
struct Band
{
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();

    bool contains(float db) const { return db >= low && db <= high; }
    Band widened(float margin) const { return { low - margin, high + margin }; }
};

struct Bands
{
    Band clip;
    Band pink;
};

// Grows each signal's band by one reference place at a time. With clip changes of -2, +3 and +1 dB
// the clip band becomes -2 to +3. The changes must include at least one reference place, or the
// bands stay inverted.
Bands referenceBands(const std::vector<LoudnessChange>& changes)
{
    Bands bands;
    for (const auto& change : changes)
    {
        if (std::find(kTrimReferencePlaces.begin(), kTrimReferencePlaces.end(), change.place) == kTrimReferencePlaces.end())
            continue;
        bands.clip = { std::min(bands.clip.low, change.clipDb), std::max(bands.clip.high, change.clipDb) };
        bands.pink = { std::min(bands.pink.low, change.pinkDb), std::max(bands.pink.high, change.pinkDb) };
    }
    return bands;
}

juce::String englishName(int place)
{
    return juce::String::fromUTF8(placeTable()[static_cast<std::size_t>(place)].nameEn);
}

// Two decimals; a value that rounds to zero reads 0.00, never -0.00.
juce::String twoDecimals(float db)
{
    // Adding 0.0f turns negative zero into plain zero: -0.004 becomes -0.4, rounds to -0.0 and
    // ends as 0.0.
    return juce::String(std::round(db * 100.0f) / 100.0f + 0.0f, 2);
}

juce::String signedDb(float db)
{
    // The sign is read from the rounded text, not from db, so -0.004 gives +0.00.
    const auto text = twoDecimals(db);
    return text.startsWith("-") ? text : "+" + text;
}

juce::String rangeText(const Band& band)
{
    return signedDb(band.low) + " to " + signedDb(band.high) + " dB";
}

juce::String valueColumn(float db, bool marked)
{
    // An unmarked value gets a blank where the star would be, which keeps the digits of marked and
    // unmarked rows in line.
    return (signedDb(db) + (marked ? "*" : " ")).paddedLeft(' ', kValueWidth);
}

// An index, a name padded to its column and the two values; a value outside its band gets a *.
juce::String row(const LoudnessChange& change, const Bands* outside)
{
    const auto name = englishName(change.place);
    // Padding counts characters rather than UTF-8 bytes, so accented letters do not shift the
    // columns.
    const auto text = juce::String(change.place).paddedLeft('0', 2) + "  " + name
                    + juce::String::repeatedString(" ", kNameWidth - name.length())
                    + valueColumn(change.clipDb, outside != nullptr && ! outside->clip.contains(change.clipDb))
                    + valueColumn(change.pinkDb, outside != nullptr && ! outside->pink.contains(change.pinkDb));
    // Drops the blank that an unmarked pink value leaves at the end of the line.
    return text.trimEnd();
}

juce::String csvField(const juce::String& text)
{
    // Quotes are added just where a comma, quote or line break would split the field; inner quotes
    // are doubled, so a "b" becomes "a ""b""".
    if (! text.containsAnyOf(",\"\n"))
        return text;
    return "\"" + text.replace("\"", "\"\"") + "\"";
}
} // namespace

void printLoudnessTable(std::ostream& out, const std::vector<LoudnessChange>& changes, const juce::String& clipLabel,
                        const juce::StringArray& headingLines)
{
    for (const auto& line : headingLines)
        out << line << '\n';
    // The labels are padded one short of the value column because its last character belongs to
    // the star, so they end above the last digit.
    out << '\n'
        << "#   place" << juce::String::repeatedString(" ", kNameWidth - 5) << clipLabel.paddedLeft(' ', kValueWidth - 1)
        << "  " << juce::String("pink").paddedLeft(' ', kValueWidth - 2) << '\n';
    for (const auto& change : changes)
        out << row(change, nullptr) << '\n';

    const auto bands = referenceBands(changes);
    const Bands widened { bands.clip.widened(kBandMarginDb), bands.pink.widened(kBandMarginDb) };
    juce::StringArray references;
    for (const int place : kTrimReferencePlaces)
        references.add(juce::String(place).paddedLeft('0', 2));
    // The 4 is the length of "pink", so both ranges start in the same column whichever label is
    // longer.
    const int labelWidth = std::max(clipLabel.length(), 4);
    out << "\nReference places " << references.joinIntoString(" ") << " (the band the trims were made for):\n"
        << "  " << clipLabel.paddedRight(' ', labelWidth) << "  " << rangeText(bands.clip) << ", widened by 1 dB: "
        << rangeText(widened.clip) << '\n'
        << "  " << juce::String("pink").paddedRight(' ', labelWidth) << "  " << rangeText(bands.pink)
        << ", widened by 1 dB: " << rangeText(widened.pink) << '\n';

    std::vector<LoudnessChange> outside;
    for (const auto& change : changes)
    {
        // Leaving one of the two bands is enough to be listed.
        if (! widened.clip.contains(change.clipDb) || ! widened.pink.contains(change.pinkDb))
            outside.push_back(change);
    }
    if (outside.empty())
    {
        out << "\nEvery place is inside the widened band.\n";
        return;
    }
    out << '\n' << static_cast<int>(outside.size()) << " places outside the widened band (* marks the value outside):\n";
    for (const auto& change : outside)
        out << row(change, &widened) << '\n';
}

void printLoudnessCsv(std::ostream& out, const std::vector<LoudnessChange>& changes, const juce::String& clipLabel)
{
    out << "index,place," << clipLabel << "_db,pink_db\n";
    for (const auto& change : changes)
        out << change.place << ',' << csvField(englishName(change.place)) << ',' << twoDecimals(change.clipDb) << ','
            << twoDecimals(change.pinkDb) << '\n';
}
