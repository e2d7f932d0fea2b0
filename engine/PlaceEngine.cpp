#include "engine/PlaceEngine.h"

#include "engine/Float4.h"
#include "engine/PlaceResolution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace
{
// Gain of the out control: exactly 1 within 0.01 dB of 0 dB, so the neutral setting is bit-exact.
float outGainFor(float db) noexcept
{
    return std::abs(db) < 0.01f ? 1.0f : std::pow(10.0f, db / 20.0f);
}

bool sameBits(const void* a, const void* b, std::size_t size) noexcept
{
    return std::memcmp(a, b, size) == 0;
}

// The settings of the stages whose output is not in proportion to their input: the saturator, the
// clipper, the compressor's knee, the codec's quantiser and the rattle's threshold.
constexpr std::array<float PlaceProfile::*, 5> distortingFields {
    &PlaceProfile::driveAmount, &PlaceProfile::clipAmount, &PlaceProfile::compAmount,
    &PlaceProfile::codecMix,    &PlaceProfile::rattleLevel,
};
constexpr std::array<float PlaceProfile::*, 4> decibelFields {
    &PlaceProfile::bell1Db, &PlaceProfile::bell2Db, &PlaceProfile::bell3Db, &PlaceProfile::trimDb,
};

// How the glide treats each field: the distorting ones apart, and for every other one how far
// from its target it may still be for the glide to count as nearly there (0.3 octave, 3 dB, or 0.3
// of its range over the places). A sweep of a control over half a second keeps the profile closer
// than that, so only jumps count as far.
struct GlideRoles
{
    std::array<bool, PlaceProfile::kNumFields> distorting {};
    std::array<float, PlaceProfile::kNumFields> nearlyThere {};
};

GlideRoles makeGlideRoles() noexcept
{
    GlideRoles roles;
    for (std::size_t k = 0; k < profileFields.size(); ++k)
    {
        const ProfileField& field = profileFields[k];
        const auto isIn = [&](const auto& members) {
            return std::find(members.begin(), members.end(), field.member) != members.end();
        };
        roles.distorting[k] = isIn(distortingFields);
        if (field.log2Hz)
            roles.nearlyThere[k] = 0.3f;
        else if (isIn(decibelFields))
            roles.nearlyThere[k] = 3.0f;
        else
            roles.nearlyThere[k] = std::max(0.3f * (field.maxInTable - field.minInTable), 0.03f);
    }
    return roles;
}

const GlideRoles glideRoles = makeGlideRoles();

// Position of a field in the profile's order.
constexpr int fieldIndex(float PlaceProfile::*member) noexcept
{
    for (std::size_t k = 0; k < profileFields.size(); ++k)
        if (profileFields[k].member == member)
            return static_cast<int>(k);
    return -1;
}

constexpr int highPassField = fieldIndex(&PlaceProfile::highPassHz);

// Glide steps over which a falling distorting setting reaches its fast pace.
constexpr int fallRampSteps = 16;

// Share of the usual glide that a high-pass takes on its way down while the profile is far from
// its target (a time constant of 80 ms instead of 20).
constexpr float highPassFallShare = 0.25f;
} // namespace

void PlaceEngine::bindParameters(const std::map<juce::String, std::atomic<float>*>& paramValues)
{
    parameters.bind(paramValues);
}

void PlaceEngine::prepare(double sampleRate)
{
    fs = sampleRate;
    glideCoefficient = 1.0f - std::exp(-16.0f / (0.02f * static_cast<float>(fs)));
    spaceStages.prepare(fs);
    deviceStages.prepare(fs);
    noiseStages.prepare(fs);

    resetEngine();
    resetEngine(readControls());

    outGain.reset(static_cast<int>(std::floor(0.05 * fs)));
    outGain.setCurrentAndTargetValue(outGainFor(parameters.outDb()));
    awaitingFirstBlock = true;
}

void PlaceEngine::resetEngine(const std::optional<ControlSnapshot>& snapshot) noexcept
{
    clearStageState();
    startOn(snapshot);
}

