#pragma once

#include <vector>

// 8192-point windows: 5.9 Hz bins at 48 kHz, fine enough for 1/6 octave down to about 40 Hz.
inline constexpr int kResponseFftOrder = 13;

// Welch-averaged spectra of a system's input x and output y (Hann windows, 50 % overlap), per FFT
// bin from 0 Hz to half the sample rate, in the FFT's own power units.
struct CrossSpectra
{
    double sampleRate = 0.0;
    int fftSize = 0;
    std::vector<float> inputPower;      // Sxx
    std::vector<float> outputPower;     // Syy
    std::vector<float> crossMagnitude;  // |Sxy|
};

// Averages over every whole window of the first numSamples samples of input and output; with
// fewer samples than one window every spectrum is zero.
CrossSpectra measureCrossSpectra(const float* input, const float* output, int numSamples, double sampleRate,
                                 int fftOrder = kResponseFftOrder);

// A system's magnitude response at log-spaced frequencies, in dB.
struct ResponseCurve
{
    std::vector<float> frequencyHz;
    // The part of the output that is coherent with the input, |Sxy| / Sxx: the linear response,
    // from which noise the system adds averages out.
    std::vector<float> responseDb;
    // Everything that comes out per unit in, sqrt(Syy / Sxx): noise, distortion and reverb included.
    std::vector<float> outputLevelDb;
};

// The response at pointsPerOctave frequencies per octave from lowHz to highHz, each a power
// average over the band bandOctaves wide around it (bins weighted by their overlap and input power).
ResponseCurve smoothResponse(const CrossSpectra& spectra, float lowHz, float highHz, int pointsPerOctave,
                             float bandOctaves);
