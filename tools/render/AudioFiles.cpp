/*
 * Reads audio files into float buffers and writes rendered ones back. Reading checks the header's
 * channel count and rate, compares the claimed length with the data present before allocating,
 * silences non-finite samples and notes the format in which the file could be written back.
 * chooseOutputFormat combines that note with the user's option, and the result selects the writer.
 * Writing goes through a temporary file that is reopened and measured before it replaces the
 * target. The link between FileKind and JUCE's format classes lives in makeFormat, which the other
 * helpers build on.
 */
#include "tools/render/AudioFiles.h"

#include "tools/render/Console.h"
#include "tools/render/DemoClip.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
constexpr int kMaxChannels = 2;

// The rates real audio files have; a header outside them is damaged or not audio.
constexpr double kLowestSampleRate = 8000.0;
constexpr double kHighestSampleRate = 768000.0;

std::unique_ptr<juce::AudioFormat> makeFormat(FileKind kind)
{
    switch (kind)
    {
        case FileKind::wav: return std::make_unique<juce::WavAudioFormat>();
        case FileKind::aiff: return std::make_unique<juce::AiffAudioFormat>();
        case FileKind::flac: return std::make_unique<juce::FlacAudioFormat>();
    }
    // Reached only by a value outside the enumerators; thanks to it callers need no null check.
    return std::make_unique<juce::WavAudioFormat>();
}

// Compares the name with the one each JUCE format reports for itself, so no name is spelled out
// here. A format other than these three gives nullopt, and its file then has no source format.
std::optional<FileKind> kindOfFormatName(const juce::String& formatName)
{
    for (const FileKind kind : { FileKind::wav, FileKind::aiff, FileKind::flac })
    {
        if (makeFormat(kind)->getFormatName() == formatName)
            return kind;
    }
    return std::nullopt;
}

// The depth itself when the container can write it, else the nearest deeper one, else its deepest.
int writableDepth(FileKind kind, int bitsPerSample)
{
    int deepest = 0;
    // 0 means that no depth of at least bitsPerSample has been seen yet. With possible depths of
    // 16 and 24, a request for 8 gives 16, one for 20 gives 24, and one for 32 falls back to 24,
    // the deepest.
    int nearestDeeper = 0;
    for (const int depth : makeFormat(kind)->getPossibleBitDepths())
    {
        deepest = std::max(deepest, depth);
        if (depth >= bitsPerSample && (nearestDeeper == 0 || depth < nearestDeeper))
            nearestDeeper = depth;
    }
    return nearestDeeper != 0 ? nearestDeeper : deepest;
}

// Opens the file afresh and has the format parse it, so a file that cannot be opened or parsed
// gives false just as a wrong length does.
bool hasLength(juce::AudioFormat& format, const juce::File& file, int numSamples)
{
    auto stream = std::make_unique<juce::FileInputStream>(file);
    if (stream->failedToOpen())
        return false;
    // The reader takes over the stream; the true flag has it deleted even when no reader can be
    // made, so the release leaks nothing.
    const std::unique_ptr<juce::AudioFormatReader> reader(format.createReaderFor(stream.release(), true));
    return reader != nullptr && reader->lengthInSamples == numSamples;
}

juce::String quoted(const juce::File& file)
{
    return "'" + file.getFullPathName() + "'";
}

// The frames the file really holds. A recorder interrupted while streaming leaves a header that
// claims far more data than follows it (often 0xFFFFFFFF bytes); JUCE reads the missing part as
// silence, which would render for hours. For plain sample data the bytes present decide.
juce::int64 framesPresent(juce::AudioFormatManager& formats, const juce::File& file,
                          const juce::AudioFormatReader& reader)
{
    // The reader carries only its format's name, so the format object that can make a mapped
    // reader has to be looked up by that name.
    juce::AudioFormat* matching = nullptr;
    for (int i = 0; matching == nullptr && i < formats.getNumKnownFormats(); ++i)
        if (formats.getKnownFormat(i)->getFormatName() == reader.getFormatName())
            matching = formats.getKnownFormat(i);
    if (matching == nullptr)
        return reader.lengthInSamples;

    // A format without memory-mapped reading, such as FLAC, gives null, and the length in the
    // header stands.
    const std::unique_ptr<juce::MemoryMappedAudioFormatReader> mapped(matching->createMemoryMappedReader(file));
    if (mapped == nullptr)
        return reader.lengthInSamples;
    // The mapping stops where the file does, so its last whole frame is the last one present;
    // no mapping at all means no sample data follows the header.
    if (! mapped->mapEntireFile())
        return 0;
    // If the header claims 1000000 frames and the mapping ends at frame 48000, the result is
    // 48000.
    return std::min(reader.lengthInSamples, mapped->getMappedSection().getEnd());
}

