#include "tools/click/ClickScenarios.h"

#include "catalogue/PlaceTable.h"
#include "tools/click/ToneRun.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>

namespace
{
// Half a second: the time between changes, the rest after each and the length of a sweep.
constexpr int segment = static_cast<int>(ToneRun::sampleRate / 2);

// A place rendered on its own: the first two seconds let the echoes and reverbs of the tone's
// abrupt start die away (through a clipper they ring far above the place's steady sound), and the
// ten after let its random events show at about their loudest: a crackle's size is the cube of a
// uniform draw, so the loudest of three seconds of the jukebox's crackle stays 19 dB under the
// loudest of twenty, and a switch into it met one 6.4 dB louder than the loudest of three.
constexpr int aloneLeadIn = static_cast<int>(ToneRun::sampleRate * 2);
constexpr int aloneLength = static_cast<int>(ToneRun::sampleRate * 12);

// A sweep's unmoved runs are held at every step of this many across the range.
constexpr int sweepHeldSteps = 10;
// How long the sound takes to follow a control's setting: three of the glide's 20 ms time constants.
constexpr int glideLag = static_cast<int>(ToneRun::sampleRate * 0.06);

bool isPlace(const ParameterSpec& spec)
{
    return std::string_view(spec.id) == ParamId::place;
}

// Amount and noise scale the rates of crackle, dropouts and the other random stages: the noise
// generator is drawn per event and only by the stages that run, so after such a move the random
// events no longer fall where they fall in a run without it.
bool steersRandomDraws(const ParameterSpec& spec)
{
    const std::string_view id = spec.id;
    return id == ParamId::amount || id == ParamId::noise;
}

// Places with sounds that come and go on their own: crackle, dropouts, fading, a drifting wash,
// and wow and flutter, whose wow curve jumps slightly once a cycle. The noise control scales them
// all, and at 0 there are none.
bool hasOwnEvents(int place, const std::vector<HeldParameter>& held)
{
    for (const HeldParameter& parameter : held)
        if (std::string_view(parameter.id) == ParamId::noise && parameter.value <= 0.0f)
            return false;
    const PlaceProfile& p = placeTable()[static_cast<std::size_t>(place)].profile;
    return p.crackleRate > 0.0f || p.dropoutRate > 0.0f || p.fadeDepth > 0.0f || p.washLevel > 0.0f
           || p.wowMs > 0.0f || p.flutterMs > 0.0f;
}

// A prepared run of length samples on place with the held parameters, and control (when given)
// at value.
std::unique_ptr<ToneRun> preparedRun(int length, int place, const std::vector<HeldParameter>& held,
                                     const char* control = nullptr, float value = 0.0f)
{
    auto run = std::make_unique<ToneRun>(length);
    for (const HeldParameter& parameter : held)
        run->set(parameter.id, parameter.value);
    run->set(ParamId::place, static_cast<float>(place));
    if (control != nullptr)
        run->set(control, value);
    run->prepare();
    return run;
}

// The loudest 5 ms window of a render of a place on its own, after the lead-in.
double loudestOnItsOwn(const HighBandMeter& meter, int length)
{
    return meter.loudestDb(aloneLeadIn, length - aloneLeadIn);
}
} // namespace

std::vector<int> shuffledPlaces(std::uint32_t seed)
{
    std::vector<int> order(kNumPlaces);
    for (int i = 0; i < kNumPlaces; ++i)
        order[static_cast<std::size_t>(i)] = i;
    juce::Random random(static_cast<juce::int64>(seed));
    for (int i = kNumPlaces - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.nextInt(i + 1))]);
    return order;
}

std::vector<SwitchScore> measurePlaceSwitches(const std::vector<int>& order, const std::vector<HeldParameter>& held)
{
    const int count = static_cast<int>(order.size());
    ToneRun run(count * segment + ToneRun::blockSize * count);
    for (const HeldParameter& parameter : held)
        run.set(parameter.id, parameter.value);
    run.set(ParamId::place, static_cast<float>(order.front()));
    run.prepare();

    std::vector<ChangeSpan> changes;
    for (int k = 1; k < count; ++k)
    {
        run.renderUntil(run.position() + segment);
        changes.push_back({ run.position(), run.position() });
        run.set(ParamId::place, static_cast<float>(order[static_cast<std::size_t>(k)]));
    }
    run.renderUntil(run.position() + segment);

    // A switch is no earlier and no later in the noise generator's draws than any other change of
    // the rates of the random events, so the places' own events are measured alone.
    std::map<int, double> loudestAlone;
    for (const int place : order)
        if (hasOwnEvents(place, held) && loudestAlone.count(place) == 0)
        {
            const auto alone = preparedRun(aloneLength, place, held);
            alone->renderUntil(aloneLength);
            loudestAlone[place] = loudestOnItsOwn(HighBandMeter(alone->output(), ToneRun::sampleRate), aloneLength);
        }
    const auto aloneDb = [&](int place) {
        const auto found = loudestAlone.find(place);
        return found == loudestAlone.end() ? -300.0 : found->second;
    };

    const HighBandMeter meter(run.output(), ToneRun::sampleRate);
    std::vector<SwitchScore> scores;
    for (std::size_t k = 0; k < changes.size(); ++k)
    {
        OwnSound own;
        own.loudestAloneDb = std::max(aloneDb(order[k]), aloneDb(order[k + 1]));
        scores.push_back({ order[k], order[k + 1], meter.score(changes[k], own) });
    }
    return scores;
}

