#pragma once

#include "catalogue/PlaceProfile.h"
#include "catalogue/PlaceTable.h"
#include "engine/ControlSnapshot.h"
#include "engine/DeviceStages.h"
#include "engine/NoiseStages.h"
#include "engine/ParameterReader.h"
#include "engine/SpaceStages.h"
#include "engine/UpdateRamp.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>
#include <map>
#include <optional>

// The audio engine: once per block it turns the controls into a target profile, and per sample
// it glides the current profile towards it every 16 samples and runs the chain of stages, then
// mixes the result with the untouched input by amount and applies the output level.
// Only prepareToPlay and processBlock touch it, on the audio thread.
class PlaceEngine
{
public:
    // Resolves the live value of each parameter once, from the processor's map of ids.
    void bindParameters(const std::map<juce::String, std::atomic<float>*>& paramValues);

    // Sizes every line for sampleRate (Hz), designs the fixed filters, clears all state and starts
    // on the profile and output level of the current controls, with no glide or ramp.
    void prepare(double sampleRate);

    // Clears every state and starts on the snapshot's profile, or on the neutral profile.
    void resetEngine(const std::optional<ControlSnapshot>& snapshot = std::nullopt) noexcept;

    // Sets the current and target profiles and the shown amount to the snapshot's (or the
    // neutral ones), with no glide, fade or ramp; the stage states are kept.
    void startOn(const std::optional<ControlSnapshot>& snapshot) noexcept;

    // Runs one host block in place: clears the outputs that have no input and processes the first
    // one or two channels. Returns how many channels it processed (0 for an empty block).
    int process(juce::AudioBuffer<float>& buffer, int numInputChannels, int numOutputChannels) noexcept;

    // The fifteen controls other than out, read once each.
    ControlSnapshot readControls() const noexcept;

    // Moves the current profile and the shown amount one step towards their targets (20 ms time
    // constant, sampled every 16 samples) and updates the coefficients.
    void glideStep() noexcept;

    // Recomputes every stage coefficient, the trim gain and the wet mix from the current profile.
    void updateCoefficients() noexcept;

    // Share of the processed signal in the output (0..1); full from an amount of 2 % up.
    float wetMix() const noexcept;

    // Working sample rate in Hz.
    double sampleRate() const noexcept { return fs; }

    // The profile the stages use now (frequencies in log2 Hz).
    const PlaceProfile& current() const noexcept { return currentProfile; }

    // The profile the current one glides towards (frequencies in log2 Hz).
    const PlaceProfile& target() const noexcept { return targetProfile; }

    // True where the processor runs AVX2: the chain then runs its second build, made for it, which
    // computes the same bits in fewer instructions. Chosen at run time, so one binary runs on
    // every x86-64.
    static bool wideVectorsAvailable() noexcept;

    // Runs the AVX2 build where available (the default) or the plain one, to compare them.
    void useWideVectors(bool on) noexcept { wideVectors = on && wideVectorsAvailable(); }

    // The stage groups, for inspection.
    const DeviceStages& device() const noexcept { return deviceStages; }
    const SpaceStages& space() const noexcept { return spaceStages; }
    const NoiseStages& noise() const noexcept { return noiseStages; }

private:
    // Samples between two glide steps.
    static constexpr int glideInterval = samplesPerUpdate;
    static_assert(glideInterval <= ReverbNetwork::maxRun && glideInterval <= Compressor::maxRun,
                  "the reverbs and the compressor take a whole run at once");

    template <bool stereo>
    void runChain(float* left, float* right, int numSamples) noexcept;
    template <bool stereo>
    void runStages(float* left, float* right, int count) noexcept;
    template <bool stereo>
    void runStagesWide(float* left, float* right, int count) noexcept;
    bool glideProfile() noexcept;
    void followInput(const float* inL, const float* inR, float* envelope, int count) noexcept;
    void clearStageState() noexcept;
    void recoverFromNonFiniteState(const juce::AudioBuffer<float>& buffer, int numChannels) noexcept;
    void applyOutGain(juce::AudioBuffer<float>& buffer, int numChannels) noexcept;

    ParameterReader parameters;
    double fs = 48000.0;
    float glideCoefficient = 0.0f;
    PlaceProfile targetProfile = neutralProfile();
    PlaceProfile currentProfile = neutralProfile();
    float amountTarget = 0.0f;
    float amountShown = 0.0f;
    int glideCounter = 0;
    int fallSteps = 0;  // glide steps since the distorting settings began to fall fast
    bool awaitingFirstBlock = true;
    bool wideVectors = wideVectorsAvailable();
    float inputEnvelope = 0.0f;
    DeviceStages deviceStages;
    SpaceStages spaceStages;
    NoiseStages noiseStages;
    float trimGain = 1.0f;
    float wet = 0.0f;
    UpdateRamp trimRamp;  // trim and wet mix sample by sample while they glide
    UpdateRamp wetRamp;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> outGain { 1.0f };
};
