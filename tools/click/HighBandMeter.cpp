/*
 * Measures clicks from running sums of high-band power. The constructor filters the whole render
 * once and stores the sums, after which levelDb gets the mean power of any stretch from two
 * lookups. loudestWindow and score step through a stretch in windows and call levelDb for each. A
 * score is the largest rise of a window over a bar made from the steady sound around the change
 * and the sounds in OwnSound.
 */
#include "tools/click/HighBandMeter.h"

#include <algorithm>
#include <array>
#include <cmath>

HighBandMeter::HighBandMeter(const juce::AudioBuffer<float>& render, double sampleRate)
    : fs(sampleRate)
{
    const int channels = render.getNumChannels();
    const int length = render.getNumSamples();
    std::vector<double> power(static_cast<std::size_t>(length), 0.0);
    // The filters are created per channel, so none starts with the state another channel left
    // behind.
    for (int ch = 0; ch < channels; ++ch)
    {
        // Two sections with the Q values of a 4th-order Butterworth response.
        std::array<juce::IIRFilter, 2> sections;
        sections[0].setCoefficients(juce::IIRCoefficients::makeHighPass(fs, 4000.0, 0.54119610));
        sections[1].setCoefficients(juce::IIRCoefficients::makeHighPass(fs, 4000.0, 1.30656296));
        const float* input = render.getReadPointer(ch);
        for (int i = 0; i < length; ++i)
        {
            const double y = sections[1].processSingleSampleRaw(sections[0].processSingleSampleRaw(input[i]));
            power[static_cast<std::size_t>(i)] += y * y / channels;
        }
    }
    // Entry i holds the power of the first i samples, hence the extra entry. Powers 1, 4, 9 give
    // 0, 1, 5, 14, and the last two samples average (14 - 1) / 2 = 6.5.
    cumulativePower.assign(static_cast<std::size_t>(length) + 1, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i)
        cumulativePower[i + 1] = cumulativePower[i] + power[i];
}

int HighBandMeter::samplesIn(double seconds) const
{
    // Rounding keeps a product that lands just under a whole number from losing a sample; 5 ms at
    // 48 kHz is 240.
    return static_cast<int>(std::lround(seconds * fs));
}

double HighBandMeter::levelDb(int start, int length) const
{
    const int size = static_cast<int>(cumulativePower.size()) - 1;
    const int from = std::clamp(start, 0, size);
    // Using from as the lower bound makes a stretch outside the render empty, and the mean is
    // taken over the samples that remain.
    const int to = std::clamp(start + length, from, size);
    if (to == from)
        return -300.0;
    const double meanSquare = (cumulativePower[static_cast<std::size_t>(to)] - cumulativePower[static_cast<std::size_t>(from)])
                              / (to - from);
    // The lower limit of 1e-30 keeps the logarithm finite and equals the -300 dB of an empty
    // stretch.
    return 10.0 * std::log10(std::max(meanSquare, 1e-30));
}

std::pair<double, int> HighBandMeter::loudestWindow(int start, int length) const
{
    const int window = samplesIn(windowSeconds);
    std::pair<double, int> loudest { -300.0, start };
    // Pairs compare by level first, so of equally loud windows the later one wins.
    for (int at = start; at < start + length; at += window)
        loudest = std::max(loudest, std::pair { levelDb(at, std::min(window, start + length - at)), at });
    return loudest;
}

ClickScore HighBandMeter::score(ChangeSpan change, const OwnSound& own) const
{
    ClickScore result;
    const int before = samplesIn(steadyBeforeSeconds);
    result.steadyDb = std::max({ loudestWindow(change.start - before, before).first,
                                 loudestWindow(change.end + samplesIn(settleSeconds), samplesIn(steadyAfterSeconds)).first,
                                 own.loudestAloneDb });

    const int window = samplesIn(windowSeconds);
    const int end = change.end + samplesIn(watchSeconds);
    // Lower than any real excess, so the first window is always recorded.
    result.excessDb = -1000.0;
    for (int at = change.start; at < end; at += window)
    {
        const int length = std::min(window, end - at);
        const double level = levelDb(at, length);
        double bar = result.steadyDb;
        for (const OwnSound::HeldSetting& setting : own.held)
            if (at >= setting.from && at < setting.to)
                bar = std::max(bar, setting.unchanged != nullptr ? setting.unchanged->levelDb(at, length)
                                                                 : setting.loudestAloneDb);
        // Raising both sides to the floor keeps changes in near silence from counting: -120
        // against -150 dB scores 0, and -60 against -100 scores 30.
        const double excess = std::max(level, floorDb) - std::max(bar, floorDb);
        if (excess > result.excessDb)
        {
            result.excessDb = excess;
            result.worstWindowDb = level;
            result.worstWindowMs = 1000.0 * (at - change.start) / fs;
        }
    }
    return result;
}
