/*
 * Checks how a snapshot of the controls and a place's table entry combine into one resolved
 * profile, without rendering audio. The tests start from defaults(), which leaves a place as it is
 * at full amount, then change the amount or a control and compare fields of the result. Frequency
 * fields are held as log2 of hertz, so blending and shifting them works in octaves, and
 * inNaturalUnits() turns them back for comparison.
 */
#include "catalogue/PlaceTable.h"
#include "catalogue/PlaceProfile.h"
#include "engine/PlaceResolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// The snapshot of the controls at their defaults, at full amount.
ControlSnapshot defaults(int place)
{
    // A value of 1 stands for 100 % and leaves a place's own level as it is. Lowcut, bright,
    // distance, size, bass and presence keep the struct's own defaults, which must be neutral for
    // the full-amount test to hold.
    ControlSnapshot s;
    s.place = place;
    s.amount = 1.0f;
    s.ambience = 1.0f;
    s.width = 1.0f;
    s.leak = 1.0f;
    s.drive = 1.0f;
    s.comp = 1.0f;
    s.rattle = 1.0f;
    s.noise = 1.0f;
    return s;
}

float inNaturalUnits(const PlaceProfile& p, int field)
{
    // The index must be valid for both the profile and profileFields, which share one field order.
    const float value = p[field];
    return profileFields[static_cast<std::size_t>(field)].log2Hz ? std::exp2(value) : value;
}

// Looks a field up by name so that cases need no index. An unknown name marks the test as failed
// and returns 0, a usable index, so the caller carries on without reading out of range.
int fieldIndex(const char* name)
{
    for (std::size_t k = 0; k < profileFields.size(); ++k)
        if (std::string_view(profileFields[k].name) == name)
            return static_cast<int>(k);
    ADD_FAILURE() << "no field " << name;
    return 0;
}

// Levels, gains and main cutoffs fall back to neutral, which silences every stage; the Q values,
// bell frequencies, times and rates stay the place's own, since nothing uses them at amount 0.
TEST(PlaceResolution, AmountZeroGivesTheNeutralProfileForEveryPlace)
{
    for (int place = 0; place < kNumPlaces; ++place)
    {
        // The controls set below are pushed far from their defaults; amount 0 has to cancel all of
        // them.
        ControlSnapshot s = defaults(place);
        s.amount = 0.0f;
        s.lowcut = -1.0f;
        s.bright = 1.0f;
        s.distance = 1.0f;
        s.presence = 12.0f;
        s.drive = 2.0f;
        s.noise = 2.0f;
        const PlaceProfile resolved = resolveProfile(s);
        const PlaceProfile& own = placeTable()[static_cast<std::size_t>(place)].profile;
        for (int k = 0; k < PlaceProfile::kNumFields; ++k)
        {
            const auto& field = profileFields[static_cast<std::size_t>(k)];
            // The blend kind of a field decides which side is expected, and the comparison is
            // exact, so blending at 0 may not add rounding error.
            const float expected = field.blend == FieldBlend::place ? own[k] : neutralProfile()[k];
            ASSERT_EQ(resolved[k], expected) << "place " << place << " field " << field.name;
        }
    }
    EXPECT_FLOAT_EQ(std::exp2(resolveProfile(ControlSnapshot {}).highPassHz), 10.0f);
}

TEST(PlaceResolution, FullAmountWithDefaultControlsGivesThePlaceWithItsTrim)
{
    for (int place = 0; place < kNumPlaces; ++place)
    {
        const PlaceProfile resolved = resolveProfile(defaults(place));
        const PlaceProfile& own = placeTable()[static_cast<std::size_t>(place)].profile;
        for (int k = 0; k < PlaceProfile::kNumFields; ++k)
        {
            // The trim is the exception: it comes from placeTrimDb(), not from the profile in the
            // table.
            const float expected = k == fieldIndex("trimDb") ? placeTrimDb(place) : own[k];
            ASSERT_FLOAT_EQ(resolved[k], expected) << "place " << place << " field " << profileFields[static_cast<std::size_t>(k)].name;
        }
    }
}

TEST(PlaceResolution, HalfAmountMovesLevelsAndCutoffsHalfwayAndKeepsThePlacesOwnSettings)
{
    ControlSnapshot s = defaults(60); // phone call
    s.amount = 0.5f;
    const PlaceProfile resolved = resolveProfile(s);
    const PlaceProfile& own = placeTable()[60].profile;
    const PlaceProfile& neutral = neutralProfile();
    for (int k = 0; k < PlaceProfile::kNumFields; ++k)
    {
        const auto& field = profileFields[static_cast<std::size_t>(k)];
        // Skipped because the table's own trim is not what gets blended; it is checked on its own
        // after the loop.
        if (std::string_view(field.name) == "trimDb")
            continue;
        const float expected = field.blend == FieldBlend::place ? own[k] : 0.5f * (own[k] + neutral[k]);
        EXPECT_NEAR(resolved[k], expected, 1e-5f) << field.name;
    }
    // The mean is taken in octaves: log2 of 10 is 3.32 and log2 of 320 is 8.32, so half-way is
    // 5.82, or 56.57 Hz. A mean in hertz would give 165.
    EXPECT_NEAR(std::exp2(resolved.highPassHz), 56.57f, 0.01f); // geometric mean of 10 and 320 Hz
    EXPECT_FLOAT_EQ(resolved.trimDb, 0.5f * placeTrimDb(60));
}

// One control change and the one field it is checked on. The adjustment is applied to
// defaults(place), and the field name must be one listed in profileFields.
struct ControlCase
{
    const char* description;
    int place;
    std::function<void(ControlSnapshot&)> adjust;
    const char* field;
    float expected; // natural units: hertz for frequency fields
};