ControlMoveRenders renderControlMoves(const ParameterSpec& control, int place, ControlMove move, int changes,
                                      const std::vector<HeldParameter>& held)
{
    const int moveLength = move == ControlMove::sweep ? segment : 0;
    ControlMoveRenders renders;
    renders.drawsFollowControl = steersRandomDraws(control) && hasOwnEvents(place, held);
    const int total = (changes + 1) * segment + changes * (moveLength + 2 * ToneRun::blockSize);
    const auto start = [&](float value, int length) { return preparedRun(length, place, held, control.id, value); };

    const auto run = start(control.minimum, total);
    run->renderUntil(segment);
    for (int k = 0; k < changes; ++k)
    {
        const float from = k % 2 == 0 ? control.minimum : control.maximum;
        const float to = k % 2 == 0 ? control.maximum : control.minimum;
        const int moveStart = run->position();
        // Each block of a sweep starts on the value the line reaches at its end, so the last
        // block of the sweep is the first on the far end.
        run->renderUntil(moveStart + moveLength, [&](int blockStart) {
            const float share = std::min(1.0f, static_cast<float>(blockStart - moveStart + ToneRun::blockSize)
                                                   / static_cast<float>(moveLength));
            run->set(control.id, from + (to - from) * share);
        });
        run->set(control.id, to);
        renders.spans.push_back({ moveStart, std::max(moveStart, run->position() - ToneRun::blockSize) });
        run->renderUntil(run->position() + segment);
    }
    renders.moved.makeCopyOf(run->output());

    const int unmovedLength = renders.drawsFollowControl ? std::max(total, aloneLength) : total;
    renders.unmovedShares = { 0.0f, 1.0f };
    if (move == ControlMove::sweep)
        for (int step = 1; step < sweepHeldSteps; ++step)
            renders.unmovedShares.push_back(static_cast<float>(step) / static_cast<float>(sweepHeldSteps));
    for (const float share : renders.unmovedShares)
    {
        const auto unmoved = start(control.minimum + (control.maximum - control.minimum) * share, unmovedLength);
        unmoved->renderUntil(unmovedLength);
        renders.unmoved.emplace_back().makeCopyOf(unmoved->output());
    }
    return renders;
}

std::vector<ClickScore> scoreControlMoves(const ControlMoveRenders& renders)
{
    const HighBandMeter meter(renders.moved, ToneRun::sampleRate);
    std::vector<HighBandMeter> unmoved;
    std::vector<OwnSound::HeldSetting> settings;
    for (const auto& render : renders.unmoved)
        unmoved.emplace_back(render, ToneRun::sampleRate);
    for (std::size_t k = 0; k < unmoved.size(); ++k)
    {
        OwnSound::HeldSetting setting;
        if (renders.drawsFollowControl)
            setting.loudestAloneDb = loudestOnItsOwn(unmoved[k], renders.unmoved[k].getNumSamples());
        else
            setting.unchanged = &unmoved[k];
        settings.push_back(setting);
    }

    std::vector<ClickScore> scores;
    for (std::size_t change = 0; change < renders.spans.size(); ++change)
    {
        const ChangeSpan& span = renders.spans[change];
        const bool up = change % 2 == 0;
        const float length = static_cast<float>(span.end - span.start);
        const int near = static_cast<int>(length / static_cast<float>(sweepHeldSteps));
        OwnSound own;
        own.held = settings;
        // The ends stand beside every window; a setting between, while the sweep is near it, and a
        // little longer as the profile follows the control with a lag.
        for (std::size_t k = 2; k < own.held.size(); ++k)
        {
            const float share = up ? renders.unmovedShares[k] : 1.0f - renders.unmovedShares[k];
            const int reached = span.start + static_cast<int>(share * length);
            own.held[k].from = reached - near;
            own.held[k].to = reached + near + glideLag;
        }
        scores.push_back(meter.score(span, own));
    }
    return scores;
}

std::vector<ClickScore> measureControlMoves(const ParameterSpec& control, int place, ControlMove move, int changes,
                                            const std::vector<HeldParameter>& held)
{
    return scoreControlMoves(renderControlMoves(control, place, move, changes, held));
}

std::vector<ParameterSpec> continuousControls()
{
    std::vector<ParameterSpec> controls;
    for (const ParameterSpec& spec : kParameters)
        if (! isPlace(spec))
            controls.push_back(spec);
    return controls;
}
