/*
 * Reports how much each place changes the loudness of two inputs, a clip and pink noise. The
 * settings, the clip and the noise are prepared once and then shared by one task per place, which
 * renders both inputs and compares each output with its input. The results are gathered by place
 * number and printed as a table or as CSV only after the tasks have succeeded. A failure on the
 * way ends the command with a file error.
 */
#include "tools/render/LoudnessCommand.h"

#include "catalogue/PlaceTable.h"
#include "tools/render/AudioFiles.h"
#include "tools/render/Console.h"
#include "tools/render/Loudness.h"
#include "tools/render/LoudnessReport.h"
#include "tools/render/PinkNoise.h"
#include "tools/render/PlaceRender.h"
#include "tools/render/OrderedTasks.h"

#include <algorithm>
#include <iostream>

namespace
{
constexpr double kDefaultNoiseSeconds = 10.0;

juce::String secondsText(int numSamples, double sampleRate)
{
    // The sample rate is a double, so the division keeps fractions: 72000 samples at 48000 Hz give
    // "1.50 s".
    return juce::String(numSamples / sampleRate, 2) + " s";
}

juce::StringArray headingLines(const RenderOptions& options, const LoadedAudio& clip, const juce::String& clipLabel,
                               int noiseSamples)
{
    const auto clipText = options.input ? options.input->getFullPathName() + ", " + juce::String(clip.samples.getNumChannels())
                                              + " channel(s) at " + juce::String(clip.sampleRate, 0) + " Hz"
                                        : juce::String("the demo clip");
    // At least the four letters of "pink", so that the texts after both labels start in the same
    // column; "input" widens it to five.
    const int labelWidth = std::max(clipLabel.length(), 4);
    juce::StringArray lines;
    lines.add("Change in K-weighted loudness (ungated) from input to output, in dB, at every place");
    lines.add("  " + clipLabel.paddedRight(' ', labelWidth) + "  " + clipText + ", "
              + secondsText(clip.samples.getNumSamples(), clip.sampleRate));
    lines.add("  " + juce::String("pink").paddedRight(' ', labelWidth) + "  pink noise, "
              + secondsText(noiseSamples, kMeasurementNoiseRate) + " of 48 kHz stereo at "
              + juce::String(kMeasurementNoiseRmsDb, 0) + " dBFS RMS");
    lines.add("  each input followed by the plug-in's tail of silence, the output measured over the same length");
    lines.add(options.stateFile || ! options.parameters.empty()
                  ? juce::String("  controls: as the --state and --ID options set them")
                  : juce::String("  controls: amount 100 %, the others at their defaults"));
    return lines;
}

// Renders both inputs through one place and returns their loudness changes, or nothing if either
// render yields no output.
std::optional<LoudnessChange> measurePlace(int place, const ProcessorSettings& settings, const LoadedAudio& clip,
                                           const juce::AudioBuffer<float>& pink, int blockSize,
                                           const ProgressCallback& onProgress)
{
    // Splits the progress by duration in seconds, since the two inputs can have different sample
    // rates. A clip of 13.75 s with 10 s of noise gets 13.75 / 23.75, about 0.58, so the noise
    // moves the progress from 0.58 to 1.
    const float clipShare = static_cast<float>(clip.samples.getNumSamples() / clip.sampleRate)
                          / static_cast<float>(clip.samples.getNumSamples() / clip.sampleRate + pink.getNumSamples() / kMeasurementNoiseRate);
    const auto clipOut = renderPlace(place, settings, clip.samples, clip.sampleRate, blockSize, Tail::rendered,
                                     [&](float done) { onProgress(done * clipShare); });
    const auto pinkOut = renderPlace(place, settings, pink, kMeasurementNoiseRate, blockSize, Tail::rendered,
                                     [&](float done) { onProgress(clipShare + done * (1.0f - clipShare)); });
    if (! clipOut || ! pinkOut)
        return std::nullopt;
    // The outputs include the tail and so can be longer than their inputs; loudnessChangeDb counts
    // the missing input as silence.
    return LoudnessChange { place, loudnessChangeDb(clip.samples, *clipOut, clip.sampleRate),
                            loudnessChangeDb(pink, *pinkOut, kMeasurementNoiseRate) };
}
} // namespace

ExitCode runLoudness(const RenderOptions& options)
{
    const auto everyPlace = settingsForEveryPlace(options, "--loudness");
    if (! everyPlace)
        return ExitCode::fileError;
    const ProcessorSettings& settings = *everyPlace;
    LoadedAudio clip;
    const auto read = readInputOrDemo(options, clip);
    if (read.failed())
    {
        printError(read.getErrorMessage());
        return ExitCode::fileError;
    }

    const int noiseSamples = juce::roundToInt(options.noiseSeconds.value_or(kDefaultNoiseSeconds) * kMeasurementNoiseRate);
    const auto pink = makePinkNoise(2, noiseSamples, kMeasurementNoiseRmsDb);
    // Sized before the tasks start, so each one writes only the element of its own place. The
    // order in which they finish does not matter, and the vector never reallocates under them.
    std::vector<LoudnessChange> changes(kNumPlaces);
    const auto measureOne = [&](int place, const ProgressCallback& onProgress) {
        const auto change = measurePlace(place, settings, clip, pink, options.blockSize, onProgress);
        // Passing the failure on as a Result leaves the reporting to the task runner.
        if (! change)
            return juce::Result::fail("the processor refused a " + juce::String(clip.samples.getNumChannels())
                                      + "-channel layout");
        changes[static_cast<std::size_t>(place)] = *change;
        return juce::Result::ok();
    };
    if (! runTasksInOrder(kNumPlaces, workerCount(options.jobs), "every place", measureOne))
        return ExitCode::fileError;

    const juce::String clipLabel = options.input ? "input" : "demo";
    // The heading lines go only with the table; the CSV printer is not given them.
    if (options.csv)
        printLoudnessCsv(std::cout, changes, clipLabel);
    else
        printLoudnessTable(std::cout, changes, clipLabel, headingLines(options, clip, clipLabel, noiseSamples));
    std::cout << std::flush;
    return ExitCode::ok;
}
