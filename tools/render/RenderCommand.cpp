#include "tools/render/RenderCommand.h"

#include "catalogue/PlaceTable.h"
#include "processor/OrbelaProcessor.h"
#include "tools/render/AudioFiles.h"
#include "tools/render/Console.h"
#include "tools/render/PlaceLookup.h"
#include "tools/render/ProcessorSetup.h"
#include "tools/render/Progress.h"
#include "tools/render/Renderer.h"

#include <filesystem>
#include <iostream>

namespace
{
// One output file and the place it is rendered through (absent: the state's or the default).
struct Job
{
    std::optional<int> place;
    juce::File output;
};

// Same path, or two names (links) of one file.
bool isSameFile(const juce::File& a, const juce::File& b)
{
    std::error_code error;
    return a == b
        || std::filesystem::equivalent(a.getFullPathName().toStdString(), b.getFullPathName().toStdString(), error);
}

juce::String quoted(const juce::File& file)
{
    return file.getFullPathName().quoted('\'');
}

juce::Result planAll(const juce::File& folder, SampleFormat format, std::vector<Job>& jobs)
{
    if (folder.existsAsFile())
        return juce::Result::fail(quoted(folder) + " is a file, not a folder");
    const auto created = folder.createDirectory();
    if (created.failed())
        return juce::Result::fail("cannot create folder " + quoted(folder) + ": " + created.getErrorMessage());
    for (int place = 0; place < kNumPlaces; ++place)
        jobs.push_back({ place, folder.getChildFile(placeFileStem(place) + extensionOf(format.kind)) });
    return juce::Result::ok();
}

// The files to write, each checked before anything is rendered.
juce::Result planJobs(const RenderOptions& options, SampleFormat format, std::vector<Job>& jobs)
{
    if (options.mode == RenderMode::renderAll)
    {
        const auto planned = planAll(options.output, format, jobs);
        if (planned.failed())
            return planned;
    }
    else
    {
        jobs.push_back({ options.place, options.output });
        if (! hasExtensionOf(options.output, format.kind))
            printWarning(quoted(options.output) + " does not end in " + extensionOf(format.kind) + "; writing "
                         + describe(format) + " all the same");
    }

    for (const auto& job : jobs)
    {
        if (options.input && isSameFile(*options.input, job.output))
            return juce::Result::fail("refusing to overwrite the input " + quoted(*options.input));
        if (job.output.isDirectory())
            return juce::Result::fail("cannot write " + quoted(job.output) + ": it is a folder");
        if (! job.output.getParentDirectory().isDirectory())
            return juce::Result::fail("cannot write " + quoted(job.output) + ": its folder does not exist");
    }
    return juce::Result::ok();
}

juce::String formatDb(float gain)
{
    if (gain <= 0.0f)
        return "-inf";
    const float db = juce::Decibels::gainToDecibels(gain, -200.0f);
    return (db > 0.0f ? "+" : "") + juce::String(db, 1);
}

void printSummary(int place, float peak, double seconds, double elapsedSeconds, const juce::File& output)
{
    const double speed = seconds / std::max(elapsedSeconds, 1.0e-6);
    std::cout << juce::String(place).paddedLeft('0', 2) << "  "
              << juce::String::fromUTF8(placeTable()[static_cast<std::size_t>(place)].nameEn)
              << "  peak " << formatDb(peak) << " dBFS  " << juce::String(seconds, 2) << " s  "
              << (speed < 10.0 ? juce::String(speed, 1) : juce::String(juce::roundToInt(speed))) << "x real time  " << output.getFullPathName()
              << std::endl;
}

juce::Result renderJob(const Job& job, const LoadedAudio& source, ProcessorSettings settings,
                       int blockSize, SampleFormat format, const juce::String& counter)
{
    const double started = juce::Time::getMillisecondCounterHiRes();
    OrbelaProcessor processor;
    settings.place = job.place;
    applySettings(processor, settings);
    const int place = selectedPlace(processor);

    std::optional<juce::AudioBuffer<float>> rendered;
    {
        ProgressBar bar(counter + juce::String::fromUTF8(placeTable()[static_cast<std::size_t>(place)].nameEn));
        rendered = renderThrough(processor, source.samples, source.sampleRate, blockSize,
                                 [&bar](float done) { bar.update(done); });
    }
    if (! rendered)
        return juce::Result::fail("the processor refused a " + juce::String(source.samples.getNumChannels())
                                  + "-channel layout");

    const auto written = writeAudioFileAtomically(job.output, *rendered, source.sampleRate, format);
    if (written.failed())
        return written;

    const float peak = rendered->getMagnitude(0, rendered->getNumSamples());
    const double seconds = rendered->getNumSamples() / source.sampleRate;
    printSummary(place, peak, seconds, (juce::Time::getMillisecondCounterHiRes() - started) / 1000.0, job.output);
    const bool holdsFloats = format.kind == FileKind::wav && format.bitsPerSample == 32;
    if (peak > 1.0f && ! holdsFloats)
        printWarning("peak " + formatDb(peak) + " dBFS clips in " + describe(format)
                     + "; lower --out or use --format wav32f");
    return juce::Result::ok();
}
} // namespace

ExitCode runRender(const RenderOptions& options)
{
    ProcessorSettings settings;
    const auto configured = settingsFromOptions(options, settings);
    if (configured.failed())
    {
        printError(configured.getErrorMessage());
        return ExitCode::fileError;
    }

    LoadedAudio source;
    const auto read = readInputOrDemo(options, source);
    if (read.failed())
    {
        printError(read.getErrorMessage());
        return ExitCode::fileError;
    }
    const auto format = chooseOutputFormat(options.format, source.sourceFormat);
    if (options.format == OutputFormat::same && options.input && ! source.sourceFormat)
        printWarning("the input's format cannot be written; writing " + describe(format));

    if (options.mode == RenderMode::renderAll && options.place)
        printWarning("--place has no effect with --all, which renders every place");

    std::vector<Job> jobs;
    const auto planned = planJobs(options, format, jobs);
    if (planned.failed())
    {
        printError(planned.getErrorMessage());
        return ExitCode::fileError;
    }

    for (std::size_t i = 0; i < jobs.size(); ++i)
    {
        const auto counter = jobs.size() > 1 ? juce::String(i + 1) + "/" + juce::String(jobs.size()) + " " : juce::String();
        const auto rendered = renderJob(jobs[i], source, settings, options.blockSize, format, counter);
        if (rendered.failed())
        {
            printError(rendered.getErrorMessage());
            return ExitCode::fileError;
        }
    }
    return ExitCode::ok;
}
