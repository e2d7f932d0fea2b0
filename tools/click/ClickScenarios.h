#pragma once

#include "engine/ParameterTable.h"
#include "tools/click/HighBandMeter.h"

#include <cstdint>
#include <vector>

// The moves a user makes while a sustained tone plays, each measured for clicks: the place
// switched along an order, or one control jumping between the ends of its range or sweeping
// across it. Every change is followed by half a second at rest.

// A parameter held at a value (in its own units) for a whole measurement.
struct HeldParameter
{
    const char* id;
    float value;
};

// One change of place and what it did to the high band.
struct SwitchScore
{
    int from = 0;
    int to = 0;
    ClickScore score;
};

// How a control moves from one end of its range to the other: in one block, or over half a second.
enum class ControlMove
{
    jump,
    sweep,
};

// The 100 places in an order shuffled from seed, the same for the same seed.
std::vector<int> shuffledPlaces(std::uint32_t seed);

// Starts on the first place of order (amount 100 %, the held parameters at their values, the
// others at their defaults) and switches to the next one every half second; one score per switch.
std::vector<SwitchScore> measurePlaceSwitches(const std::vector<int>& order, const std::vector<HeldParameter>& held = {});

// On place (amount 100 %, the held parameters at their values, the others at their defaults),
// starts control at the bottom of its range and moves it to the top and back, changes times in
// all; one score per move.
std::vector<ClickScore> measureControlMoves(const ParameterSpec& control, int place, ControlMove move,
                                            int changes = 2, const std::vector<HeldParameter>& held = {});

// The renders behind measureControlMoves: the run with the moves (up first, then down, and so on),
// and the same run with the control left at the bottom and at the top of its range and, for
// sweeps, at every tenth of the way between: a sweep passes through settings that may sound
// brighter than both ends, and a setting's own steady sound is no click. The unmoved runs' random
// events fall on the same samples as the moved run's, unless the control steers the noise
// generator's draws (amount and noise scale the rates of the random events): those runs are then
// longer, and their loudest window stands for what the place does on its own at that setting.
struct ControlMoveRenders
{
    juce::AudioBuffer<float> moved;
    std::vector<juce::AudioBuffer<float>> unmoved;  // the bottom, the top, then any settings between
    std::vector<float> unmovedShares;               // where each lies, as a share of the range
    std::vector<ChangeSpan> spans;
    bool drawsFollowControl = false;
};

ControlMoveRenders renderControlMoves(const ParameterSpec& control, int place, ControlMove move, int changes = 2,
                                      const std::vector<HeldParameter>& held = {});

std::vector<ClickScore> scoreControlMoves(const ControlMoveRenders& renders);

// The fifteen continuous controls, in host order.
std::vector<ParameterSpec> continuousControls();
