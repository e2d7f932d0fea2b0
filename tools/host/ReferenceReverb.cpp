/*
 * Runs juce::Reverb with fixed settings behind the processor interface. The constructor sets the
 * parameters once, prepareToPlay fits the reverb to the sample rate, and processBlock then
 * overwrites the buffer. Preparation has to come before the first block at a new rate, because the
 * lengths of the delay lines depend on it.
 */
#include "tools/host/ReferenceReverb.h"

ReferenceReverb::ReferenceReverb()
    : juce::AudioProcessor(BusesProperties()
                               .withInput("Input", juce::AudioChannelSet::stereo())
                               .withOutput("Output", juce::AudioChannelSet::stereo()))
{
    reverb.setParameters(largeRoom());
}

juce::Reverb::Parameters ReferenceReverb::largeRoom()
{
    juce::Reverb::Parameters room;
    room.roomSize = 0.8f;
    room.damping = 0.5f;
    room.wetLevel = 0.33f;
    room.dryLevel = 0.4f;
    room.width = 1.0f;
    room.freezeMode = 0.0f;
    return room;
}

void ReferenceReverb::prepareToPlay(double sampleRate, int)
{
    reverb.setSampleRate(sampleRate);
    reverb.reset();
}

void ReferenceReverb::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const int numSamples = buffer.getNumSamples();
    // Channels past the second are left as they are, and a buffer without channels is skipped.
    if (buffer.getNumChannels() >= 2)
        reverb.processStereo(buffer.getWritePointer(0), buffer.getWritePointer(1), numSamples);
    else if (buffer.getNumChannels() == 1)
        reverb.processMono(buffer.getWritePointer(0), numSamples);
}

bool ReferenceReverb::isBusesLayoutSupported(const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    const bool monoOrStereo = output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo();
    // Processing in place needs equal widths, so mono in with stereo out is refused.
    return monoOrStereo && layouts.getMainInputChannelSet() == output;
}

double ReferenceReverb::getTailLengthSeconds() const
{
    // By then an impulse has fallen by 100 dB.
    return 3.0;
}
