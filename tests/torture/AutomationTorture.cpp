#include "tests/torture/AutomationTorture.h"

#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"
#include "tests/torture/AllocationCounter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>

namespace
{
constexpr int kLargestBlock = 8192;
constexpr int kTailBlock = 4096;
constexpr double kTwoPi = 6.283185307179586;

// SplitMix64: small and specified bit for bit, so a seed replays on any standard library.
class Dice
{
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    // The next 64 random bits.
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * uniform(); }

    // Uniform in [low, high) on a logarithmic scale; both positive.
    double logBetween(double low, double high) { return low * std::exp(std::log(high / low) * uniform()); }

    // Uniform integer in [0, count).
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }

    // True with the given probability.
    bool chance(double probability) { return uniform() < probability; }

private:
    std::uint64_t state;
};

// Loud programme material that changes character every 5 to 400 ms: noise, tones, square waves,
// sweeps, clicks, offsets, speech-like bursts that start and stop radio squelch, and heavy bass.
// Peaks reach +6 dBFS, as a host's floating-point bus allows.
class TortureSignal
{
public:
    TortureSignal(double sampleRate, Dice& source) : fs(sampleRate), dice(source) {}

    // Fills the first length samples of the first channels (one or two) with the next samples.
    void fill(juce::AudioBuffer<float>& block, int channels, int length)
    {
        for (int i = 0; i < length; ++i)
        {
            if (segmentLeft-- <= 0)
                startSegment();
            const double left = amplitude * sample();
            const double right = rightShare * left + rightNoise * amplitude * (2.0 * dice.uniform() - 1.0);
            block.setSample(0, i, static_cast<float>(left));
            if (channels > 1)
                block.setSample(1, i, static_cast<float>(right));
        }
    }

private:
    enum class Kind
    {
        silence, noise, sine, square, sweep, clicks, offset, speech, bass, count
    };

    void startSegment()
    {
        kind = static_cast<Kind>(dice.below(static_cast<int>(Kind::count)));
        segmentLeft = static_cast<long>(dice.between(0.005, 0.4) * fs);
        amplitude = dice.chance(0.3) ? 2.0 : dice.between(0.05, 1.5);
        hz = dice.logBetween(20.0, 0.45 * fs);
        sweepRate = std::pow(dice.logBetween(0.25, 4.0), 1.0 / fs);
        clickEvery = static_cast<long>(dice.between(0.002, 0.1) * fs) + 1;
        constexpr std::array rightShares { 1.0, -1.0, 0.0, 0.5 }; // same, inverted, absent, half
        rightShare = rightShares[static_cast<std::size_t>(dice.below(4))];
        rightNoise = dice.chance(0.5) ? 0.3 : 0.0;
        elapsed = 0;
    }

    double sample()
    {
        ++elapsed;
        phase = std::fmod(phase + hz / fs, 1.0);
        switch (kind)
        {
            case Kind::silence: return 0.0;
            case Kind::noise: return 2.0 * dice.uniform() - 1.0;
            case Kind::sine: return std::sin(kTwoPi * phase);
            case Kind::square: return phase < 0.5 ? 1.0 : -1.0;
            case Kind::sweep:
                hz = std::clamp(hz * sweepRate, 10.0, 0.49 * fs);
                return std::sin(kTwoPi * phase);
            case Kind::clicks: return elapsed % clickEvery == 0 ? 1.0 : 0.0;
            case Kind::offset: return 1.0;
            case Kind::speech:
            {
                const double syllable = std::fmod(static_cast<double>(elapsed) * 4.0 / fs, 1.0);
                return syllable < 0.6 ? 2.0 * dice.uniform() - 1.0 : 0.0;
            }
            case Kind::bass: return 0.8 * std::sin(kTwoPi * 50.0 * static_cast<double>(elapsed) / fs)
                                    + 0.2 * (2.0 * dice.uniform() - 1.0);
            case Kind::count: break;
        }
        return 0.0;
    }