TEST(PlaceResolution, ControlsShapeTheBlendedProfile)
{
    // Factors behind the numbers: 1.5 octaves is 2.828 up or 0.35355 down, distance scales the
    // direct level by 2^1.2 = 2.2974, and size -100 % scales the decay by 2^-0.8 = 0.5743. Limits
    // come after the shift: 1500 Hz x 2.828 is 4243 Hz and stops at 4000, and 0.6 x 2.2974 is 1.38
    // and stops at 1. At half amount, 10 and 800 Hz blend to 89.44 Hz, and 0.75 octave more gives
    // 150.42 Hz.
    const ControlCase cases[] = {
        { "lowcut +100 % on 1500 Hz stops at the 4000 Hz ceiling", 96, [](auto& s) { s.lowcut = 1.0f; }, "highPassHz", 4000.0f },
        { "lowcut +100 % on 800 Hz raises it 1.5 octaves", 59, [](auto& s) { s.lowcut = 1.0f; }, "highPassHz", 2262.74f },
        { "lowcut -100 % on 10 Hz stays at the 10 Hz floor", 10, [](auto& s) { s.lowcut = -1.0f; }, "highPassHz", 10.0f },
        { "lowcut +100 % at half amount moves 0.75 octave from the blend", 59, [](auto& s) { s.lowcut = 1.0f; s.amount = 0.5f; }, "highPassHz", 150.42f },
        { "bright +100 % opens the low-pass 1.5 octaves", 60, [](auto& s) { s.bright = 1.0f; }, "lowPassHz", 9616.6f },
        { "bright -100 % lowers the muffling 1.5 octaves", 60, [](auto& s) { s.bright = -1.0f; }, "dullHz", 22000.0f * 0.35355339f },
        { "presence +3 dB on a flat first bell", 2, [](auto& s) { s.presence = 3.0f; }, "bell1Db", 3.0f },
        { "bass -12 dB at half amount", 60, [](auto& s) { s.bass = -12.0f; s.amount = 0.5f; }, "bell3Db", -6.0f },
        { "distance -100 % on 0.6 is clamped to 1", 7, [](auto& s) { s.distance = -1.0f; }, "directLevel", 1.0f },
        { "distance -100 % leaves the air cutoff alone", 7, [](auto& s) { s.distance = -1.0f; }, "airHz", 9000.0f },
        { "distance -100 % on 0.25", 92, [](auto& s) { s.distance = -1.0f; }, "directLevel", 0.25f * 2.2973967f },
        { "distance +100 % on 0.6", 7, [](auto& s) { s.distance = 1.0f; }, "directLevel", 0.6f / 2.2973967f },
        { "distance +100 % lowers the air 1.5 octaves", 7, [](auto& s) { s.distance = 1.0f; }, "airHz", 9000.0f * 0.35355339f },
        { "width 200 % on 1.3 is clamped to 2", 96, [](auto& s) { s.width = 2.0f; }, "stereoWidth", 2.0f },
        { "width 200 % on 0.6", 0, [](auto& s) { s.width = 2.0f; }, "stereoWidth", 1.2f },
        { "width 0 % collapses to mono", 0, [](auto& s) { s.width = 0.0f; }, "stereoWidth", 0.0f },
        { "noise 200 % doubles the hiss without a cap", 72, [](auto& s) { s.noise = 2.0f; }, "hissLevel", 2.0f },
        { "noise 200 % doubles a wow of 0.7 ms", 76, [](auto& s) { s.noise = 2.0f; }, "wowMs", 1.4f },
        { "noise 200 % caps a flutter of 0.9 ms at 1.5", 76, [](auto& s) { s.noise = 2.0f; }, "flutterMs", 1.5f },
        { "noise 200 % caps dropouts at 1", 61, [](auto& s) { s.noise = 2.0f; }, "dropoutRate", 1.0f },
        { "noise 200 % caps tremolo depth at 1", 94, [](auto& s) { s.noise = 2.0f; }, "tremoloDepth", 1.0f },
        { "drive 200 % caps the drive at 1", 58, [](auto& s) { s.drive = 2.0f; }, "driveAmount", 1.0f },
        { "drive 200 % caps the clip at 1", 58, [](auto& s) { s.drive = 2.0f; }, "clipAmount", 1.0f },
        { "comp 50 % halves the compression", 60, [](auto& s) { s.comp = 0.5f; }, "compAmount", 0.45f },
        { "size +100 % doubles the reflection spacing", 36, [](auto& s) { s.size = 1.0f; }, "earlyMs",
          2.0f * placeTable()[36].profile.earlyMs },
        { "size -100 % shortens the decay by 0.8 octave", 34, [](auto& s) { s.size = -1.0f; }, "reverbADecayS",
          placeTable()[34].profile.reverbADecayS * 0.57434918f },
        { "ambience 0 % silences the large reverb", 34, [](auto& s) { s.ambience = 0.0f; }, "reverbALevel", 0.0f },
        { "trim follows amount", 38, [](auto& s) { s.amount = 0.25f; }, "trimDb", 0.25f * 11.2f },
    };
    for (const ControlCase& c : cases)
    {
        // A new snapshot for each case, so no adjustment carries over to the next.
        ControlSnapshot s = defaults(c.place);
        c.adjust(s);
        const float resolved = inNaturalUnits(resolveProfile(s), fieldIndex(c.field));
        // The tolerance is relative above 1 and absolute below: 0.4 Hz at 4000 Hz, but 0.0001 for
        // an expected 0.45 or 0.
        EXPECT_NEAR(resolved, c.expected, 1e-4f * std::max(1.0f, std::abs(c.expected))) << c.description;
    }
}
} // namespace
