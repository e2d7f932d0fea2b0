/*
 * Holds the place table to a written-out design. The tests walk the profiles of placeTable() and
 * reach fields through member pointers or field numbers, so one loop serves many fields. One
 * compares rare effects with exact values per place, one checks each field against the range
 * declared in profileFields, and one requires the settings of unused stages to equal
 * neutralProfile(). A deliberate change to the table therefore often needs a matching change in
 * the lists here or in the declared ranges.
 */
#include "catalogue/PlaceTable.h"
#include "catalogue/PlaceProfile.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cmath>
#include <map>
#include <vector>

namespace
{
    // Effects that belong to a few places only: each listed place has exactly this value,
    // every other place leaves the field neutral.
    struct ExclusiveField
    {
        // Applied as profile.*member, which lets a list entry choose the field that the test
        // reads.
        float PlaceProfile::* member;
        // Keyed by place number. Only keys from 0 to kNumPlaces - 1 are looked up, and a place
        // written twice keeps just one of its values, so each should appear once.
        std::map<int, float> valueByPlace;
    };

    // Values are compared as the profile stores them, with no log2 step, so a field flagged log2Hz
    // would have to be listed in octaves. A place may have a level without its companion: 73 lists
    // a rumbleLevel but no rumbleHz, so its rumbleHz must be the neutral one. The reverse would
    // fail the last test, which wants rumbleHz neutral wherever rumbleLevel is.
    const std::vector<ExclusiveField> exclusiveFields {
        { &PlaceProfile::wowMs, {
            { 73, 0.35 }, { 74, 0.5 }, { 75, 0.5 }, { 76, 0.7 }, { 77, 0.4 }, { 78, 0.1 }, { 80, 0.4 },
            { 90, 0.25 }, { 91, 0.3 }, { 96, 0.6 }
        } },
        { &PlaceProfile::flutterMs, {
            { 75, 0.7 }, { 76, 0.9 }, { 77, 0.3 }, { 78, 0.15 }, { 91, 0.3 }
        } },
        { &PlaceProfile::clipAmount, {
            { 8, 0.2 }, { 47, 0.2 }, { 58, 0.7 }, { 59, 0.5 }, { 64, 0.6 }, { 65, 0.7 }, { 67, 0.3 },
            { 68, 0.4 }, { 95, 0.7 }
        } },
        { &PlaceProfile::boxAmount, {
            { 30, 0.2 }, { 31, 0.15 }, { 67, 0.35 }, { 69, 0.25 }, { 74, 0.5 }, { 95, 0.6 }, { 97, 0.6 }
        } },
        { &PlaceProfile::codecMix, {
            { 45, 0.3 }, { 49, 0.4 }, { 59, 0.8 }, { 60, 1 }, { 61, 1 }, { 62, 0.6 }, { 63, 0.5 },
            { 64, 0.6 }, { 65, 0.7 }, { 66, 0.6 }, { 67, 0.6 }, { 68, 0.5 }, { 72, 0.3 }
        } },
        { &PlaceProfile::leakLevel, {
            { 2, 0.08 }, { 3, 0.03 }, { 4, 0.025 }, { 6, 0.035 }, { 10, 0.018 }, { 11, 0.008 },
            { 12, 0.012 }, { 17, 0.02 }, { 25, 0.05 }, { 41, 0.015 }, { 48, 0.01 }, { 85, 0.06 },
            { 86, 0.12 }
        } },
        { &PlaceProfile::tailLevel, {
            { 3, 0.4 }, { 15, 0.35 }, { 16, 0.3 }, { 19, 0.25 }, { 21, 0.5 }, { 35, 0.45 }, { 36, 0.55 },
            { 39, 0.3 }, { 69, 0.4 }, { 81, 0.3 }, { 83, 0.5 }, { 87, 0.2 }
        } },
        { &PlaceProfile::slapLevel, {
            { 4, 0.5 }, { 9, 0.4 }, { 20, 0.4 }, { 22, 0.5 }, { 23, 0.2 }, { 24, 0.4 }, { 26, 0.3 },
            { 32, 0.4 }, { 41, 0.3 }
        } },
        { &PlaceProfile::rattleLevel, {
            { 4, 0.1 }, { 6, 0.3 }, { 10, 0.35 }, { 11, 0.5 }, { 12, 0.4 }, { 40, 0.7 }, { 41, 0.9 },
            { 43, 0.3 }, { 44, 0.4 }, { 48, 0.6 }
        } },
        { &PlaceProfile::hissLevel, {
            { 29, 0.3 }, { 54, 0.3 }, { 64, 0.5 }, { 65, 0.8 }, { 66, 0.6 }, { 67, 0.3 }, { 68, 0.3 },
            { 70, 0.6 }, { 71, 0.12 }, { 72, 1 }, { 73, 0.12 }, { 74, 0.6 }, { 75, 0.3 }, { 76, 0.4 },
            { 77, 0.5 }, { 78, 0.12 }, { 91, 0.3 }, { 96, 0.1 }
        } },
        { &PlaceProfile::crackleRate, {
            { 29, 1.2 }, { 58, 0.6 }, { 65, 0.3 }, { 70, 0.5 }, { 72, 0.3 }, { 73, 1 }, { 74, 1.5 },
            { 79, 0.3 }
        } },
        { &PlaceProfile::rumbleLevel, {
            { 42, 0.25 }, { 43, 0.6 }, { 44, 0.8 }, { 45, 0.7 }, { 46, 0.5 }, { 47, 0.4 }, { 49, 0.7 },
            { 73, 0.6 }, { 87, 0.25 }
        } },
        { &PlaceProfile::rumbleHz, {
            { 42, 40 }, { 43, 55 }, { 44, 70 }, { 45, 110 }, { 46, 60 }, { 47, 90 }, { 49, 70 }, { 87, 60 }
        } },
        { &PlaceProfile::fadeDepth, {
            { 61, 0.25 }, { 70, 0.5 }, { 72, 1 }
        } },
        { &PlaceProfile::squelchLevel, {
            { 64, 1 }, { 65, 1 }
        } },
        { &PlaceProfile::beepLevel, {
            { 66, 1 }
        } },
        { &PlaceProfile::dropoutRate, {
            { 61, 0.7 }, { 62, 0.12 }
        } },
        { &PlaceProfile::washLevel, {
            { 9, 0.25 }, { 16, 0.4 }, { 22, 0.2 }, { 23, 0.35 }, { 28, 0.12 }, { 29, 0.5 }, { 45, 0.15 },
            { 46, 0.35 }, { 47, 0.4 }, { 68, 0.15 }, { 94, 0.3 }
        } },
        { &PlaceProfile::tremoloDepth, {
            { 49, 0.55 }, { 94, 0.85 }
        } },
        { &PlaceProfile::tremoloHz, {
            { 49, 6 }, { 94, 14 }
        } },
        { &PlaceProfile::codecHz, {
            { 45, 11025 }, { 49, 11025 }, { 59, 6000 }, { 61, 6000 }, { 62, 16000 }, { 63, 16000 }
        } },
        { &PlaceProfile::echoFeedback, {
            { 21, 0.35 }, { 24, 0.2 }, { 27, 0.5 }, { 82, 0.3 }, { 83, 0.4 }
        } },
    };

