/*
 * Measures how much CPU time the plug-in takes beside reference reverbs on identical input.
 * runCompare loads or synthesises the input, fills a Lineup with the plug-in's instances and then
 * the references, and prepares all of them before the first round. Each round appends one time to
 * every contender, so entry n in each cpuSeconds list belongs to the same round. The medians and
 * ratios are worked out from those lists once the rounds are over.
 */
#include "tools/host/CompareCommand.h"

#include "tools/host/AudioFileIo.h"
#include "tools/host/BlockProcessing.h"
#include "tools/host/HostConsole.h"
#include "tools/host/MusicLikeSignal.h"
#include "tools/host/PluginLoader.h"
#include "tools/host/ReferenceReverb.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace
{
constexpr double kSynthesisedSampleRate = 48000.0;
// Lower limit for a divisor, so that a run too short for the clock to register does not divide by
// zero.
constexpr double kShortestCpuSeconds = 1.0e-9;
const juce::String kPlaceId = "place";

// One processor in the comparison and the CPU time of each of its rounds, in seconds.
struct Contender
{
    // Not owned; the instance belongs to Lineup::processors and must outlive this entry.
    juce::AudioProcessor* processor = nullptr;
    juce::String name;
    juce::String description;  // how it is set, for the heading
    bool isOurs = false;
    // Indexed by round. printRatios pairs entries of two contenders by position, so the order must
    // not change.
    std::vector<double> cpuSeconds;
};

// Every processor in the comparison and what it was made from. Members go in reverse order, so
// instances go before the loaders that LV2 instances need.
struct Lineup
{
    std::vector<std::unique_ptr<PluginLoader>> loaders;
    std::vector<std::unique_ptr<juce::AudioProcessor>> processors;
    std::vector<Contender> contenders;

    // Takes ownership of the processor and keeps a plain pointer to it in the contender. The
    // pointer stays valid when the vectors grow, as only the unique_ptr moves and not the
    // processor.
    void add(std::unique_ptr<juce::AudioProcessor> processor, juce::String name, juce::String description, bool isOurs)
    {
        // The pointer is taken before the move below, which leaves processor empty.
        contenders.push_back({ processor.get(), std::move(name), std::move(description), isOurs, {} });
        processors.push_back(std::move(processor));
    }
};

// The middle value, or the mean of the two middle ones when the count is even.
double median(std::vector<double> values)
{
    // Works on its own copy, so the caller's times stay in round order. The list must not be
    // empty.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // Values 3, 1, 2 give 2; values 4, 1, 3, 2 give 0.5 * (2 + 3) = 2.5.
    return values.size() % 2 == 1 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

// A synthesised length takes precedence over an input file, which is then not opened.
juce::Result loadInput(const HostOptions& options, AudioFileContents& input)
{
    if (options.synthesisedSeconds)
    {
        const auto length = static_cast<int>(std::lround(*options.synthesisedSeconds * kSynthesisedSampleRate));
        input.samples = makeMusicLikeSignal(kSynthesisedSampleRate, length);
        input.sampleRate = kSynthesisedSampleRate;
        return juce::Result::ok();
    }
    if (const auto read = readAudioFile(options.input, input); read.failed())
        return read;
    // An empty file can be read without error but would leave nothing to time, so it is turned
    // down here.
    if (input.samples.getNumSamples() == 0)
        return juce::Result::fail("'" + options.input.getFullPathName() + "' holds no audio");
    return juce::Result::ok();
}

// A plain value as typed: 7 rather than 7.0.
juce::String valueText(float value)
{
    // 7.0 becomes 7, while 0.25 keeps its decimals.
    return juce::exactlyEqual(value, std::round(value)) ? juce::String(juce::roundToInt(value)) : juce::String(value);
}

// Writes settings in command-line form, for instance --place 7, so that the heading shows what to
// type to get the same setup.
juce::String settingsText(const std::vector<PlainSetting>& settings)
{
    juce::StringArray texts;
    for (const auto& setting : settings)
        texts.add("--" + setting.id + " " + valueText(setting.value));
    return texts.joinIntoString(" ");
}

// The plug-in from the bundle, one instance per place asked for (or one); prints why it fails.
HostExitCode addOurs(Lineup& lineup, const HostOptions& options, double sampleRate)
{
    auto loader = std::make_unique<PluginLoader>();
    if (const auto opened = loader->open(options.format, options.bundle); opened.failed())
    {
        printHostMessage(opened.getErrorMessage());
        return HostExitCode::failure;
    }
    // An empty optional means that the place is left alone. With no places given, one such entry
    // makes the loop create a single instance; places 3 and 7 create two.
    std::vector<std::optional<float>> places(options.places.begin(), options.places.end());
    if (places.empty())
        places.emplace_back();
    for (const auto& place : places)
    {
        juce::String error;
        auto instance = loader->createInstance(sampleRate, options.blockSize, error);
        if (instance == nullptr)
        {
            printHostMessage(error);
            return HostExitCode::failure;
        }
        // A fresh copy for each instance, so that the place added for one does not carry over to
        // the next.
        auto settings = options.parameters;
        if (place)
            settings.push_back({ kPlaceId, *place });
        if (const auto applied = applyPlainSettings(*instance, options.format, settings); applied.failed())
        {
            printHostMessage(applied.getErrorMessage());
            // A setting that cannot be applied came from the command line, hence a usage error,
            // unlike the loading failures above.
            return HostExitCode::usageError;
        }
        auto name = loader->description().name + (place ? " place " + valueText(*place) : juce::String());
        lineup.add(std::move(instance), std::move(name), (nameOf(options.format) + " " + settingsText(settings)).trim(), true);
    }
    // Hands the loader to the lineup, so that it outlives this function along with the instances
    // it made.
    lineup.loaders.push_back(std::move(loader));
    return HostExitCode::ok;
}

// Reads the figures from largeRoom() instead of repeating them, so the heading follows any change
// made there.
juce::String juceReverbSettings()
{
    const auto room = ReferenceReverb::largeRoom();
    return "room size " + juce::String(room.roomSize) + ", damping " + juce::String(room.damping) + ", wet "
         + juce::String(room.wetLevel) + ", dry " + juce::String(room.dryLevel) + ", width " + juce::String(room.width);
}

juce::Result addReference(Lineup& lineup, const CompareReference& reference, double sampleRate, int blockSize)
{
    // An empty URI selects the built-in reverb, which is constructed directly and needs no loader.
    if (reference.lv2Uri.isEmpty())
    {
        lineup.add(std::make_unique<ReferenceReverb>(), "JUCE reverb", juceReverbSettings(), false);
        return juce::Result::ok();
    }
    auto loader = std::make_unique<PluginLoader>();
    if (const auto opened = loader->openInstalledLv2(reference.lv2Uri); opened.failed())
        return opened;
    juce::String error;
    auto instance = loader->createInstance(sampleRate, blockSize, error);
    if (instance == nullptr)
        return juce::Result::fail(error);
    lineup.add(std::move(instance), loader->description().name, "LV2 " + reference.lv2Uri + ", at its defaults", false);
    lineup.loaders.push_back(std::move(loader));
    return juce::Result::ok();
}

// Runs the whole input through the processor once, from a fresh copy, and records the CPU seconds.
void timeOneRound(Contender& contender, const juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& work,
                  int blockSize)
{
    // Processing overwrites work, so it is refilled from the input each time. The copy is made
    // before processInBlocks starts its clock and does not count. Work must already have the
    // input's channels and length.
    for (int channel = 0; channel < input.getNumChannels(); ++channel)
        work.copyFrom(channel, 0, input, channel, 0, input.getNumSamples());
    contender.cpuSeconds.push_back(processInBlocks(*contender.processor, work, blockSize));
}

juce::String secondsText(double seconds)
{
    return juce::String(seconds, 4) + " s";
}

// Below 1 the plug-in took less CPU time than the reference: 0.02 s against 0.04 s gives 0.5.
double ratioOf(double oursSeconds, double referenceSeconds)
{
    return oursSeconds / std::max(referenceSeconds, kShortestCpuSeconds);
}

// Seconds of audio per second of CPU time, rounded: 10 s processed in 0.05 s gives 200x.
juce::String realTimeText(double audioSeconds, double cpuSeconds)
{
    return juce::String(juce::roundToInt(audioSeconds / std::max(cpuSeconds, kShortestCpuSeconds))) + "x real time";
}

void printHeading(const HostOptions& options, const AudioFileContents& input, const Lineup& lineup)
{
    printHostLine("Contenders:");
    for (const auto& contender : lineup.contenders)
        printHostLine("  " + contender.name + " (" + contender.description + ")");
    printHostLine(juce::String(input.samples.getNumSamples() / input.sampleRate, 2) + " s of "
                  + juce::String(input.samples.getNumChannels()) + "-channel audio at " + juce::String(input.sampleRate)
                  + " Hz, blocks of " + juce::String(options.blockSize) + ", " + juce::String(options.rounds)
                  + " rounds taking turns to go first, thread CPU time of the block loop");
}

// Must follow the whole round, because it takes each contender's latest time. Rounds count from 0
// in the code and from 1 in print.
void printRound(int round, const Contender& first, const std::vector<Contender>& contenders)
{
    juce::StringArray times;
    for (const auto& contender : contenders)
        times.add(contender.name + " " + secondsText(contender.cpuSeconds.back()));
    printHostLine("round " + juce::String(round + 1) + " (" + first.name + " first): " + times.joinIntoString(", "));
}

// Shared by both tables, so that their columns line up whatever the names are.
int widestName(const std::vector<Contender>& contenders)
{
    int widest = 0;
    for (const auto& contender : contenders)
        widest = std::max(widest, contender.name.length());
    return widest;
}

void printMedians(const std::vector<Contender>& contenders, double audioSeconds)
{
    const int nameWidth = widestName(contenders);
    printHostLine("median of the rounds:");
    for (const auto& contender : contenders)
    {
        const double seconds = median(contender.cpuSeconds);
        printHostLine("  " + contender.name.paddedRight(' ', nameWidth) + "  " + secondsText(seconds) + "  "
                      + realTimeText(audioSeconds, seconds));
    }
}

// Each instance of the plug-in against each reference: the median of the rounds' ratios.
void printRatios(const std::vector<Contender>& contenders)
{
    // These point into contenders, which stays unchanged while the table is printed. Both lists
    // keep the order in which the contenders were added.
    std::vector<const Contender*> ours;
    std::vector<const Contender*> references;
    for (const auto& contender : contenders)
        (contender.isOurs ? ours : references).push_back(&contender);

    const int nameWidth = widestName(contenders);
    // Blank space as wide as the name column, so that the reference names stand above their
    // figures.
    juce::String header = "  " + juce::String().paddedRight(' ', nameWidth);
    for (const auto* reference : references)
        header << "  " << reference->name;
    printHostLine("ratio, plug-in / reference (median of the rounds' ratios):");
    printHostLine(header);
    for (const auto* mine : ours)
    {
        juce::String row = "  " + mine->name.paddedRight(' ', nameWidth);
        for (const auto* reference : references)
        {
            // Dividing within a round compares times taken under similar conditions, so a slow
            // spell that hits both largely cancels. With 2, 4, 9 against 1, 4, 3 the ratios are 2,
            // 1, 3 and the median is 2, whereas dividing the medians would give 4 / 3.
            std::vector<double> ratios;
            for (std::size_t round = 0; round < mine->cpuSeconds.size(); ++round)
                ratios.push_back(ratioOf(mine->cpuSeconds[round], reference->cpuSeconds[round]));
            // Padded to the length of the reference's name, which is the width of its column in
            // the header.
            row << "  " << juce::String(median(ratios), 2).paddedLeft(' ', reference->name.length());
        }
        printHostLine(row);
    }
}
} // namespace

HostExitCode runCompare(const HostOptions& options)
{
    AudioFileContents input;
    if (const auto loaded = loadInput(options, input); loaded.failed())
    {
        printHostMessage(loaded.getErrorMessage());
        return HostExitCode::failure;
    }

    // Owns all loaders and instances until the function returns, on the error paths too.
    Lineup lineup;
    if (const auto added = addOurs(lineup, options, input.sampleRate); added != HostExitCode::ok)
        return added;
    // Without references given, one default entry is added so that addReference still runs and the
    // ratios have something to divide by.
    std::vector<CompareReference> references = options.references;
    if (references.empty())
        references.emplace_back();
    for (const auto& reference : references)
    {
        if (const auto added = addReference(lineup, reference, input.sampleRate, options.blockSize); added.failed())
        {
            printHostMessage(added.getErrorMessage());
            return HostExitCode::failure;
        }
    }

    const int numChannels = input.samples.getNumChannels();
    // Preparation happens once, outside the timed loop, so its cost is not counted. The processors
    // are not reset between rounds, so each round starts from the state the last one left.
    for (auto& contender : lineup.contenders)
    {
        // As a host plays, so that none takes an offline path.
        if (! prepareForChannels(*contender.processor, numChannels, input.sampleRate, options.blockSize, false))
        {
            printHostMessage(contender.name + " refused a " + juce::String(numChannels) + "-channel layout");
            return HostExitCode::failure;
        }
    }

    printHeading(options, input, lineup);
    auto& contenders = lineup.contenders;
    const auto count = contenders.size();
    // Allocated once and shared by all contenders, which keeps allocation out of the rounds.
    juce::AudioBuffer<float> work(numChannels, input.samples.getNumSamples());
    for (int round = 0; round < options.rounds; ++round)
    {
        // Each round starts one further along the line: what the first pays (caches, clock
        // changes) and what follows whom are spread over them all.
        for (std::size_t turn = 0; turn < count; ++turn)
            timeOneRound(contenders[(static_cast<std::size_t>(round) + turn) % count], input.samples, work,
                         options.blockSize);
        // The same index as turn 0 above. With three contenders, round index 4 gives 4 % 3 = 1, so
        // the second contender went first.
        printRound(round, contenders[static_cast<std::size_t>(round) % count], contenders);
    }
    for (auto& contender : contenders)
        contender.processor->releaseResources();

    printMedians(contenders, input.samples.getNumSamples() / input.sampleRate);
    printRatios(contenders);
    return HostExitCode::ok;
}
