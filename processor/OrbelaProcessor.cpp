/*
 * Connects the host's calls to the engine, the parameter tree and the editor's values.
 * Construction builds the tree, hands the engine its live value pointers and loads the language.
 * Each block is then processed in place and, if the engine handled any channels, published for the
 * editor.
 */
#include "processor/OrbelaProcessor.h"

#include "processor/LanguagePreference.h"
#include "engine/ParameterTable.h"
#include "processor/ParameterLayout.h"
#include "processor/StateBlock.h"

OrbelaProcessor::OrbelaProcessor()
    : AudioProcessor(BusesProperties()
                         .withInput("Input", juce::AudioChannelSet::stereo(), true)
                         .withOutput("Output", juce::AudioChannelSet::stereo(), true)),
      apvts(*this, nullptr, "PARAMS", createParameterLayout())
{
    // The layout comes from this same table, so each id exists in the tree; getRawParameterValue
    // returns null for an unknown one.
    for (const auto& parameter : kParameters)
        paramValues[parameter.id] = apvts.getRawParameterValue(parameter.id);
    engine.bindParameters(paramValues);
    // Stored directly, since going through setLanguage could write the settings file.
    language.store(readLanguagePreference(settingsOptions()));
}

bool OrbelaProcessor::isBusesLayoutSupported(const BusesLayout& layout) const
{
    const auto output = layout.getMainOutputChannelSet();
    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;
    return layout.getMainInputChannelSet() == output;
}

void OrbelaProcessor::prepareToPlay(double sampleRate, int /*maximumBlockSize*/)
{
    engine.prepare(sampleRate);
    currentSampleRate.store(sampleRate);
    setLatencySamples(0);
}

void OrbelaProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const int processed = engine.process(buffer, getTotalNumInputChannels(), getTotalNumOutputChannels());
    // publishToEditor reads channel 0 unconditionally, so it needs at least one channel.
    if (processed > 0)
        publishToEditor(buffer, processed, scopeRing, scopeWritePos, peakLevel);
}

void OrbelaProcessor::getStateInformation(juce::MemoryBlock& destination)
{
    writeStateBlock(apvts, destination);
}

void OrbelaProcessor::setStateInformation(const void* data, int sizeInBytes)
{
    readStateBlock(apvts, data, sizeInBytes);
}

void OrbelaProcessor::setLanguage(int value)
{
    // A changed value is saved to disk on the calling thread, so keep this call out of
    // processBlock.
    writeLanguagePreference(language, value, settingsOptions());
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrbelaProcessor();
}