void PlaceEngine::startOn(const std::optional<ControlSnapshot>& snapshot) noexcept
{
    deviceStages.settle();
    spaceStages.settle();
    noiseStages.settle();
    trimRamp.reset();
    wetRamp.reset();
    if (snapshot.has_value())
    {
        targetProfile = resolveProfile(*snapshot);
        amountTarget = std::clamp(snapshot->amount, 0.0f, 1.0f);
    }
    else
    {
        targetProfile = neutralProfile();
        amountTarget = 0.0f;
    }
    currentProfile = targetProfile;
    amountShown = amountTarget;

    glideCounter = 0;
    fallSteps = 0;
    updateCoefficients();
}

void PlaceEngine::clearStageState() noexcept
{
    deviceStages.reset();
    spaceStages.reset();
    noiseStages.reset();
    inputEnvelope = 0.0f;
}

// One NaN or infinity reaching the chain would stay in its filters, lines and reverbs for good and
// silence the track until the host prepares again. Every stage's state ends up in the output, so a
// non-finite output sample means poisoned state: clear it, keep the profiles, and the next block
// is clean. Finite blocks are left exactly as they are.
void PlaceEngine::recoverFromNonFiniteState(const juce::AudioBuffer<float>& buffer, int numChannels) noexcept
{
    // x - x is 0 for every finite sample and NaN otherwise, and a NaN survives any order of
    // summing: four lanes at a time, then the tail.
    Float4 lanes {};
    float poison = 0.0f;
    const int numSamples = buffer.getNumSamples();
    for (int channel = 0; channel < numChannels; ++channel)
    {
        const float* samples = buffer.getReadPointer(channel);
        int i = 0;
        for (; i + 4 <= numSamples; i += 4)
        {
            const Float4 x = loadFloat4(samples + i);
            lanes += x - x;
        }
        for (; i < numSamples; ++i)
            poison += samples[i] - samples[i];
    }
    poison += (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
    if (std::isfinite(poison))
        return;
    clearStageState();
    updateCoefficients();
}

ControlSnapshot PlaceEngine::readControls() const noexcept
{
    return parameters.snapshot();
}

void PlaceEngine::glideStep() noexcept
{
    const PlaceProfile before = currentProfile;
    const float amountBefore = amountShown;

    const bool far = ! sameBits(&currentProfile, &targetProfile, sizeof(PlaceProfile)) && glideProfile();
    deviceStages.compressor.attackGently(far);
    const float next = amountShown + (amountTarget - amountShown) * glideCoefficient;
    amountShown = std::abs(amountTarget - next) < 0.0001f ? amountTarget : next;

    // The coefficients depend on nothing but the current profile, the shown amount and fs, so a
    // step that moved nothing (the glide has arrived) leaves them as they are.
    if (! sameBits(&before, &currentProfile, sizeof(PlaceProfile))
        || ! sameBits(&amountBefore, &amountShown, sizeof(float)))
        updateCoefficients();
}

// Every field moves a share of the way to its target, but the distorting stages keep out of the
// way of the others: while the others still have far to go (after a place switch or a jump of a
// control), a distorting setting that rises waits for them, and one that falls goes four times as
// fast, with a falling high-pass waiting for it. A clipper or a compressor that took its new
// setting early would meet the level of the old place (a high-pass on its way up still lets the
// whole tone through), one that let go late would meet the level of the new one (a high-pass on
// its way down lets the tone through tens of dB louder within a few milliseconds), and either
// distorts far more than both places do. For the same reason the high-pass then falls at a quarter
// of the pace, so that a compressor's gentle attack keeps up with the level it lets through
// (a lowcut jump on the voice note or the laptop speakers, +7.4 and +6.1 dB, overshot their codecs).
bool PlaceEngine::glideProfile() noexcept
{
    bool othersFar = false;
    for (int k = 0; k < PlaceProfile::kNumFields && ! othersFar; ++k)
        othersFar = ! glideRoles.distorting[static_cast<std::size_t>(k)]
                    && std::abs(targetProfile[k] - currentProfile[k]) > glideRoles.nearlyThere[static_cast<std::size_t>(k)];
    bool distortionFalls = false;
    for (float PlaceProfile::*field : distortingFields)
        distortionFalls = distortionFalls || currentProfile.*field - targetProfile.*field > 0.03f;

    // The fast fall gathers speed over its first 16 steps (about 5 ms) rather than starting at
    // full speed: a saturator's curve that starts to move at once bends the waveform in one sample,
    // which on the crest of a heavily driven tone reads as a click (an amount jump on the walkman
    // with noise at 0, +18.6 dB).
    fallSteps = othersFar && distortionFalls ? std::min(fallSteps + 1, fallRampSteps) : 0;
    const float fallSpeed = distortionFalls ? static_cast<float>(fallSteps) / static_cast<float>(fallRampSteps) : 1.0f;
    const float fastCoefficient = std::min(4.0f * glideCoefficient, 1.0f) * fallSpeed;
    for (int k = 0; k < PlaceProfile::kNumFields; ++k)
    {
        const float distance = targetProfile[k] - currentProfile[k];
        float share = glideCoefficient;
        if (othersFar && glideRoles.distorting[static_cast<std::size_t>(k)])
            share = distance > 0.0f ? 0.0f : fastCoefficient;
        else if (othersFar && k == highPassField && distance < 0.0f)
            share = distortionFalls ? 0.0f : highPassFallShare * glideCoefficient;
        currentProfile[k] += distance * share;
    }
    return othersFar;
}

void PlaceEngine::updateCoefficients() noexcept
{
    deviceStages.update(currentProfile, fs);
    spaceStages.update(currentProfile, fs);
    noiseStages.update(currentProfile, fs);
    trimGain = std::pow(10.0f, currentProfile.trimDb / 20.0f);
    wet = wetMix();
    trimRamp.set(trimGain);
    wetRamp.set(wet);
}

float PlaceEngine::wetMix() const noexcept
{
    return std::clamp(50.0f * amountShown, 0.0f, 1.0f);
}

int PlaceEngine::process(juce::AudioBuffer<float>& buffer, int numInputChannels, int numOutputChannels) noexcept
{
    juce::ScopedNoDenormals noDenormals;

    const int numSamples = buffer.getNumSamples();
    for (int channel = numInputChannels; channel < numOutputChannels; ++channel)
        buffer.clear(channel, 0, numSamples);

    const int numChannels = std::min({ numOutputChannels, buffer.getNumChannels(), 2 });
    if (numSamples == 0 || numChannels == 0)
        return 0;

    const ControlSnapshot controls = readControls();
    if (awaitingFirstBlock)
    {
        // Hosts may restore a project's values after preparing (an LV2 instance is prepared as
        // it is created): the first block starts on them, as preparing would have, not gliding
        // from whatever stood before.
        startOn(controls);
        outGain.setCurrentAndTargetValue(outGainFor(parameters.outDb()));
        awaitingFirstBlock = false;
    }
    else
    {
        targetProfile = resolveProfile(controls);
        amountTarget = std::clamp(controls.amount, 0.0f, 1.0f);
    }

    float* left = buffer.getWritePointer(0);
    if (numChannels == 2)
        runChain<true>(left, buffer.getWritePointer(1), numSamples);
    else
        runChain<false>(left, left, numSamples);
    recoverFromNonFiniteState(buffer, numChannels);

    applyOutGain(buffer, numChannels);
    return numChannels;
}

// A mono block runs the stereo chain with the right input a copy of the left and writes only the
// left result. The block goes through in runs that end where the next glide step falls, so the
// stage settings hold for each run.
template <bool stereo>
void PlaceEngine::runChain(float* left, float* right, int numSamples) noexcept
{
    for (int start = 0; start < numSamples;)
    {
        if (glideCounter == 0)
            glideStep();
        const int count = std::min(glideInterval - glideCounter, numSamples - start);
        glideCounter = (glideCounter + count) % glideInterval;
        if (wideVectors)
            runStagesWide<stereo>(left + start, right + start, count);
        else
            runStages<stereo>(left + start, right + start, count);
        start += count;
    }
}

// The same run with everything it calls built in, for AVX2 without FMA: fused multiply-adds
// would round differently from the plain build.
#if defined(__x86_64__) || defined(__i386__)
bool PlaceEngine::wideVectorsAvailable() noexcept
{
    return __builtin_cpu_supports("avx2");
}

template <bool stereo>
__attribute__((target("avx2"), flatten)) void PlaceEngine::runStagesWide(float* left, float* right, int count) noexcept
{
    runStages<stereo>(left, right, count);
}
#else
bool PlaceEngine::wideVectorsAvailable() noexcept
{
    return false;
}

template <bool stereo>
void PlaceEngine::runStagesWide(float* left, float* right, int count) noexcept
{
    runStages<stereo>(left, right, count);
}
#endif

// The input's envelope, the device and space stages stage by stage over the run, then the noise
// stages sample by sample (their one generator is drawn in chain order) and the wet mix.
template <bool stereo>
void PlaceEngine::runStages(float* left, float* right, int count) noexcept
{
    float l[glideInterval];
    float r[glideInterval];
    float envelope[glideInterval];
    StereoSample acc[glideInterval];
    for (int n = 0; n < count; ++n)
    {
        l[n] = left[n];
        r[n] = stereo ? right[n] : left[n];
    }
    followInput(l, r, envelope, count);

    deviceStages.process(l, r, count);
    spaceStages.process(l, r, acc, count);

    // The noise stages and the output mix, with the trim and the wet share of each sample.
    const auto finish = [&](auto trimAt, auto shareAt) {
        for (int n = 0; n < count; ++n)
        {
            noiseStages.process(acc[n], envelope[n]);
            const float inL = left[n];
            left[n] = inL + (acc[n].left * trimAt(n) - inL) * shareAt(n);
            if constexpr (stereo)
            {
                const float inR = right[n];
                right[n] = inR + (acc[n].right * trimAt(n) - inR) * shareAt(n);
            }
        }
    };
    if (trimRamp.moving() || wetRamp.moving())
    {
        float trim[glideInterval];
        float share[glideInterval];
        trimRamp.fill(trim, count);
        wetRamp.fill(share, count);
        finish([&](int n) { return trim[n]; }, [&](int n) { return share[n]; });
    }
    else
        finish([this](int) { return trimGain; }, [this](int) { return wet; });
}

// Fast rise, slow fall, with per-sample steps that do not depend on the sample rate: the
// envelope after each sample of the run.
void PlaceEngine::followInput(const float* inL, const float* inR, float* envelope, int count) noexcept
{
    float following = inputEnvelope;
    for (int n = 0; n < count; ++n)
    {
        const float x = std::abs(inL[n]) + std::abs(inR[n]);
        following += (x - following) * (x > following ? 0.01f : 0.0002f);
        envelope[n] = following;
    }
    inputEnvelope = following;
}

// A change of out ramps linearly in gain over 50 ms from wherever the gain stands.
void PlaceEngine::applyOutGain(juce::AudioBuffer<float>& buffer, int numChannels) noexcept
{
    outGain.setTargetValue(outGainFor(parameters.outDb()));

    const int numSamples = buffer.getNumSamples();
    float* const channels[2] = { buffer.getWritePointer(0),
                                 numChannels > 1 ? buffer.getWritePointer(1) : nullptr };
    if (outGain.isSmoothing())
    {
        for (int i = 0; i < numSamples; ++i)
        {
            const float gain = outGain.getNextValue();
            for (int ch = 0; ch < numChannels; ++ch)
                channels[ch][i] *= gain;
        }
    }
    else if (! juce::exactlyEqual(outGain.getTargetValue(), 1.0f))
    {
        for (int ch = 0; ch < numChannels; ++ch)
            juce::FloatVectorOperations::multiply(channels[ch], outGain.getTargetValue(), numSamples);
    }
}
