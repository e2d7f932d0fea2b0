/*
 * Synthesizes a repeatable stereo test buffer by summing sine tones and seeded noise sample by
 * sample, so that separate runs process identical input.
 */
#include "bench/BenchSignal.h"

#include <cmath>
#include <cstdint>

juce::AudioBuffer<float> makeBenchSignal(double sampleRate, int blockSize)
{
    // Rounding up keeps the blocks whole: 48000 / 256 = 187.5 gives 188 blocks, or 48128 samples.
    const int blocks = static_cast<int>(std::ceil(sampleRate / blockSize));
    juce::AudioBuffer<float> source(2, blockSize * blocks);
    const double pi = 3.14159265358979323846;
    std::uint32_t state = 12345u;
    for (int i = 0; i < source.getNumSamples(); ++i)
    {
        const double t = static_cast<double>(i) / sampleRate;
        const double bass = 0.3 * std::sin(2.0 * pi * 55.0 * t) * (0.6 + 0.4 * std::sin(2.0 * pi * 2.0 * t));
        const double chord = 0.08 * (std::sin(2.0 * pi * 440.0 * t) + std::sin(2.0 * pi * 554.37 * t)
                                     + std::sin(2.0 * pi * 659.26 * t));
        for (int ch = 0; ch < 2; ++ch)
        {
            // Advancing once per channel gives left and right different noise; the unsigned
            // product wraps modulo 2^32, as the generator needs.
            state = state * 1664525u + 1013904223u;
            const double noise = 0.1 * (static_cast<double>(state >> 8) / 16777216.0 - 0.5);
            const double spread = ch == 0 ? 1.0 : 0.9;
            source.setSample(ch, i, static_cast<float>(bass + spread * chord + noise));
        }
    }
    return source;
}
