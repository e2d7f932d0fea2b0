/*
 * Checks the settings and the folder, makes one noise signal, then lets the worker threads
 * measure, draw and save one place each. The workers share the settings and the noise for reading,
 * and each stores its curve in its own element of a common vector. Once all have succeeded, the
 * calling thread draws the contact sheet from those curves.
 */
#include "tools/render/PlotCommand.h"

#include "catalogue/PlaceTable.h"
#include "tools/render/Console.h"
#include "tools/render/OrderedTasks.h"
#include "tools/render/PinkNoise.h"
#include "tools/render/PlaceLookup.h"
#include "tools/render/PlaceRender.h"
#include "tools/render/ResponsePlot.h"

#include <mutex>

namespace
{
constexpr double kDefaultNoiseSeconds = 6.0;
// At 48 points per octave, a sixth of an octave spans 8 points.
constexpr int kPointsPerOctave = 48;
// The plot's subtitle states this width as fixed text, so the two have to change together.
constexpr float kSmoothingOctaves = 1.0f / 6.0f;

juce::String quoted(const juce::File& file)
{
    return file.getFullPathName().quoted('\'');
}

// Writes the image to a temporary file beside target and renames it over target once complete.
juce::Result writePngAtomically(const juce::File& target, const juce::Image& image)
{
    // Deletes its file when it goes out of scope, so a failed write leaves no remnant and an
    // existing target keeps its old content.
    const juce::TemporaryFile temporary(target, juce::TemporaryFile::useHiddenFile);
    {
        // The enclosing block closes the stream before the file is moved over the target.
        juce::FileOutputStream stream(temporary.getFile());
        juce::PNGImageFormat png;
        if (! stream.openedOk() || ! png.writeImageToStream(image, stream))
            return juce::Result::fail("cannot write " + quoted(target) + ": " + stream.getStatus().getErrorMessage());
        // The stream buffers its data, so an error such as a full disk may not show until the
        // flush; hence the second check.
        stream.flush();
        if (stream.getStatus().failed())
            return juce::Result::fail("cannot write " + quoted(target) + ": " + stream.getStatus().getErrorMessage());
    }
    if (! temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail("cannot write " + quoted(target) + ": cannot replace it");
    return juce::Result::ok();
}

// The measurement noise, the same in both channels: a centred source, as most of a mix is.
juce::AudioBuffer<float> centredPinkNoise(int numSamples)
{
    // One channel is made and copied twice because makePinkNoise would draw two channels
    // independently, and those would not form a centred source.
    auto noise = makePinkNoise(1, numSamples, kMeasurementNoiseRmsDb);
    juce::AudioBuffer<float> stereo(2, numSamples);
    stereo.copyFrom(0, 0, noise, 0, 0, numSamples);
    stereo.copyFrom(1, 0, noise, 0, 0, numSamples);
    return stereo;
}

// Compares the mid of the rendered output with the noise that went in. Gives nothing when the
// processor refuses the layout, which the caller turns into an error.
std::optional<ResponseCurve> measureResponse(int place, const ProcessorSettings& settings,
                                             const juce::AudioBuffer<float>& noise, int blockSize,
                                             const ProgressCallback& onProgress)
{
    // Only the output beside the noise is measured, so the tail after it is never rendered.
    const auto rendered = renderPlace(place, settings, noise, kMeasurementNoiseRate, blockSize, Tail::skipped, onProgress);
    if (! rendered)
        return std::nullopt;

    // The mid channel: what a centred source becomes, in both speakers together.
    const int length = noise.getNumSamples();
    juce::AudioBuffer<float> mid(1, length);
    // Half of each side keeps the level: two equal channels come out unchanged, while 0.4 on the
    // left and 0.2 on the right give 0.3.
    mid.copyFrom(0, 0, rendered->getReadPointer(0), length, 0.5f);
    mid.addFrom(0, 0, rendered->getReadPointer(1), length, 0.5f);
    // Either noise channel would serve as the reference, since both hold the same samples.
    const auto spectra = measureCrossSpectra(noise.getReadPointer(0), mid.getReadPointer(0), length, kMeasurementNoiseRate);
    return smoothResponse(spectra, kPlotLowHz, kPlotHighHz, kPointsPerOctave, kSmoothingOctaves);
}

juce::String placeLabel(int place)
{
    return juce::String(place).paddedLeft('0', 2);
}

juce::String plotTitle(int place)
{
    const auto& entry = placeTable()[static_cast<std::size_t>(place)];
    return placeLabel(place) + "  " + juce::String::fromUTF8(entry.nameEn) + juce::String::fromUTF8("  \xc2\xb7  ")
         + juce::String::fromUTF8(entry.nameEs);
}

// The duration is worked out from the sample count, so it tells the length really used: 288000
// samples at 48 kHz read 6.0 s.
juce::String plotSubtitle(const RenderOptions& options, int noiseSamples)
{
    const auto controls = options.stateFile || ! options.parameters.empty() ? juce::String("Controls as the options set them")
                                                                            : juce::String("Amount 100 %, other controls at their defaults");
    return controls + "; pink noise, " + juce::String(noiseSamples / kMeasurementNoiseRate, 1) + " s at "
         + juce::String(kMeasurementNoiseRmsDb, 0) + " dBFS RMS into both channels, mid of the output; "
         + "1/6-octave smoothing; trim included.";
}

juce::String plotLine(const juce::String& label, const juce::File& file)
{
    return label + "  " + file.getFullPathName();
}
} // namespace

ExitCode runPlot(const RenderOptions& options)
{
    const auto everyPlace = settingsForEveryPlace(options, "--plot");
    if (! everyPlace)
        return ExitCode::fileError;
    const ProcessorSettings& settings = *everyPlace;
    const auto& folder = options.output;
    // A folder that already exists counts as success, so a repeated run replaces the plots in it.
    const auto created = folder.existsAsFile() ? juce::Result::fail("it is a file, not a folder") : folder.createDirectory();
    if (created.failed())
    {
        printError("cannot create folder " + quoted(folder) + ": " + created.getErrorMessage());
        return ExitCode::fileError;
    }

    // The default 6 s gives 288000 samples.
    const int noiseSamples = juce::roundToInt(options.noiseSeconds.value_or(kDefaultNoiseSeconds) * kMeasurementNoiseRate);
    const auto noise = centredPinkNoise(noiseSamples);
    // Text drawing shares JUCE's typeface and glyph caches and the FreeType faces behind them, which
    // are not safe to use from several threads at once; the measurements and PNG encoding are.
    std::mutex drawing;
    // Sized before the batch starts, so the workers can write to different elements without a lock
    // and without the vector moving.
    std::vector<ResponseCurve> curves(kNumPlaces);
    const auto plotOne = [&](int place, const ProgressCallback& onProgress) {
        const auto curve = measureResponse(place, settings, noise, options.blockSize, onProgress);
        if (! curve)
            return juce::Result::fail("the processor refused a stereo layout");
        juce::Image image;
        {
            // Held for the drawing alone, so the other workers can go on measuring and encoding.
            const std::lock_guard<std::mutex> lock(drawing);
            image = drawResponsePlot(*curve, plotTitle(place), plotSubtitle(options, noiseSamples));
        }
        const auto file = folder.getChildFile(placeFileStem(place) + ".png");
        // The failure is returned rather than printed here, because runTasksInOrder prints it in
        // the place's turn and ends the batch.
        if (const auto written = writePngAtomically(file, image); written.failed())
            return written;
        printLine(plotLine(placeLabel(place), file));
        curves[static_cast<std::size_t>(place)] = *curve;
        return juce::Result::ok();
    };
    // On failure the sheet is not drawn, as some curves could still be empty; plots already
    // written stay in the folder.
    if (! runTasksInOrder(kNumPlaces, workerCount(options.jobs), "every place", plotOne))
        return ExitCode::fileError;

    // Titles are added in index order because the sheet receives them beside the curves, where the
    // same position means the same place.
    juce::StringArray thumbnailTitles;
    for (int place = 0; place < kNumPlaces; ++place)
        thumbnailTitles.add(placeLabel(place) + " " + juce::String::fromUTF8(placeTable()[static_cast<std::size_t>(place)].nameEn));

    const auto sheet = folder.getChildFile("all.png");
    // The pool has ended by now, so this drawing needs no lock.
    const auto written = writePngAtomically(sheet, drawContactSheet(curves, thumbnailTitles,
                                                                    "ORBELA: the magnitude response of every place"));
    if (written.failed())
    {
        printError(written.getErrorMessage());
        return ExitCode::fileError;
    }
    printLine(plotLine("all", sheet));
    return ExitCode::ok;
}
