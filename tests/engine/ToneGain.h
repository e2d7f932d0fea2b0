#pragma once

#include <cmath>

// Steady-state gain in dB of a per-sample process at hz: a unit sine is fed through it, the
// first settleSeconds are discarded, and the output's component at hz is taken by correlation over
// a whole number of periods.
template <typename Process>
double toneGainDb(Process&& process, double hz, double fs, double settleSeconds = 0.2)
{
    const double pi = 3.14159265358979323846;
    const double w = 2.0 * pi * hz / fs;
    const long settle = static_cast<long>(settleSeconds * fs);
    const double periods = std::ceil(0.25 * hz) + 4.0;
    const long count = static_cast<long>(std::round(periods * fs / hz));

    for (long n = 0; n < settle; ++n)
        process(static_cast<float>(std::sin(w * static_cast<double>(n))));

    double inPhase = 0.0;
    double quadrature = 0.0;
    for (long n = settle; n < settle + count; ++n)
    {
        const double angle = w * static_cast<double>(n);
        const double y = process(static_cast<float>(std::sin(angle)));
        inPhase += y * std::sin(angle);
        quadrature += y * std::cos(angle);
    }
    const double amplitude = 2.0 * std::hypot(inPhase, quadrature) / static_cast<double>(count);
    return 20.0 * std::log10(amplitude);
}
