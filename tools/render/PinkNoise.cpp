/*
 * Draws white noise from a seeded generator, filters it to pink and scales each channel to the
 * wanted level. Generator and filter start afresh for each channel, so a channel's samples depend
 * on its number, the length and the level, not on how many channels there are.
 */
#include "tools/render/PinkNoise.h"

#include "engine/Lcg.h"

#include <array>

namespace
{
constexpr std::uint32_t kFirstSeed = 0x5eed1u;

// White noise through seven one-pole sections whose sum falls at 3 dB per octave within 0.05 dB
// from 10 Hz up (Paul Kellet's refined filter).
class PinkFilter
{
public:
    float process(float white)
    {
        static constexpr std::array<float, 6> poles { 0.99886f, 0.99332f, 0.96900f, 0.86650f, 0.55000f, -0.7616f };
        static constexpr std::array<float, 6> gains { 0.0555179f, 0.0750759f, 0.1538520f, 0.3104856f, 0.5329522f, -0.0168980f };
        float pink = white * 0.5362f + lastWhite;
        for (std::size_t i = 0; i < poles.size(); ++i)
        {
            sections[i] = poles[i] * sections[i] + gains[i] * white;
            pink += sections[i];
        }
        // Stored already scaled, for the next sample to add as its one-sample delayed term.
        lastWhite = white * 0.115926f;
        return pink;
    }

private:
    std::array<float, 6> sections {};
    float lastWhite = 0.0f;
};
} // namespace

juce::AudioBuffer<float> makePinkNoise(int numChannels, int numSamples, float rmsDb)
{
    juce::AudioBuffer<float> noise(numChannels, numSamples);
    const float targetRms = juce::Decibels::decibelsToGain(rmsDb);
    for (int channel = 0; channel < numChannels; ++channel)
    {
        Lcg random;
        random.seed(kFirstSeed + static_cast<std::uint32_t>(channel));
        PinkFilter filter;
        float* samples = noise.getWritePointer(channel);
        for (int i = 0; i < numSamples; ++i)
            samples[i] = filter.process(random.bipolar());
        const float rms = noise.getRMSLevel(channel, 0, numSamples);
        // Skips silent or empty channels, which would divide by zero. At -20 dB the target is 0.1,
        // so a measured 0.25 gets a gain of 0.4.
        if (rms > 0.0f)
            noise.applyGain(channel, 0, numSamples, targetRms / rms);
    }
    return noise;
}