// Replaces every NaN or infinite sample with 0 and returns how many there were: a float file can
// hold them, and no render of them would mean anything.
int silenceNonFiniteSamples(juce::AudioBuffer<float>& samples)
{
    // Counts samples, not frames: a stereo frame with both channels infinite adds 2.
    int silenced = 0;
    for (int channel = 0; channel < samples.getNumChannels(); ++channel)
    {
        auto* data = samples.getWritePointer(channel);
        for (int i = 0; i < samples.getNumSamples(); ++i)
        {
            if (! std::isfinite(data[i]))
            {
                data[i] = 0.0f;
                ++silenced;
            }
        }
    }
    return silenced;
}
} // namespace

juce::Result readAudioFile(const juce::File& file, LoadedAudio& loaded)
{
    if (! file.existsAsFile())
        return juce::Result::fail("cannot read " + quoted(file) + ": no such file");

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader(formats.createReaderFor(file));
    if (reader == nullptr)
        return juce::Result::fail("cannot read " + quoted(file) + ": not a readable WAV, AIFF or FLAC file");

    const auto channels = static_cast<int>(reader->numChannels);
    if (channels < 1 || channels > kMaxChannels)
        return juce::Result::fail(quoted(file) + " has " + juce::String(channels)
                                  + " channels; only mono and stereo files can be rendered");
    // Written as a negated range so that a NaN rate, for which both comparisons are false, is
    // refused too.
    if (! (reader->sampleRate >= kLowestSampleRate && reader->sampleRate <= kHighestSampleRate))
        return juce::Result::fail(quoted(file) + " claims a sample rate of " + juce::String(reader->sampleRate)
                                  + " Hz; only files of 8000 to 768000 Hz can be rendered");

    // Has to come before the buffer is sized, since the allocation below follows this count and
    // not the header's claim.
    const auto present = framesPresent(formats, file, *reader);
    if (present == 0)
        return juce::Result::fail(quoted(file) + " holds no audio to render");
    if (present < reader->lengthInSamples)
        printWarning(quoted(file) + " ends early: its header claims " + juce::String(reader->lengthInSamples)
                     + " frames, the file holds " + juce::String(present) + "; rendering those");
    // Buffer lengths are int. Stopping at half the maximum, 1073741823 frames, leaves room for
    // sums such as the length plus a tail.
    if (present > std::numeric_limits<int>::max() / 2)
        return juce::Result::fail(quoted(file) + " is too long to render in one piece");

    const auto length = static_cast<int>(present);
    loaded.samples.setSize(channels, length);
    // The last flag asks for the right channel, which only a stereo file has.
    if (! reader->read(&loaded.samples, 0, length, 0, true, channels > 1))
        return juce::Result::fail("cannot read " + quoted(file) + ": the audio data is damaged or cut short");

    if (const int silenced = silenceNonFiniteSamples(loaded.samples); silenced > 0)
        printWarning(quoted(file) + " holds " + juce::String(silenced)
                     + " samples that are not numbers or are infinite; rendering them as silence");

    loaded.sampleRate = reader->sampleRate;
    // Cleared first so that a LoadedAudio used before does not keep the format of its previous
    // file when this one has no matching kind.
    loaded.sourceFormat.reset();
    if (const auto kind = kindOfFormatName(reader->getFormatName()))
        loaded.sourceFormat = SampleFormat { *kind, writableDepth(*kind, static_cast<int>(reader->bitsPerSample)) };
    return juce::Result::ok();
}