    double fs;
    Dice& dice;
    Kind kind = Kind::silence;
    long segmentLeft = 0;
    long elapsed = 0;
    long clickEvery = 1;
    double amplitude = 0.0;
    double hz = 100.0;
    double sweepRate = 1.0;
    double phase = 0.0;
    double rightShare = 1.0;
    double rightNoise = 0.0;
};

// Host automation before every block: place steps through all hundred in a shuffled order, amount
// jumps between 0 and 100 (until the last quarter of the input), out between -24 and +12 dB, and a
// few other controls go to their minimum, their maximum or anywhere between.
class Automation
{
public:
    Automation(OrbelaProcessor& target, Dice& source) : processor(target), dice(source)
    {
        std::iota(placeOrder.begin(), placeOrder.end(), 0);
        shufflePlaces();
    }

    // Changes the parameters for the next block; with settle set, amount stays at 100 so that the
    // place's tails are charged when the input stops.
    void beforeBlock(bool settle)
    {
        if (dice.chance(0.75))
            stepPlace();
        if (settle)
            set(ParamId::amount, 100.0f);
        else if (dice.chance(0.3))
        {
            amountFull = ! amountFull;
            set(ParamId::amount, dice.chance(0.8) ? (amountFull ? 100.0f : 0.0f) : anyIn(ParamId::amount));
        }
        if (dice.chance(0.15))
            set(ParamId::out, dice.chance(0.8) ? (dice.chance(0.5) ? -24.0f : 12.0f) : anyIn(ParamId::out));

        const int changes = 1 + dice.below(3);
        for (int c = 0; c < changes; ++c)
        {
            const char* id = kParameters[2 + static_cast<std::size_t>(dice.below(13))].id;
            const auto range = processor.apvts.getParameterRange(id);
            const int extreme = dice.below(3);
            set(id, extreme == 0 ? range.start : extreme == 1 ? range.end : anyIn(id));
        }
    }

    // The place index the last change selected.
    int currentPlace() const { return place; }

private:
    void stepPlace()
    {
        if (nextPlace == placeOrder.size())
            shufflePlaces();
        place = placeOrder[nextPlace++];
        set(ParamId::place, static_cast<float>(place));
    }

    void shufflePlaces()
    {
        for (std::size_t i = placeOrder.size() - 1; i > 0; --i)
            std::swap(placeOrder[i], placeOrder[static_cast<std::size_t>(dice.below(static_cast<int>(i) + 1))]);
        nextPlace = 0;
    }

    float anyIn(const char* id)
    {
        const auto range = processor.apvts.getParameterRange(id);
        return static_cast<float>(dice.between(range.start, range.end));
    }

    // As a host's automation arrives: normalised, through the parameter, telling its listeners.
    void set(const char* id, float plainValue)
    {
        auto* parameter = processor.apvts.getParameter(id);
        parameter->setValueNotifyingHost(parameter->convertTo0to1(plainValue));
    }

    OrbelaProcessor& processor;
    Dice& dice;
    std::array<int, 100> placeOrder {};
    std::size_t nextPlace = 0;
    int place = 10;
    bool amountFull = true;
};

// Random block length: empty, single-sample and largest blocks now and then, otherwise spread
// evenly over the octaves from 1 to 8192 samples.
int nextBlockSize(Dice& dice)
{
    const double pick = dice.uniform();
    if (pick < 0.03)
        return 0;
    if (pick < 0.06)
        return 1;
    if (pick < 0.09)
        return kLargestBlock;
    return std::clamp(static_cast<int>(dice.logBetween(1.0, kLargestBlock + 1.0)), 1, kLargestBlock);
}

// Checks every output sample against the ceiling, hashes it and remembers the last audible one.
class Inspector
{
public:
    Inspector(TortureReport& target, double sampleRate) : report(target), fs(sampleRate) {}

