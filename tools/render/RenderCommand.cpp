/*
 * Turns the options into a list of output files and renders each one through a processor of its
 * own. runRender resolves the settings, reads the shared source and picks its format, then plans
 * the jobs, and only after that starts the tasks, so that errors in options, source or paths end
 * the run before any audio is rendered. Tasks share the settings, the source and the job list by
 * reference and only read them; with several inputs, each task loads its own file instead.
 * Failures travel up as juce::Result and end in the file error status.
 */
#include "tools/render/RenderCommand.h"

#include "catalogue/PlaceTable.h"
#include "processor/OrbelaProcessor.h"
#include "tools/render/AudioFiles.h"
#include "tools/render/Console.h"
#include "tools/render/OrderedTasks.h"
#include "tools/render/PlaceLookup.h"
#include "tools/render/ProcessorSetup.h"
#include "tools/render/Renderer.h"

#include <filesystem>

namespace
{
// One output file, the place it is rendered through (absent: the state's or the default) and its
// own input (absent: the one source read before the renders start).
struct Job
{
    std::optional<int> place;
    std::optional<juce::File> input;
    juce::File output;
};

// Same path, or two names (links) of one file.
bool isSameFile(const juce::File& a, const juce::File& b)
{
    // With an error_code the call returns false on failure instead of throwing. An output that
    // does not exist yet fails this way, and rightly counts as a different file.
    std::error_code error;
    return a == b
        || std::filesystem::equivalent(a.getFullPathName().toStdString(), b.getFullPathName().toStdString(), error);
}

juce::String quoted(const juce::File& file)
{
    return file.getFullPathName().quoted('\'');
}

// Makes the folder if needed, then adds one job per place. The jobs carry no input, so they all
// render the shared source.
juce::Result planAll(const juce::File& folder, SampleFormat format, std::vector<Job>& jobs)
{
    if (folder.existsAsFile())
        return juce::Result::fail(quoted(folder) + " is a file, not a folder");
    // This also succeeds when the folder is already there, so a second run into it goes ahead.
    const auto created = folder.createDirectory();
    if (created.failed())
        return juce::Result::fail("cannot create folder " + quoted(folder) + ": " + created.getErrorMessage());
    for (int place = 0; place < kNumPlaces; ++place)
        jobs.push_back({ place, std::nullopt, folder.getChildFile(placeFileStem(place) + extensionOf(format.kind)) });
    return juce::Result::ok();
}

// Where an input goes in the output folder: its own name, with the extension of the format
// written, or its own extension when that is the input's format.
juce::File outputInFolder(const juce::File& input, const juce::File& folder, OutputFormat format)
{
    // For example, voice.aif goes to voice.wav under wav24 or wav32f, and to voice.aif under same.
    const auto extension = format == OutputFormat::same ? input.getFileExtension() : extensionOf(FileKind::wav);
    return folder.getChildFile(input.getFileNameWithoutExtension() + extension);
}

// Unlike planAll, this needs the folder to exist already. All inputs are checked while planning,
// so a missing last file stops the run before the first is rendered.
juce::Result planIntoFolder(const RenderOptions& options, std::vector<Job>& jobs)
{
    const auto& folder = options.output;
    if (folder.existsAsFile())
        return juce::Result::fail(quoted(folder) + " is a file, not a folder");
    if (! folder.isDirectory())
        return juce::Result::fail("cannot write into " + quoted(folder) + ": no such folder");
    for (const auto& input : options.inputs)
    {
        if (! input.existsAsFile())
            return juce::Result::fail("cannot read " + quoted(input) + ": no such file");
        const auto output = outputInFolder(input, folder, options.format);
        // Inputs from different folders can share a name, and x.aif and x.wav both become x.wav;
        // the later render would then replace the earlier. Jobs added here always have an input,
        // so job.input can be dereferenced.
        for (const auto& job : jobs)
            if (job.output == output)
                return juce::Result::fail(quoted(*job.input) + " and " + quoted(input) + " would both be rendered into "
                                          + quoted(output));
        jobs.push_back({ options.place, input, output });
    }
    return juce::Result::ok();
}

// The files to write, each checked before anything is rendered.
juce::Result planJobs(const RenderOptions& options, SampleFormat format, std::vector<Job>& jobs)
{
    // The single input and the list are joined so that one loop below can protect them all from
    // being overwritten.
    std::vector<juce::File> inputs = options.inputs;
    if (options.input)
        inputs.push_back(*options.input);

    juce::Result planned = juce::Result::ok();
    if (options.mode == RenderMode::renderAll)
        planned = planAll(options.output, format, jobs);
    else if (options.mode == RenderMode::renderIntoFolder)
        planned = planIntoFolder(options, jobs);
    else
    {
        jobs.push_back({ options.place, std::nullopt, options.output });
        // The format follows the options and the source, never the output's name, so a mismatch is
        // worth a warning but does not stop the render.
        if (! hasExtensionOf(options.output, format.kind))
            printWarning(quoted(options.output) + " does not end in " + extensionOf(format.kind) + "; writing "
                         + describe(format) + " all the same");
    }
    if (planned.failed())
        return planned;

    for (const auto& job : jobs)
    {
        // Each output is compared with every input, not just its own: in a folder render, one
        // job's output could be a file that another task has yet to read.
        for (const auto& input : inputs)
            if (isSameFile(input, job.output))
                return juce::Result::fail("refusing to overwrite the input " + quoted(input));
        if (job.output.isDirectory())
            return juce::Result::fail("cannot write " + quoted(job.output) + ": it is a folder");
        if (! job.output.getParentDirectory().isDirectory())
            return juce::Result::fail("cannot write " + quoted(job.output) + ": its folder does not exist");
    }
    return juce::Result::ok();
}

juce::String formatDb(float gain)
{
    // Silence has no finite level in dB. Above it, a gain of 2 prints as +6.0 and a gain of 0.5 as
    // -6.0.
    if (gain <= 0.0f)
        return "-inf";
    const float db = juce::Decibels::gainToDecibels(gain, -200.0f);
    return (db > 0.0f ? "+" : "") + juce::String(db, 1);
}

void printSummary(int place, float peak, double seconds, double elapsedSeconds, const juce::File& output)
{
    // Seconds of audio per second of work: 10 s rendered in 2 s gives 5.0x. The lower limit avoids
    // dividing by zero when the clock has not moved.
    const double speed = seconds / std::max(elapsedSeconds, 1.0e-6);
    printLine(juce::String(place).paddedLeft('0', 2) + "  "
              + juce::String::fromUTF8(placeTable()[static_cast<std::size_t>(place)].nameEn) + "  peak " + formatDb(peak)
              + " dBFS  " + juce::String(seconds, 2) + " s  "
              + (speed < 10.0 ? juce::String(speed, 1) : juce::String(juce::roundToInt(speed))) + "x real time  "
              + output.getFullPathName());
}

juce::Result renderJob(const Job& job, const LoadedAudio& source, SampleFormat format, ProcessorSettings settings,
                       int blockSize, const ProgressCallback& onProgress)
{
    const double started = juce::Time::getMillisecondCounterHiRes();
    // A new processor for each job keeps reverb tails and other state from leaking between
    // outputs, and lets jobs run side by side.
    OrbelaProcessor processor;
    // settings is this job's own copy, so changing the place does not disturb the other tasks.
    settings.place = job.place;
    applySettings(processor, settings);
    // Read back after the settings are applied, because without a place in the job it comes from
    // the saved state or the default.
    const int place = selectedPlace(processor);

    const auto rendered = renderThrough(processor, source.samples, source.sampleRate, blockSize, Tail::rendered, onProgress);
    if (! rendered)
        return juce::Result::fail("the processor refused a " + juce::String(source.samples.getNumChannels())
                                  + "-channel layout");

    // The file is written before the summary is printed, so a summary line means that its output
    // was written.
    const auto written = writeAudioFileAtomically(job.output, *rendered, source.sampleRate, format);
    if (written.failed())
        return written;

    const float peak = rendered->getMagnitude(0, rendered->getNumSamples());
    const double seconds = rendered->getNumSamples() / source.sampleRate;
    printSummary(place, peak, seconds, (juce::Time::getMillisecondCounterHiRes() - started) / 1000.0, job.output);
    // Only float samples can hold values above full scale. A peak of 1.2, or +1.6 dBFS, brings the
    // warning for 24-bit WAV but not for 32-bit float.
    const bool holdsFloats = format.kind == FileKind::wav && format.bitsPerSample == 32;
    if (peak > 1.0f && ! holdsFloats)
        printWarning("peak " + formatDb(peak) + " dBFS clips in " + describe(format)
                     + "; lower --out or use --format wav32f");
    return juce::Result::ok();
}

// The format to write for a source, with a warning when the input's own cannot be written.
SampleFormat formatFor(const RenderOptions& options, const LoadedAudio& source, bool isFile)
{
    const auto format = chooseOutputFormat(options.format, source.sourceFormat);
    // The demo clip is not a file, so it has no format of its own to lose and gets no warning.
    if (options.format == OutputFormat::same && isFile && ! source.sourceFormat)
        printWarning("the input's format cannot be written; writing " + describe(format));
    return format;
}

// Reads a job's own input and renders it.
juce::Result renderOwnInput(const Job& job, const RenderOptions& options, const ProcessorSettings& settings,
                            const ProgressCallback& onProgress)
{
    // The audio lives only as long as this job, so a long list of inputs does not have to fit in
    // memory at once.
    LoadedAudio source;
    if (const auto read = readAudioFile(*job.input, source); read.failed())
        return read;
    return renderJob(job, source, formatFor(options, source, true), settings, options.blockSize, onProgress);
}

juce::String progressLabel(const RenderOptions& options, const std::vector<Job>& jobs)
{
    if (options.mode == RenderMode::renderAll)
        return "every place";
    if (options.mode == RenderMode::renderIntoFolder)
        return juce::String(jobs.size()) + (jobs.size() == 1 ? " file" : " files");
    return options.output.getFileName();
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

    // One source for every output, except with several inputs, which each task reads for itself.
    LoadedAudio source;
    // Keeps its default when rendering into a folder: planIntoFolder does not look at it, and
    // those jobs choose a format from their own source.
    SampleFormat format;
    if (options.mode != RenderMode::renderIntoFolder)
    {
        const auto read = readInputOrDemo(options, source);
        if (read.failed())
        {
            printError(read.getErrorMessage());
            return ExitCode::fileError;
        }
        format = formatFor(options, source, options.input.has_value());
    }

    if (options.mode == RenderMode::renderAll && options.place)
        printWarning("--place has no effect with --all, which renders every place");

    std::vector<Job> jobs;
    const auto planned = planJobs(options, format, jobs);
    if (planned.failed())
    {
        printError(planned.getErrorMessage());
        return ExitCode::fileError;
    }

    // The lambda captures locals by reference, so they must outlive every task, and jobs must not
    // change once the tasks have started.
    const bool rendered = runTasksInOrder(
        static_cast<int>(jobs.size()), workerCount(options.jobs), progressLabel(options, jobs),
        [&](int index, const ProgressCallback& onProgress) {
            const auto& job = jobs[static_cast<std::size_t>(index)];
            // Only folder jobs carry an input; the others use the source read above, which stays
            // empty in folder mode.
            if (job.input)
                return renderOwnInput(job, options, settings, onProgress);
            return renderJob(job, source, format, settings, options.blockSize, onProgress);
        });
    return rendered ? ExitCode::ok : ExitCode::fileError;
}
