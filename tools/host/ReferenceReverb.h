#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// JUCE's own comb and all-pass reverb as a processor, set to a large room: the yardstick that the
// plug-in's processing cost is measured against in the same host. Mono or stereo, in place.
class ReferenceReverb final : public juce::AudioProcessor
{
public:
    ReferenceReverb();

    // The settings it runs with: room size 0.8, damping 0.5, wet 0.33, dry 0.4, width 1.
    static juce::Reverb::Parameters largeRoom();

    const juce::String getName() const override { return "JUCE Reverb"; }

    // Sizes the reverb's lines for the rate and clears them.
    void prepareToPlay(double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}

    // Replaces the block with the dry and reverberated mix.
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    // One main input and one main output of the same width, mono or stereo.
    bool isBusesLayoutSupported(const BusesLayout& layouts) const override;

    // How long the large room rings after the input stops, in seconds.
    double getTailLengthSeconds() const override;

    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int) override { return {}; }
    void changeProgramName(int, const juce::String&) override {}

    // It has no state: every setting is fixed.
    void getStateInformation(juce::MemoryBlock&) override {}
    void setStateInformation(const void*, int) override {}

private:
    juce::Reverb reverb;
};
