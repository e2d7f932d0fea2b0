#include "tools/click/ClickScenarios.h"

#include "catalogue/PlaceTable.h"
#include "tools/click/ToneRun.h"

#include <algorithm>
#include <string_view>

namespace
{
// Half a second: the time between changes, the rest after each and the length of a sweep.
constexpr int segment = static_cast<int>(ToneRun::sampleRate / 2);

bool isPlace(const ParameterSpec& spec)
{
    return std::string_view(spec.id) == ParamId::place;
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

    const HighBandMeter meter(run.output(), ToneRun::sampleRate);
    std::vector<SwitchScore> scores;
    for (std::size_t k = 0; k < changes.size(); ++k)
        scores.push_back({ order[k], order[k + 1], meter.score(changes[k]) });
    return scores;
}

std::vector<ClickScore> measureControlMoves(const ParameterSpec& control, int place, ControlMove move, int changes,
                                            const std::vector<HeldParameter>& held)
{
    const int moveLength = move == ControlMove::sweep ? segment : 0;
    ToneRun run((changes + 1) * segment + changes * (moveLength + 2 * ToneRun::blockSize));
    for (const HeldParameter& parameter : held)
        run.set(parameter.id, parameter.value);
    run.set(ParamId::place, static_cast<float>(place));
    run.set(control.id, control.minimum);
    run.prepare();
    run.renderUntil(segment);

    std::vector<ChangeSpan> spans;
    for (int k = 0; k < changes; ++k)
    {
        const float from = k % 2 == 0 ? control.minimum : control.maximum;
        const float to = k % 2 == 0 ? control.maximum : control.minimum;
        const int start = run.position();
        // Each block of a sweep starts on the value the line reaches at its end, so the last
        // block of the sweep is the first on the far end.
        run.renderUntil(start + moveLength, [&](int blockStart) {
            const float share = std::min(1.0f, static_cast<float>(blockStart - start + ToneRun::blockSize)
                                                   / static_cast<float>(moveLength));
            run.set(control.id, from + (to - from) * share);
        });
        run.set(control.id, to);
        spans.push_back({ start, std::max(start, run.position() - ToneRun::blockSize) });
        run.renderUntil(run.position() + segment);
    }

    const HighBandMeter meter(run.output(), ToneRun::sampleRate);
    std::vector<ClickScore> scores;
    for (const ChangeSpan& span : spans)
        scores.push_back(meter.score(span));
    return scores;
}

std::vector<ParameterSpec> continuousControls()
{
    std::vector<ParameterSpec> controls;
    for (const ParameterSpec& spec : kParameters)
        if (! isPlace(spec))
            controls.push_back(spec);
    return controls;
}
