/*
 * Checks a reverb network from two sides: the sizes, lags and gains it reports after prepare() and
 * setParameters(), and the samples it returns from process(). The signal tests drive it with a
 * unit impulse or fixed pseudo-random noise and look at first arrival, channel correlation,
 * repeatability and decay time. Each network is prepared for a sample rate before any settings are
 * applied, because the sizes in samples depend on that rate. Expected values are written out here
 * as numbers or formulas, so retuning the line lengths or their modulation means changing them
 * too.
 */
#include "engine/ReverbNetwork.h"
#include "engine/Svf.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace
{
constexpr double fs = 48000.0;

struct Response
{
    std::vector<float> left;
    std::vector<float> right;
};

// Output of the network for a unit impulse into both inputs followed by silence.
Response impulseResponse(ReverbNetwork& reverb, int samples)
{
    Response response;
    for (int n = 0; n < samples; ++n)
    {
        const float x = n == 0 ? 1.0f : 0.0f;
        const ReverbNetwork::Output out = reverb.process(x, x);
        response.left.push_back(out.left);
        response.right.push_back(out.right);
    }
    return response;
}

// Index of the first non-zero sample, or -1.
int firstNonZero(const std::vector<float>& signal)
{
    for (std::size_t n = 0; n < signal.size(); ++n)
        if (! juce::exactlyEqual(signal[n], 0.0f))
            return static_cast<int>(n);
    return -1;
}

// Expected sizes at one sample rate. In each row the longest pre-delay lag is five slots short of
// its ring, as in 16384 - 5 = 16379. Diffuser delays are whole samples, so they do not scale
// exactly between rates: 228 at 48 kHz, but 457 at 96 kHz.
struct SizeCase
{
    double rate;
    int lineSlots;
    int preDelaySlots;
    float longestPreDelayLag;
    int diffuserDelays[ReverbNetwork::diffuserCount];
};

// GoogleTest finds this overload through the namespace of the type, so the two must stay together;
// without it a failing case would be printed as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.rate << " Hz";
}

class ReverbNetworkSizes : public testing::TestWithParam<SizeCase>
{
};

