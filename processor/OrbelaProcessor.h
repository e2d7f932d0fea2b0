/*
 * Holds the state shared between the host, the audio path and the editor. The parameter tree owns
 * the values, and paramValues keeps pointers to them by id. The ring, its write position, the
 * peak, the sample rate and the language are atomics, so they can be read while processBlock runs.
 */
#pragma once

#include "engine/PlaceEngine.h"
#include "processor/EditorFeed.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <map>

// The plug-in instance a host creates: parameters, saved state, language preference, the audio
// path and the values the editor reads while it animates.
class OrbelaProcessor : public juce::AudioProcessor
{
public:
    OrbelaProcessor();
    ~OrbelaProcessor() override = default;

    const juce::String getName() const override { return "ORBELA"; }

    void prepareToPlay(double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using AudioProcessor::processBlock;
    bool isBusesLayoutSupported(const BusesLayout& layout) const override;

    double getTailLengthSeconds() const override { return 2.5; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    // JUCE asks for at least one program even when programs are not used, as some hosts cope badly
    // with 0.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int) override { return {}; }
    void changeProgramName(int, const juce::String&) override {}

    void getStateInformation(juce::MemoryBlock& destination) override;
    void setStateInformation(const void* data, int sizeInBytes) override;

    // Switches the editor language (0 Spanish, 1 English) and remembers it for new instances.
    void setLanguage(int value);

    // Declared before engine and paramValues, so it is destroyed after them and outlives the value
    // pointers they were given.
    juce::AudioProcessorValueTreeState apvts;
    std::atomic<double> currentSampleRate { 48000.0 };
    ScopeRing scopeRing {};
    // The next slot to write, from 0 to kScopeSize - 1; once the ring has filled, it is also the
    // oldest sample.
    std::atomic<int> scopeWritePos { 0 };
    std::atomic<float> peakLevel { 0.0f };
    std::atomic<int> language { 1 };
    PlaceEngine engine;
    std::map<juce::String, std::atomic<float>*> paramValues;
};
