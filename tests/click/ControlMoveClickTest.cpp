#include "catalogue/PlaceTable.h"
#include "engine/ParameterTable.h"
#include "tools/click/ClickScenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr double boundDb = 6.0;

const ParameterSpec& controlNamed(std::string_view id)
{
    return kParameters[parameterIndex(id)];
}

// Every continuous control jumping from one end of its range to the other in one block and
// back, then sweeping across it over half a second and back: no move raises the high band by more
// than 6 dB over the louder steady state at either end (and, during a sweep, over the steady state
// of the settings it is passing through).
TEST(ControlMoveClicks, JumpsAndSweepsEndToEndStayWithinTheBound)
{
    struct Case
    {
        const char* control;
        int place;
        std::vector<HeldParameter> held = {};
    };
    const Case cases[] = {
        // Each control on the place where it clicked worst before its causes were mended, and on
        // the places named when the clicks were found.
        { "amount", 53 },   { "amount", 10 },  { "ambience", 14 }, { "ambience", 27 }, { "size", 81 },
        { "size", 34 },     { "distance", 86 }, { "distance", 33 }, { "width", 39 },   { "bright", 15 },
        { "bass", 50 },     { "bass", 40 },    { "leak", 86 },     { "lowcut", 36 },   { "presence", 53 },
        { "drive", 5 },     { "comp", 50 },    { "comp", 95 },     { "rattle", 11 },   { "noise", 64 },
        { "out", 10 },
        // Jumps where a compressor, clipper or rattle met the level of one end with the setting of
        // the other, or a compressor fell behind a high-pass letting the tone through.
        { "amount", 52 },   { "amount", 97 },  { "amount", 38 },   { "lowcut", 53 },   { "lowcut", 50 },
        { "lowcut", 69 },   { "lowcut", 63 },  { "lowcut", 52 },
        // Places whose own crackle, dropouts or wow fell in the stretch after a move of a control
        // that changes nothing of them (or only their level, out), or of one that changes the rate
        // of their random events (noise).
        { "width", 73 },    { "ambience", 74 }, { "size", 70 },     { "bright", 79 },  { "distance", 90 },
        { "bass", 29 },     { "out", 79 },      { "noise", 79 },
        // The walkman with noise at 0, whose drive began to fall at full speed at an amount jump;
        // mission control, whose radio link, turned on by the noise control under a sounding tone,
        // beeped as if speech had just begun.
        { "amount", 76, { { "noise", 0.0f } } }, { "noise", 66 },
        // Amount sweeps through settings far brighter than both ends.
        { "amount", 59 },   { "amount", 95 },  { "amount", 61 },   { "amount", 64 },  { "amount", 60 },
    };
    for (const Case& c : cases)
        for (const ControlMove move : { ControlMove::jump, ControlMove::sweep })
            for (const ClickScore& score : measureControlMoves(controlNamed(c.control), c.place, move, 2, c.held))
                EXPECT_LE(score.excessDb, boundDb)
                    << c.control << (move == ControlMove::jump ? " jump" : " sweep") << " on " << c.place << " "
                    << placeTable()[static_cast<std::size_t>(c.place)].nameEn << ", at " << score.worstWindowMs << " ms";
}

// On places with random events of their own (crackle, hiss, the wow's wrap), where a move is held
// against the same run with the control at either end, whose events fall on the same samples, and
// on sweeps through settings brighter than both ends, held against those settings too: a cut put
// into the moved run where the move starts (the tone down to half in one sample, on a crest) is
// still caught.
TEST(ControlMoveClicks, ACutAtAMoveIsCaughtOnPlacesWithTheirOwnEventsAndOnBrightSweeps)
{
    struct Case
    {
        const char* control;
        int place;
        ControlMove move = ControlMove::jump;
    };
    const Case cases[] = { { "width", 79 },  { "width", 73 }, { "lowcut", 74 }, { "width", 90 },
                           { "amount", 95, ControlMove::sweep }, { "amount", 59, ControlMove::sweep } };
    for (const Case& c : cases)
    {
        ControlMoveRenders renders = renderControlMoves(controlNamed(c.control), c.place, c.move);
        const std::string where = std::string(c.control) + " on " + std::to_string(c.place) + " "
                                  + placeTable()[static_cast<std::size_t>(c.place)].nameEn;

        // The cut falls on a crest of the tone within its first cycle after the move.
        const int start = renders.spans.front().start;
        const float* left = renders.moved.getReadPointer(0);
        const int cut = static_cast<int>(std::max_element(left + start, left + start + 218,
                                                          [](float a, float b) { return std::abs(a) < std::abs(b); })
                                         - left);
        for (int ch = 0; ch < renders.moved.getNumChannels(); ++ch)
            juce::FloatVectorOperations::multiply(renders.moved.getWritePointer(ch, cut), 0.5f,
                                                  renders.moved.getNumSamples() - cut);
        EXPECT_GT(scoreControlMoves(renders).front().excessDb, boundDb) << where;
    }
}
} // namespace