juce::Result readInputOrDemo(const RenderOptions& options, LoadedAudio& loaded)
{
    if (options.input)
        return readAudioFile(*options.input, loaded);
    loaded.samples = makeDemoClip();
    loaded.sampleRate = kDemoSampleRate;
    // Left empty, so OutputFormat::same ends up as 32-bit WAV in chooseOutputFormat.
    loaded.sourceFormat.reset();
    return juce::Result::ok();
}

SampleFormat chooseOutputFormat(OutputFormat option, const std::optional<SampleFormat>& sourceFormat)
{
    switch (option)
    {
        case OutputFormat::wav24: return { FileKind::wav, 24 };
        case OutputFormat::wav32f: return { FileKind::wav, 32 };
        case OutputFormat::same: return sourceFormat.value_or(SampleFormat { FileKind::wav, 32 });
    }
    return {};
}

juce::String extensionOf(FileKind kind)
{
    // Takes the first extension the format lists, while hasExtensionOf accepts each of them.
    return makeFormat(kind)->getFileExtensions()[0];
}

bool hasExtensionOf(const juce::File& file, FileKind kind)
{
    // hasFileExtension takes a list separated by semicolons and ignores case, so TAKE.WAV matches
    // wav.
    return file.hasFileExtension(makeFormat(kind)->getFileExtensions().joinIntoString(";"));
}

juce::String describe(SampleFormat format)
{
    const bool isFloat = format.kind == FileKind::wav && format.bitsPerSample == 32;
    // substring(1) drops the dot: a FLAC format of 24 bits becomes "24-bit FLAC", and a WAV of 32
    // bits "32-bit float WAV".
    return juce::String(format.bitsPerSample) + "-bit " + (isFloat ? "float " : "")
         + extensionOf(format.kind).substring(1).toUpperCase();
}

juce::Result writeAudioFileAtomically(const juce::File& target, const juce::AudioBuffer<float>& samples,
                                      double sampleRate, SampleFormat format)
{
    const auto audioFormat = makeFormat(format.kind);
    // Its destructor deletes the temporary file, which cleans up after each early return below.
    const juce::TemporaryFile temporary(target, juce::TemporaryFile::useHiddenFile);
    const auto cannotWrite = "cannot write " + quoted(target) + ": ";
    {
        // The writer lives in this inner block because its destructor completes the header and
        // closes the stream, which has to happen before the file is read back.
        auto stream = std::make_unique<juce::FileOutputStream>(temporary.getFile());
        if (stream->failedToOpen())
            return juce::Result::fail(cannotWrite + stream->getStatus().getErrorMessage());

        // Kept as a plain pointer because the writer will own the stream, while its status is
        // still needed after writing.
        auto* const fileStream = stream.get();
        const std::unique_ptr<juce::AudioFormatWriter> writer(audioFormat->createWriterFor(
            fileStream, sampleRate, static_cast<unsigned int>(samples.getNumChannels()),
            format.bitsPerSample, {}, 0));
        if (writer == nullptr)
            return juce::Result::fail(cannotWrite + describe(format) + " cannot hold "
                                      + juce::String(samples.getNumChannels()) + " channels at "
                                      + juce::String(sampleRate) + " Hz");
        // The writer owns the stream from here. Releasing it only after the null check leaves the
        // unique_ptr to free it when no writer could be made.
        stream.release();

        const bool accepted = writer->writeFromAudioSampleBuffer(samples, 0, samples.getNumSamples());
        // Pushes out buffered bytes first, so that an error such as a full disk shows in the
        // status tested next.
        fileStream->flush();
        if (! accepted || fileStream->getStatus().failed())
            return juce::Result::fail(cannotWrite + fileStream->getStatus().getErrorMessage());
    }

    // Reading the finished file back catches a header or tail that never reached the disk.
    if (! hasLength(*audioFormat, temporary.getFile(), samples.getNumSamples()))
        return juce::Result::fail(cannotWrite + "the file came out incomplete");

    // An existing target stays untouched until this step, so the failures above leave the old file
    // in place.
    if (! temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail(cannotWrite + "cannot replace it");
    return juce::Result::ok();
}
