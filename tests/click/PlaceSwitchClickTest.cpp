#include "catalogue/PlaceTable.h"
#include "tools/click/ClickScenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
constexpr double boundDb = 6.0;

const char* nameOf(int place)
{
    return placeTable()[static_cast<std::size_t>(place)].nameEn;
}

bool hasCodec(int place)
{
    return placeTable()[static_cast<std::size_t>(place)].profile.codecMix > 0.0f;
}

// Every place in a shuffled order, switched every half second under a sustained tone: no switch
// raises the high band by more than 6 dB over the louder steady state. Drive, compression, rattle
// and noise are held at 0, and the places with a codec are left out: those stages answer the
// levels that pass while the filters glide (a clipper, a compressor's knee, a rattle's threshold
// and a codec's held samples distort a tone the settled places filter away) or sound on their own
// (crackle, wow, dropouts), which is not a cut in the signal.
TEST(PlaceSwitchClicks, EveryPlaceInAShuffledOrderStaysWithinTheBound)
{
    constexpr std::uint32_t seed = 1;
    std::vector<int> order = shuffledPlaces(seed);
    order.erase(std::remove_if(order.begin(), order.end(), hasCodec), order.end());
    const std::vector<HeldParameter> held { { "drive", 0.0f }, { "comp", 0.0f }, { "rattle", 0.0f }, { "noise", 0.0f } };
    for (const SwitchScore& s : measurePlaceSwitches(order, held))
        EXPECT_LE(s.score.excessDb, boundDb) << "seed " << seed << ": " << s.from << " " << nameOf(s.from) << " -> "
                                             << s.to << " " << nameOf(s.to) << ", at " << s.score.worstWindowMs << " ms";
}

// The switches that clicked worst before their causes were mended, alone and with every control
// at its default: stages turned on with stale state, echo and tap delays swept at the glide's
// pace, gains and filters stepping at every glide step (first row); a clipper, codec, compressor
// or rattle meeting the old place's level with the new place's setting or the reverse, into and
// out of a battery toy and a megaphone, out of compressing speakers (second row). The last rows
// are runs of several switches: out of the megaphone after the jukebox, whose clipper and drive
// began their fall at full speed, and the shuffled order in which the jukebox's own crackle (its
// noise generator where the places before left it) fell just after the switch into it.
TEST(PlaceSwitchClicks, FormerlyWorstSwitchesStayWithinTheBound)
{
    const std::vector<int> orders[] = {
        { 82, 50 }, { 35, 80 }, { 98, 52 }, { 39, 89 }, { 21, 10 }, { 27, 18 }, { 33, 25 }, { 83, 25 },
        { 15, 35 }, { 14, 48 }, { 32, 88 }, { 19, 48 }, { 99, 84 }, { 56, 86 },
        { 40, 59 }, { 59, 19 }, { 57, 95 }, { 90, 95 }, { 95, 93 }, { 52, 15 }, { 97, 31 }, { 69, 84 },
        { 38, 40 }, { 18, 40 },
        { 79, 82, 95, 36 }, shuffledPlaces(6),
    };
    for (const std::vector<int>& order : orders)
        for (const SwitchScore& s : measurePlaceSwitches(order))
            EXPECT_LE(s.score.excessDb, boundDb) << s.from << " " << nameOf(s.from) << " -> " << s.to << " "
                                                 << nameOf(s.to) << ", at " << s.score.worstWindowMs << " ms";
}
} // namespace
