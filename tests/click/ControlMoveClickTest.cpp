#include "catalogue/PlaceTable.h"
#include "engine/ParameterTable.h"
#include "tools/click/ClickScenarios.h"

#include <gtest/gtest.h>

#include <string_view>

namespace
{
constexpr double boundDb = 6.0;

const ParameterSpec& controlNamed(std::string_view id)
{
    return kParameters[parameterIndex(id)];
}

// Every continuous control jumping from one end of its range to the other in one block and
// back, then sweeping across it over half a second and back, on the place where it clicked worst
// before its causes were mended (and on the places named when the clicks were found): no move
// raises the high band by more than 6 dB over the louder steady state at either end. The last row:
// jumps of amount and lowcut where a compressor, clipper or rattle met the level of one end with
// the setting of the other.
TEST(ControlMoveClicks, JumpsAndSweepsEndToEndStayWithinTheBound)
{
    struct Case
    {
        const char* control;
        int place;
    };
    const Case cases[] = {
        { "amount", 53 },   { "amount", 10 },  { "ambience", 14 }, { "ambience", 27 }, { "size", 81 },
        { "size", 34 },     { "distance", 86 }, { "distance", 33 }, { "width", 39 },   { "bright", 15 },
        { "bass", 50 },     { "bass", 40 },    { "leak", 86 },     { "lowcut", 36 },   { "presence", 53 },
        { "drive", 5 },     { "comp", 50 },    { "comp", 95 },     { "rattle", 11 },   { "noise", 64 },
        { "out", 10 },
        { "amount", 52 },   { "amount", 97 },  { "amount", 38 },   { "lowcut", 53 },   { "lowcut", 50 },
        { "lowcut", 69 },
    };
    for (const Case& c : cases)
        for (const ControlMove move : { ControlMove::jump, ControlMove::sweep })
            for (const ClickScore& score : measureControlMoves(controlNamed(c.control), c.place, move))
                EXPECT_LE(score.excessDb, boundDb)
                    << c.control << (move == ControlMove::jump ? " jump" : " sweep") << " on " << c.place << " "
                    << placeTable()[static_cast<std::size_t>(c.place)].nameEn << ", at " << score.worstWindowMs << " ms";
}
} // namespace
