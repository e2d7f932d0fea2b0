/*
 * Estimates a system's frequency response from its input and output: measureCrossSpectra sums
 * spectra over overlapping windows, and smoothResponse turns the sums into dB over log-spaced
 * bands. The sums are not divided by the number of windows, because each result is a ratio in
 * which that number and the window's gain cancel.
 */
#include "tools/render/ResponseEstimate.h"

#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <cmath>
#include <complex>

namespace
{
constexpr float kFloorDb = -200.0f;

// The arguments are powers, hence 10 and not 20 times the logarithm. A band without input or
// output gives the floor instead of a division by zero or an infinite level.
float powerRatioDb(float numerator, float denominator)
{
    if (denominator <= 0.0f || numerator <= 0.0f)
        return kFloorDb;
    return std::max(kFloorDb, 10.0f * std::log10(numerator / denominator));
}

// Sums of the three spectra over a band of bins, each bin k covering [k - 0.5, k + 0.5).
struct BandSums
{
    float input = 0.0f;
    float output = 0.0f;
    float coherent = 0.0f;  // sum of |Sxy|^2 / Sxx: the output power the linear part accounts for
};

BandSums sumBand(const CrossSpectra& spectra, float lowBin, float highBin)
{
    BandSums sums;
    const int lastBin = static_cast<int>(spectra.inputPower.size()) - 1;
    // Adding 0.5 finds the bin whose span holds each edge. A band from 9.8 to 11.2 takes bins 10
    // and 11, each with an overlap of 0.7.
    const int first = std::max(0, static_cast<int>(std::floor(lowBin + 0.5f)));
    const int last = std::min(lastBin, static_cast<int>(std::floor(highBin + 0.5f)));
    for (int k = first; k <= last; ++k)
    {
        const float overlap = std::min(highBin, k + 0.5f) - std::max(lowBin, k - 0.5f);
        const auto bin = static_cast<std::size_t>(k);
        const float input = spectra.inputPower[bin];
        // A bin without input says nothing about the response, and would divide by zero below.
        if (overlap <= 0.0f || input <= 0.0f)
            continue;
        const float cross = spectra.crossMagnitude[bin];
        sums.input += overlap * input;
        sums.output += overlap * spectra.outputPower[bin];
        // Dividing before the second multiplication avoids squaring cross, which could leave the
        // range of a float.
        sums.coherent += overlap * cross * (cross / input);
    }
    return sums;
}
} // namespace

CrossSpectra measureCrossSpectra(const float* input, const float* output, int numSamples, double sampleRate,
                                 int fftOrder)
{
    const juce::dsp::FFT fft(fftOrder);
    const int size = fft.getSize();
    const auto bins = static_cast<std::size_t>(size / 2 + 1);
    CrossSpectra spectra { sampleRate, size, std::vector<float>(bins), std::vector<float>(bins), std::vector<float>(bins) };

    std::vector<float> window(static_cast<std::size_t>(size));
    juce::dsp::WindowingFunction<float>::fillWindowingTables(window.data(), window.size(),
                                                            juce::dsp::WindowingFunction<float>::hann, false);
    // The transform works in place and leaves interleaved real and imaginary parts, so it needs
    // twice the window's length.
    std::vector<float> x(2 * window.size());
    std::vector<float> y(2 * window.size());
    std::vector<std::complex<float>> cross(bins);
    // Samples at the end that do not fill a window are left out. With a size of 8192, 20480
    // samples give four windows, starting at 0, 4096, 8192 and 12288.
    for (int start = 0; start + size <= numSamples; start += size / 2)
    {
        for (std::size_t i = 0; i < window.size(); ++i)
        {
            x[i] = input[static_cast<std::size_t>(start) + i] * window[i];
            y[i] = output[static_cast<std::size_t>(start) + i] * window[i];
        }
        fft.performRealOnlyForwardTransform(x.data(), true);
        fft.performRealOnlyForwardTransform(y.data(), true);
        for (std::size_t k = 0; k < bins; ++k)
        {
            const std::complex<float> inputBin(x[2 * k], x[2 * k + 1]);
            const std::complex<float> outputBin(y[2 * k], y[2 * k + 1]);
            spectra.inputPower[k] += std::norm(inputBin);
            spectra.outputPower[k] += std::norm(outputBin);
            // Summed as complex numbers: the phase between input and output repeats from window to
            // window for a linear system, while unrelated noise has changing phases that tend to
            // cancel. Taking magnitudes before summing would lose this.
            cross[k] += std::conj(inputBin) * outputBin;
        }
    }
    for (std::size_t k = 0; k < bins; ++k)
        spectra.crossMagnitude[k] = std::abs(cross[k]);
    return spectra;
}

ResponseCurve smoothResponse(const CrossSpectra& spectra, float lowHz, float highHz, int pointsPerOctave,
                             float bandOctaves)
{
    ResponseCurve curve;
    if (spectra.fftSize <= 0 || lowHz <= 0.0f || highHz < lowHz || pointsPerOctave < 1)
        return curve;
    const auto binHz = static_cast<float>(spectra.sampleRate / spectra.fftSize);
    // The factor from a band's centre to either edge. For 1/6 octave it is about 1.059, so the
    // band around 1000 Hz runs from about 944 to 1059 Hz.
    const float halfBand = std::exp2(0.5f * bandOctaves);
    // The small addition keeps rounding from losing the last point. From 20 to 160 Hz at 3 points
    // per octave there are 9 steps and so 10 points, even if the logarithm comes out just under 3.
    const int points = static_cast<int>(std::floor(std::log2(highHz / lowHz) * static_cast<float>(pointsPerOctave) + 1.0e-3f)) + 1;
    for (int i = 0; i < points; ++i)
    {
        const float hz = lowHz * std::exp2(static_cast<float>(i) / static_cast<float>(pointsPerOctave));
        const auto sums = sumBand(spectra, hz / halfBand / binHz, hz * halfBand / binHz);
        curve.frequencyHz.push_back(hz);
        curve.responseDb.push_back(powerRatioDb(sums.coherent, sums.input));
        curve.outputLevelDb.push_back(powerRatioDb(sums.output, sums.input));
    }
    return curve;
}