TEST_P(ReverbNetworkSizes, RingsAndDiffusersFollowTheSampleRate)
{
    const SizeCase c = GetParam();
    ReverbNetwork reverb;
    reverb.prepare(c.rate);
    EXPECT_EQ(reverb.lineCapacity(), c.lineSlots);
    EXPECT_EQ(reverb.preDelayCapacity(), c.preDelaySlots);
    for (int i = 0; i < ReverbNetwork::diffuserCount; ++i)
        EXPECT_EQ(reverb.diffuserDelay(i), c.diffuserDelays[i]) << "diffuser " << i;

    // Five seconds is 240000 samples at 48 kHz, far more than the ring holds, so the lag must stop
    // at its limit.
    reverb.setParameters(0.75f, 2.0f, 5000.0f, 5.0f);
    EXPECT_EQ(reverb.preDelayLag(), c.longestPreDelayLag);
    // A lag of 1 means no delay, so a negative time ends there and not at 0.
    reverb.setParameters(0.75f, 2.0f, 5000.0f, -1.0f);
    EXPECT_EQ(reverb.preDelayLag(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Rates, ReverbNetworkSizes,
                         testing::Values(SizeCase { 48000.0, 8192, 16384, 16379.0f, { 228, 172, 611, 446 } },
                                         SizeCase { 44100.0, 8192, 16384, 16379.0f, { 210, 158, 561, 410 } },
                                         SizeCase { 96000.0, 16384, 32768, 32763.0f, { 457, 344, 1222, 893 } }));

TEST(ReverbNetwork, LinesLoseSixtyDecibelsOverTheDecayTime)
{
    ReverbNetwork reverb;
    reverb.prepare(fs);
    reverb.setParameters(0.75f, 1.0f, 5000.0f, 0.0f);
    EXPECT_FLOAT_EQ(reverb.lineLength(0), 1878.0f);
    EXPECT_NEAR(reverb.lineDecayGain(0), 0.7631f, 0.0005f);

    for (float decay : { 0.4f, 1.0f, 3.0f })
    {
        for (float size : { 0.25f, 0.75f })
        {
            reverb.setParameters(size, decay, 5000.0f, 0.0f);
            for (int i = 0; i < ReverbNetwork::lineCount; ++i)
            {
                const double passesPerDecay = decay * fs / reverb.lineLength(i);
                EXPECT_NEAR(20.0 * std::log10(reverb.lineDecayGain(i)) * passesPerDecay, -60.0, 0.01)
                    << "line " << i << ", size " << size << ", decay " << decay;
            }
        }
    }
}

TEST(ReverbNetwork, DecayBelowATenthOfASecondIsTreatedAsATenth)
{
    ReverbNetwork reverb;
    reverb.prepare(fs);
    reverb.setParameters(0.25f, 0.1f, 5000.0f, 0.0f);
    float tenth[ReverbNetwork::lineCount];
    for (int i = 0; i < ReverbNetwork::lineCount; ++i)
        tenth[i] = reverb.lineDecayGain(i);

    // A negative time put into the decay formula would give a gain above 1 and a line that grows,
    // so the floor has to hold for these values too. The comparison is exact because all of them
    // must end up as the same setting.
    for (float decay : { 0.05f, 0.0f, -1.0f })
    {
        reverb.setParameters(0.25f, decay, 5000.0f, 0.0f);
        for (int i = 0; i < ReverbNetwork::lineCount; ++i)
            EXPECT_EQ(reverb.lineDecayGain(i), tenth[i]) << "line " << i << ", decay " << decay;
    }
}

struct ArrivalCase
{
    float size;
    float preDelaySeconds;
};

void PrintTo(const ArrivalCase& c, std::ostream* os)
{
    *os << "size " << c.size << ", pre-delay " << c.preDelaySeconds << " s";
}

class ReverbNetworkArrival : public testing::TestWithParam<ArrivalCase>
{
};

TEST_P(ReverbNetworkArrival, FirstOutputComesAfterPreDelayPlusShortestLine)
{
    const ArrivalCase c = GetParam();
    ReverbNetwork reverb;
    reverb.prepare(fs);
    reverb.setParameters(c.size, 1.0f, 5000.0f, c.preDelaySeconds);
    const Response response = impulseResponse(reverb, 12000);

    // The diffusers pass part of the impulse at once, so line 0 (the shortest, feeding the left
    // output) carries it from the end of the pre-delay. Read before its write, a line of length L
    // first returns it floor(L) samples later, L swinging 0.7 ms about its base at 0.23 Hz.
    const double preDelay = std::round(c.preDelaySeconds * fs);
    const double shortestLine = 0.0313 * (1.2 * c.size + 0.35) * fs;
    // The line length moves while the impulse travels, so the arrival is searched sample by
    // sample. The sine is taken at expected + 1 because the modulation has already advanced once
    // when the first sample is read. For size 0.75 without pre-delay the length has grown from
    // 1878 to about 1879.9 by then, so the search stops at 1879.
    int expected = static_cast<int>(preDelay);
    while (expected - preDelay
           < std::floor(shortestLine + 0.0007 * fs * std::sin(1.4451326 * (expected + 1) / fs)))
        ++expected;
    const int left = firstNonZero(response.left);
    EXPECT_EQ(left, expected);

    // The right output is fed by other lines, and the odd lines take the input inverted.
    const int right = firstNonZero(response.right);
    ASSERT_GT(right, left);
    EXPECT_GT(response.left[static_cast<std::size_t>(left)], 0.0f);
    EXPECT_LT(response.right[static_cast<std::size_t>(right)], 0.0f);

    // Alternate-sign sums of different lines leave the two outputs nearly uncorrelated.
    double crossEnergy = 0.0;
    double leftEnergy = 0.0;
    double rightEnergy = 0.0;
    for (std::size_t n = 0; n < response.left.size(); ++n)
    {
        crossEnergy += static_cast<double>(response.left[n]) * response.right[n];
        leftEnergy += static_cast<double>(response.left[n]) * response.left[n];
        rightEnergy += static_cast<double>(response.right[n]) * response.right[n];
    }
    // Normalised correlation at zero lag: identical outputs would give 1, unrelated ones about 0.
    EXPECT_LT(std::fabs(crossEnergy) / std::sqrt(leftEnergy * rightEnergy), 0.3);
}

INSTANTIATE_TEST_SUITE_P(SizesAndPreDelays, ReverbNetworkArrival,
                         testing::Values(ArrivalCase { 0.75f, 0.0f }, ArrivalCase { 0.75f, 0.008f },
                                         ArrivalCase { 0.75f, 0.06f }, ArrivalCase { 0.25f, 0.004f },
                                         ArrivalCase { 0.6f, 0.0f }));

// Interleaved output of the network for a fixed pseudo-random input; at sample repeatSettingsAt
// the settings (0.75, 2.5 s, 5 kHz, 20 ms) are applied again.
std::vector<float> noiseResponse(ReverbNetwork& reverb, int samples, int repeatSettingsAt)
{
    std::vector<float> out;
    unsigned state = 12345u;
    for (int n = 0; n < samples; ++n)
    {
        // The settings go in before the sample is processed, so 0 applies them ahead of the whole
        // signal, and -1 never matches.
        if (n == repeatSettingsAt)
            reverb.setParameters(0.75f, 2.5f, 5000.0f, 0.02f);
        state = state * 1103515245u + 12345u;
        // The shift keeps 23 bits, which a float holds exactly; 0 to 8388607 divided by 4194304,
        // minus 1, covers -1 up to just below 1.
        const float x = static_cast<float>(state >> 9) / 4194304.0f - 1.0f;
        const ReverbNetwork::Output y = reverb.process(x, 0.5f * x);
        out.push_back(y.left);
        out.push_back(y.right);
    }
    return out;
}

TEST(ReverbNetwork, RepeatingTheSameSettingsChangesNothing)
{
    ReverbNetwork once;
    ReverbNetwork repeated;
    once.prepare(fs);
    repeated.prepare(fs);
    once.setParameters(0.75f, 2.5f, 5000.0f, 0.02f);
    repeated.setParameters(0.75f, 2.5f, 5000.0f, 0.02f);
    // Equality is exact, so even a restarted modulation or a slightly moved read position at
    // sample 3000 would fail.
    EXPECT_EQ(noiseResponse(repeated, 8000, 3000), noiseResponse(once, 8000, -1));
}

TEST(ReverbNetwork, ClearGivesTheResponseOfAFreshNetwork)
{
    ReverbNetwork used;
    ReverbNetwork fresh;
    used.prepare(fs);
    fresh.prepare(fs);
    // Passing 0 gives this network the same settings as the fresh one gets below. They are not
    // applied again after clear(), which must therefore keep them while dropping the stored signal
    // and returning the modulation to its start.
    noiseResponse(used, 20000, 0);
    used.clear();
    fresh.setParameters(0.75f, 2.5f, 5000.0f, 0.02f);

    const Response expected = impulseResponse(fresh, 8000);
    const Response actual = impulseResponse(used, 8000);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.right, expected.right);
}

// Reverberation time in seconds below about 400 Hz, where the damping barely acts: a line fitted
// to the backward-integrated energy of the low-passed impulse response between -5 and -35 dB.
double lowBandDecaySeconds(float size, float decaySeconds)
{
    ReverbNetwork reverb;
    reverb.prepare(fs);
    reverb.setParameters(size, decaySeconds, 5000.0f, 0.0f);
    // Twice the decay time leaves the response about 120 dB down at its end, so cutting it there
    // does not bend the curve in the fitted range.
    const Response response = impulseResponse(reverb, static_cast<int>((2.0 * decaySeconds + 0.5) * fs));

    // Indexed by channel, then by section: two second-order sections in series make a fourth-order
    // Butterworth low-pass, and each channel needs its own state.
    Svf bands[2][2];
    for (auto& channel : bands)
    {
        channel[0].design(400.0f, Svf::butterworthFirstK, fs);
        channel[1].design(400.0f, Svf::butterworthSecondK, fs);
    }
    std::vector<double> energy(response.left.size());
    for (std::size_t n = 0; n < energy.size(); ++n)
    {
        const double l = bands[0][1].tick(bands[0][0].tick(response.left[n]).low).low;
        const double r = bands[1][1].tick(bands[1][0].tick(response.right[n]).low).low;
        energy[n] = l * l + r * r;
    }
    // Running from the end, each entry becomes the energy still to come: 4, 2, 1 turns into 7, 3,
    // 1. The result never rises, which makes a line fit it well.
    for (std::size_t n = energy.size() - 1; n > 0; --n)
        energy[n - 1] += energy[n];

    double sumT = 0.0, sumD = 0.0, sumTT = 0.0, sumTD = 0.0, count = 0.0;
    for (std::size_t n = 0; n < energy.size(); ++n)
    {
        const double level = 10.0 * std::log10(energy[n] / energy[0]);
        // The start, before the decay has settled, and the far end, where the cut-off response
        // would show, stay out of the fit.
        if (level > -5.0 || level < -35.0)
            continue;
        const double t = static_cast<double>(n) / fs;
        sumT += t;
        sumD += level;
        sumTT += t * t;
        sumTD += t * level;
        count += 1.0;
    }
    // Least-squares slope in dB per second, negative for a decay; -20 dB/s would give -60 / -20 =
    // 3 s.
    const double slope = (count * sumTD - sumT * sumD) / (count * sumTT - sumT * sumT);
    return -60.0 / slope;
}

struct DecayCase
{
    float size;
    float decaySeconds;
};

void PrintTo(const DecayCase& c, std::ostream* os)
{
    *os << "size " << c.size << ", decay " << c.decaySeconds << " s";
}

class ReverbNetworkDecay : public testing::TestWithParam<DecayCase>
{
};

TEST_P(ReverbNetworkDecay, MeasuredDecayTimeMatchesTheSetting)
{
    const DecayCase c = GetParam();
    EXPECT_NEAR(lowBandDecaySeconds(c.size, c.decaySeconds), c.decaySeconds, 0.1 * c.decaySeconds);
}

INSTANTIATE_TEST_SUITE_P(Settings, ReverbNetworkDecay,
                         testing::Values(DecayCase { 0.75f, 1.0f }, DecayCase { 0.75f, 3.0f },
                                         DecayCase { 0.25f, 0.8f }));
} // namespace
