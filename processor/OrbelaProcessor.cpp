#include "processor/OrbelaProcessor.h"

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
    currentSampleRate.store(sampleRate);
    setLatencySamples(0);
}

void OrbelaProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    for (int channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear(channel, 0, buffer.getNumSamples());

    const int numChannels = std::min({ getTotalNumOutputChannels(), buffer.getNumChannels(), 2 });
    if (buffer.getNumSamples() == 0 || numChannels == 0)
        return;

    publishToEditor(buffer, numChannels, scopeRing, scopeWritePos, peakLevel);
}

juce::AudioProcessorEditor* OrbelaProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor(*this);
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
