/*
 * Sets up and retunes a feedback-delay reverb, apart from the per-sample work. prepare sizes the
 * memory for a sample rate, so it comes before any other call. setParameters turns the settings
 * into line lengths, gains and a damping coefficient, and leaves targets and steps that process
 * then walks through sample by sample. settle marks the next setParameters call as a jump, and
 * clear ends with it.
 */
#include "engine/ReverbNetwork.h"

namespace
{
// Line lengths in seconds at a size factor of 1.
constexpr float lineSeconds[ReverbNetwork::lineCount] = { 0.0313f, 0.0379f, 0.0417f, 0.0473f,
                                                          0.0531f, 0.0599f, 0.0667f, 0.0731f };
constexpr float diffuserSeconds[ReverbNetwork::diffuserCount] = { 0.00477f, 0.00359f, 0.01273f, 0.00931f };

// An exact comparison with no tolerance; false when either value is NaN.
bool differs(float a, float b)
{
    return a < b || a > b;
}
} // namespace

void ReverbNetwork::prepare(double sampleRate)
{
    fs = sampleRate;
    const float rate = static_cast<float>(fs);

    // Room for the longest line at any size up to 1, its modulation swing and a margin.
    lines.resize(static_cast<int>(0.144f * rate) + 68);
    preDelay.resize(static_cast<int>(0.25f * rate) + 12);
    for (int i = 0; i < diffuserCount; ++i)
    {
        Allpass& diffuser = diffusers[static_cast<std::size_t>(i)];
        diffuser.delay = std::max(static_cast<int>(diffuserSeconds[i] * rate), static_cast<int>(shortestLag));
        diffuser.line.resize(diffuser.delay + 8);
    }

    // About 0.23 Hz, with a swing of 0.7 ms either way.
    modulation.increment = 1.4451326f / rate;
    modDepth = 0.0007f * rate;

    // The defaults set below never equal -1, so everything is recomputed for the new rate even
    // after an earlier prepare.
    cachedSize = -1.0f;
    cachedDecay = -1.0f;
    cachedDamp = -1.0f;
    setParameters(0.6f, 2.0f, 8000.0f, 0.0f);
    clear();
}

void ReverbNetwork::clear() noexcept
{
    lines.clear();
    preDelay.clear();
    for (Allpass& diffuser : diffusers)
        diffuser.line.clear();
    damping.fill(0.0f);
    modulation.phase = 0.0f;
    settle();
}

void ReverbNetwork::settle() noexcept
{
    preDelayRamp.reset();
    settingsJump = true;
}

void ReverbNetwork::setParameters(float size, float decaySeconds, float dampingHz, float preDelaySeconds) noexcept
{
    const float rate = static_cast<float>(fs);

    // Four slots of headroom below the ring's end.
    const float longestLag = static_cast<float>(preDelay.length() - 1 - 4);
    // The extra sample makes up for writing before reading: 4 ms at 48 kHz gives a lag of 193.
    preDelaySamples = std::max(std::min(preDelaySeconds * rate + 1.0f, longestLag), 1.0f);
    preDelayRamp.set(preDelaySamples);
    preDelaySplit = SplitLag::of(preDelaySamples);

    bool moved = false;
    if (differs(size, cachedSize) || differs(decaySeconds, cachedDecay))
    {
        // A size of 0.75 gives a scale of 1.25. New lengths apply at once; only the gains and the
        // damping glide.
        const float scale = 1.2f * size + 0.35f;
        const float decay = std::max(decaySeconds, 0.1f);
        for (int i = 0; i < lineCount; ++i)
        {
            // One pass through a line loses its share of 60 dB over the decay time.
            baseLength[static_cast<std::size_t>(i)] = lineSeconds[i] * scale * rate;
            // For example, 0.0731 s at scale 1.25 with a 2 s decay gives a gain of about 0.73.
            decayTarget[static_cast<std::size_t>(i)] =
                std::pow(10.0f, -3.0f * (baseLength[static_cast<std::size_t>(i)] / rate) / decay);
        }
        for (std::size_t i = 4; i < lineCount; ++i)
            unmodulatedLag[i - 4] = SplitLag::of(std::max(baseLength[i], shortestLag));
        cachedSize = size;
        cachedDecay = decaySeconds;
        moved = true;
    }

    if (differs(dampingHz, cachedDamp))
    {
        dampTarget = 1.0f - std::exp(-6.2831855f * dampingHz / rate);
        cachedDamp = dampingHz;
        moved = true;
    }

    // Taken even when nothing moved, which also ends a glide still under way.
    if (settingsJump)
    {
        decayGain = decayTarget;
        dampCoef = dampTarget;
        settingSamplesLeft = 0;
        settingsJump = false;
    }
    else if (moved)
    {
        // Steps start from the current gains, so a change in mid-glide carries on without a jump.
        for (std::size_t i = 0; i < lineCount; ++i)
            decayStep[i] = (decayTarget[i] - decayGain[i]) / static_cast<float>(samplesPerUpdate);
        dampStep = (dampTarget - dampCoef) / static_cast<float>(samplesPerUpdate);
        settingSamplesLeft = samplesPerUpdate;
    }
}
