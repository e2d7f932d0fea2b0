#include "processor/OrbelaProcessor.h"

#include "editor/OrbelaEditor.h"
#include "processor/LanguagePreference.h"
#include "processor/ParameterIds.h"
#include "processor/ParameterLayout.h"
#include "processor/StateBlock.h"

OrbelaProcessor::OrbelaProcessor()
    : AudioProcessor(BusesProperties()
                         .withInput("Input", juce::AudioChannelSet::stereo(), true)
                         .withOutput("Output", juce::AudioChannelSet::stereo(), true)),
      apvts(*this, nullptr, "PARAMS", createParameterLayout())
{
    for (const char* id : kParamIds)
        paramValues[id] = apvts.getRawParameterValue(id);
    engine.bindParameters(paramValues);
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
    engine.process(buffer, getTotalNumInputChannels(), getTotalNumOutputChannels(),
                   { scopeRing, scopeWritePos, peakLevel });
}

juce::AudioProcessorEditor* OrbelaProcessor::createEditor()
{
    return new OrbelaEditor(*this);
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
    writeLanguagePreference(language, value, settingsOptions());
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrbelaProcessor();
}
