#include "engine/ParameterTable.h"
#include "tests/engine/EngineHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
constexpr double fs = 48000.0;
constexpr float level = 0.05f; // -26 dBFS: under the compressor's threshold

// Gain in dB of the full chain at hz for place 60 at full amount: a sine is rendered through a
// freshly prepared processor, and after 200 ms the output's component at hz is measured.
double phoneGainDb(double hz)
{
    EngineHarness harness;
    harness.set(ParamId::place, 60);
    harness.prepare(fs);

    const int settle = 9600;
    const int measured = 9600;
    juce::AudioBuffer<float> buffer = sineBuffer(2, settle + measured, hz, fs, level);
    harness.run(buffer, 512);

    const double w = 2.0 * 3.14159265358979323846 * hz / fs;
    double inPhase = 0.0;
    double quadrature = 0.0;
    for (int i = settle; i < settle + measured; ++i)
    {
        const double y = buffer.getSample(0, i);
        inPhase += y * std::sin(w * i);
        quadrature += y * std::cos(w * i);
    }
    return 20.0 * std::log10(2.0 * std::hypot(inPhase, quadrature) / measured / level);
}

// Total output level in dB relative to the input, images and distortion included.
double phoneTotalDb(double hz)
{
    EngineHarness harness;
    harness.set(ParamId::place, 60);
    harness.prepare(fs);
    juce::AudioBuffer<float> buffer = sineBuffer(2, 19200, hz, fs, level);
    harness.run(buffer, 512);
    const double rms = buffer.getRMSLevel(0, 9600, 9600);
    return 20.0 * std::log10(rms / (level / std::sqrt(2.0)));
}

// Measured at 48 kHz (relative to 1 kHz, which gains 9.3 dB with the trim): 100 Hz -41, 200 Hz -17.5,
// 300 Hz -5, 1700 Hz +1.1, 3400 Hz -8, 4000 Hz -11.8, 5000 Hz -34 (-18 with the 3 kHz image the
// 8 kHz hold folds down), 6000 Hz -51 (-23 with its image). 50 Hz falls under the codec's smallest
// step and comes out as silence.
TEST(PhoneCall, PassesTheTelephoneBandAndCutsBelowAndAbove)
{
    constexpr double silence = -std::numeric_limits<double>::infinity();
    struct Band
    {
        double hz;
        double lowestDb;       // tone component, relative to 1 kHz
        double highestDb;
        double highestTotalDb; // everything that comes out, images included
    };
    const Band bands[] = {
        { 50.0, silence, -60.0, -60.0 },
        { 100.0, silence, -36.0, -36.0 },
        { 150.0, silence, -24.0, -24.0 },
        { 200.0, silence, -14.0, -14.0 },
        { 300.0, -7.0, -3.0, 3.0 },
        { 500.0, -3.0, 3.0, 3.0 },
        { 1700.0, -1.0, 4.0, 4.0 },
        { 2500.0, -3.0, 3.0, 3.0 },
        { 3000.0, -6.0, -2.0, 3.0 },
        { 3400.0, -10.0, -5.0, 3.0 },
        { 4000.0, silence, -9.0, -9.0 },
        { 5000.0, silence, -28.0, -14.0 },
        { 6000.0, silence, -45.0, -18.0 },
        { 8000.0, silence, -45.0, -18.0 },
        { 12000.0, silence, -45.0, -40.0 },
    };
    const double reference = phoneGainDb(1000.0);
    EXPECT_NEAR(reference, 9.3, 1.0);
    for (const Band& band : bands)
    {
        const double relative = phoneGainDb(band.hz) - reference;
        EXPECT_GE(relative, band.lowestDb) << band.hz << " Hz";
        EXPECT_LE(relative, band.highestDb) << band.hz << " Hz";
        EXPECT_LE(phoneTotalDb(band.hz) - reference, band.highestTotalDb) << band.hz << " Hz";
    }
}
} // namespace