    // Finds a field's number by comparing member pointers, mainly to get its name for failure
    // messages. Callers index profileFields with the result at once, so the member passed in must
    // have an entry there; -1 is no usable index.
    int fieldIndex(float PlaceProfile::* member)
    {
        for (int k = 0; k < PlaceProfile::kNumFields; ++k)
        {
            if (profileFields[static_cast<std::size_t>(k)].member == member)
                return k;
        }
        return -1;
    }

    float storedBound(const ProfileField& field, float naturalValue)
    {
        // Ranges are declared in natural units, but profiles hold log2Hz fields as octaves. A
        // bound of 1000 becomes about 9.966 for such a field and stays 1000 for others.
        return field.log2Hz ? std::log2(naturalValue) : naturalValue;
    }

    TEST(PlaceDesign, ExclusiveEffectsAppearOnlyInTheirPlaces)
    {
        const PlaceProfile& neutral = neutralProfile();
        for (const ExclusiveField& exclusive : exclusiveFields)
        {
            const char* name = profileFields[static_cast<std::size_t>(fieldIndex(exclusive.member))].name;
            for (int p = 0; p < kNumPlaces; ++p)
            {
                // A place missing from the map isn't skipped: it must hold the neutral value,
                // which is what makes the effect exclusive. For squelchLevel, places 64 and 65
                // must hold 1 and the rest the neutral level.
                const auto listed = exclusive.valueByPlace.find(p);
                const float expected = listed != exclusive.valueByPlace.end() ? listed->second
                                                                              : neutral.*exclusive.member;
                // The comparison is exact, so even a small retuning of a listed place fails until
                // the list follows.
                EXPECT_EQ(placeTable()[static_cast<std::size_t>(p)].profile.*exclusive.member, expected)
                    << name << " in place " << p;
            }
        }
    }

