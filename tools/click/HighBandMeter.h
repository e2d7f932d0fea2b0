#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <limits>
#include <utility>
#include <vector>

// The stretch of a render during which a change is under way: a jump (end equal to start) or a
// sweep, in samples.
struct ChangeSpan
{
    int start = 0;
    int end = 0;
};

class HighBandMeter;

// How far a change raised the high band over the louder of the steady states around it.
struct ClickScore
{
    double worstWindowDb = 0.0;  // loudest 5 ms window from the start to 100 ms after the end, dBFS
    double worstWindowMs = 0.0;  // where that window starts, in ms after the change starts
    double steadyDb = 0.0;       // the louder steady state, dBFS: the loudest 5 ms window of either
    double excessDb = 0.0;       // worst window over the steady state, both taken at least -90 dBFS
};

// What a place does on its own around a change, as far as the measure can know it: its random
// events (crackle, dropouts) and wow sound whether or not anything changes, and are no click.
struct OwnSound
{
    // The loudest 5 ms window of the places on either side, each rendered alone for seconds, in
    // dBFS: the measure for random events that cannot be lined up sample by sample.
    double loudestAloneDb = -300.0;

    // The same run without the change, from the same start, held at one setting: an end of the
    // change, or one a sweep passes through (which can sound brighter than both ends, and whose
    // own steady sound is no click). It stands beside the windows that start from `from` to before
    // `to` (samples): all of them for an end, those while the sweep is near it for the others.
    struct HeldSetting
    {
        // Window by window: where the change leaves the noise generator's draws alone, the
        // random events fall on the same samples.
        const HighBandMeter* unchanged = nullptr;
        // Otherwise its loudest 5 ms window rendered alone for seconds, in dBFS.
        double loudestAloneDb = -300.0;
        int from = std::numeric_limits<int>::min();
        int to = std::numeric_limits<int>::max();
    };
    std::vector<HeldSetting> held;
};

// The part of a stereo render above 4 kHz (4th-order Butterworth high-pass), where a pure tone
// leaves little and any discontinuity stands out, and the click measure on it.
class HighBandMeter
{
public:
    static constexpr double floorDb = -90.0;
    static constexpr double windowSeconds = 0.005;
    static constexpr double watchSeconds = 0.1;          // after the end of the change
    static constexpr double steadyBeforeSeconds = 0.25;  // just before the change
    static constexpr double settleSeconds = 0.2;         // after the end, before the steady state
    static constexpr double steadyAfterSeconds = 0.3;

    HighBandMeter(const juce::AudioBuffer<float>& render, double sampleRate);

    // Mean power of both channels' high band over length samples from start, in dBFS (a full-scale
    // square wave reads 0); the stretch is cut to the render.
    double levelDb(int start, int length) const;

    // Each 5 ms window from the start of the change to 100 ms after its end, against the louder of
    // the 250 ms before it and the 300 ms from 200 ms after its end. A steady state's level is its
    // loudest 5 ms window, so that a place's own crackles, wow and dropouts count as its steady
    // sound, as they would against the mean level of the stretch. Each window is also held against
    // the place's own sound (the same window of the unchanged run, the loudest window alone): only
    // what the change adds over what the place does anyway counts.
    ClickScore score(ChangeSpan change, const OwnSound& own = {}) const;

    // The loudest 5 ms window from start over length samples, in dBFS.
    double loudestDb(int start, int length) const { return loudestWindow(start, length).first; }

private:
    int samplesIn(double seconds) const;

    // The loudest 5 ms window from start over length samples, and where it starts.
    std::pair<double, int> loudestWindow(int start, int length) const;

    std::vector<double> cumulativePower;  // sum of the mean square of both channels up to each sample
    double fs;
};