    // Checks and hashes every output sample of the block; false at the first one out of bounds.
    bool inspect(const juce::AudioBuffer<float>& block, int channels, long long startFrame, int place)
    {
        for (int i = 0; i < block.getNumSamples(); ++i)
            for (int ch = 0; ch < channels; ++ch)
            {
                const float x = block.getSample(ch, i);
                std::uint32_t bits = 0;
                std::memcpy(&bits, &x, sizeof bits);
                for (int byte = 0; byte < 4; ++byte)
                    report.outputHash = (report.outputHash ^ ((bits >> (8 * byte)) & 0xffu)) * 0x100000001b3ull;

                const float magnitude = std::abs(x);
                if (! (magnitude < kTortureCeiling))
                {
                    report.fault = "output " + std::to_string(x) + " on channel " + std::to_string(ch) + " at "
                                   + std::to_string(static_cast<double>(startFrame + i) / fs) + " s, place "
                                   + std::to_string(place);
                    return false;
                }
                report.peak = std::max(report.peak, magnitude);
                if (magnitude >= kTortureSilence)
                    lastAudibleFrame = startFrame + i;
            }
        return true;
    }

    // Frame of the last output sample at or above -100 dBFS so far, or -1.
    long long lastAudible() const { return lastAudibleFrame; }

private:
    TortureReport& report;
    double fs;
    long long lastAudibleFrame = -1;
};
} // namespace

TortureReport runTorture(const TortureSetup& setup)
{
    TortureReport report;
    report.outputHash = 0xcbf29ce484222325ull;
    report.smallestBlock = kLargestBlock;

    OrbelaProcessor processor;
    if (setup.channels == 1)
    {
        juce::AudioProcessor::BusesLayout mono;
        mono.inputBuses.add(juce::AudioChannelSet::mono());
        mono.outputBuses.add(juce::AudioChannelSet::mono());
        processor.setBusesLayout(mono);
    }
    Dice dice(setup.seed);
    TortureSignal signal(setup.sampleRate, dice);
    Automation automation(processor, dice);
    Inspector inspector(report, setup.sampleRate);
    processor.prepareToPlay(setup.sampleRate, kLargestBlock);

    juce::AudioBuffer<float> storage(setup.channels, kLargestBlock);
    juce::MidiBuffer midi;
    // Processes the first length samples of storage in place, as one host block.
    const auto process = [&](int length, long long startFrame) {
        juce::AudioBuffer<float> block(storage.getArrayOfWritePointers(), setup.channels, length);
        AllocationCounter::arm();
        processor.processBlock(block, midi);
        report.heapCalls += AllocationCounter::disarm();
        ++report.blocks;
        if (length == 0)
            ++report.emptyBlocks;
        else
        {
            report.smallestBlock = std::min(report.smallestBlock, length);
            report.largestBlock = std::max(report.largestBlock, length);
        }
        return inspector.inspect(block, setup.channels, startFrame, automation.currentPlace());
    };

    const auto loudFrames = static_cast<long long>(setup.loudSeconds * setup.sampleRate);
    long long frame = 0;
    while (frame < loudFrames)
    {
        automation.beforeBlock(frame >= loudFrames * 3 / 4);
        report.placesVisited.set(static_cast<std::size_t>(automation.currentPlace()));
        const int length = nextBlockSize(dice);
        signal.fill(storage, setup.channels, length);
        if (! process(length, frame))
            return report;
        frame += length;
    }

    const long long inputEnd = frame;
    const auto holdFrames = static_cast<long long>(kTortureQuietHoldSeconds * setup.sampleRate);
    const auto limitFrames = static_cast<long long>(kTortureMaxDecaySeconds * setup.sampleRate);
    while (frame - std::max(inspector.lastAudible() + 1, inputEnd) < holdFrames
           && inspector.lastAudible() - inputEnd < limitFrames)
    {
        storage.clear();
        if (! process(kTailBlock, frame))
            return report;
        frame += kTailBlock;
    }

    report.decaySeconds = static_cast<double>(std::max(inspector.lastAudible() + 1 - inputEnd, 0LL)) / setup.sampleRate;
    report.simulatedSeconds = static_cast<double>(frame) / setup.sampleRate;
    if (report.decaySeconds > kTortureMaxDecaySeconds)
        report.fault = "the output stayed above -100 dBFS for more than "
                       + std::to_string(kTortureMaxDecaySeconds) + " s after the input stopped, place "
                       + std::to_string(automation.currentPlace());
    return report;
}