    TEST(PlaceDesign, EveryFieldStaysInsideItsRangeAndTheRangeIsReached)
    {
        for (int k = 0; k < PlaceProfile::kNumFields; ++k)
        {
            const ProfileField& field = profileFields[static_cast<std::size_t>(k)];
            const float low = storedBound(field, field.minInTable);
            const float high = storedBound(field, field.maxInTable);
            float smallest = placeTable()[0].profile[k];
            // Seeding both extremes from place 0 keeps them real table values; starting from 0
            // could report a minimum that no place has.
            float largest = smallest;
            for (int p = 0; p < kNumPlaces; ++p)
            {
                const float value = placeTable()[static_cast<std::size_t>(p)].profile[k];
                // Checked per place as well as through the extremes below, so that a failure names
                // the place at fault.
                EXPECT_GE(value, low) << field.name << " in place " << p;
                EXPECT_LE(value, high) << field.name << " in place " << p;
                smallest = std::min(smallest, value);
                largest = std::max(largest, value);
            }
            // Some place must sit exactly on each bound. Pulling in the most extreme place
            // therefore fails too, until minInTable or maxInTable is tightened to match. For
            // log2Hz fields the table's octaves must equal std::log2 of the bound to the last bit.
            EXPECT_EQ(smallest, low) << field.name;
            EXPECT_EQ(largest, high) << field.name;
        }
    }

    // A setting whose stage is off in a place (all its switches at neutral) must stay neutral
    // there, so a forgotten level never leaves a half-designed stage behind.
    struct StageSettings
    {
        // The stage counts as on as soon as one of these differs from neutral.
        std::vector<float PlaceProfile::*> switches;
        // Fields that must be neutral while the stage is off; while it is on they are free.
        std::vector<float PlaceProfile::*> settings;
    };

    TEST(PlaceDesign, SettingsOfStagesThatAreOffStayNeutral)
    {
        using P = PlaceProfile;
        // Each row pairs switches with the settings that depend on them. A filter without a level
        // uses its frequency as the switch, as with highPassHz and dullHz. earlyLevel and
        // tailLevel share one row, so a place with only a tail may still set earlyMs and
        // earlyDampHz. A new stage is covered only once it has a row here.
        const std::vector<StageSettings> stages {
            { { &P::highPassHz }, { &P::highPassQ } },
            { { &P::bell1Db }, { &P::bell1Hz, &P::bell1Q } },
            { { &P::bell2Db }, { &P::bell2Hz, &P::bell2Q } },
            { { &P::codecMix }, { &P::codecHz } },
            { { &P::reverbALevel }, { &P::reverbADecayS, &P::reverbAPreMs } },
            { { &P::dullHz }, { &P::dullSlope } },
            { { &P::bell3Db }, { &P::bell3Hz, &P::bell3Q } },
            { { &P::earlyLevel, &P::tailLevel }, { &P::earlyMs, &P::earlyDampHz } },
            { { &P::reverbBLevel }, { &P::reverbBDecayS, &P::reverbBDampHz } },
            { { &P::echoLevel }, { &P::echoMs, &P::echoFeedback } },
            { { &P::rumbleLevel }, { &P::rumbleHz } },
            { { &P::tremoloDepth }, { &P::tremoloHz } },
        };

        const PlaceProfile& neutral = neutralProfile();
        for (int p = 0; p < kNumPlaces; ++p)
        {
            const PlaceProfile& profile = placeTable()[static_cast<std::size_t>(p)].profile;
            for (const StageSettings& stage : stages)
            {
                bool stageOff = true;
                // Starts from off and stays off only while each switch matches neutral exactly; a
                // tiny deviation already turns the stage on. juce::exactlyEqual states that the
                // exact float comparison is intended.
                for (auto control : stage.switches)
                    stageOff = stageOff && juce::exactlyEqual(profile.*control, neutral.*control);
                if (!stageOff)
                    continue;
                for (auto setting : stage.settings)
                {
                    // Place 73 has no codecMix entry above, so its codecHz must be neutral; place
                    // 45 has one, so its codecHz isn't checked here.
                    EXPECT_EQ(profile.*setting, neutral.*setting)
                        << profileFields[static_cast<std::size_t>(fieldIndex(setting))].name << " in place " << p;
                }
            }
        }
    }
}
