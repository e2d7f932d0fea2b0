/*
 * Carries whole audio files between disk and a float buffer in memory. Reading checks the channel
 * count and length before allocating, then fills samples and rate; writing replaces the target
 * with a new WAV. Failures come back as a juce::Result whose message names the file.
 */
#include "tools/host/AudioFileIo.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <limits>
#include <memory>

namespace
{
constexpr int kFloatBits = 32;

juce::String quoted(const juce::File& file)
{
    return "'" + file.getFullPathName() + "'";
}
} // namespace

juce::Result readAudioFile(const juce::File& file, AudioFileContents& contents)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader(formats.createReaderFor(file));
    if (reader == nullptr)
        return juce::Result::fail("cannot read " + quoted(file) + ": no such file, or not a WAV, AIFF or FLAC file");

    const auto channels = static_cast<int>(reader->numChannels);
    if (channels < 1 || channels > 2)
        return juce::Result::fail(quoted(file) + " has " + juce::String(channels) + " channels; only mono and stereo are processed");
    // Checked before the cast to int below. The limit is 1073741823 samples, about 6.2 hours at 48
    // kHz, which leaves room in an int for lengths added later, such as a tail.
    if (reader->lengthInSamples > std::numeric_limits<int>::max() / 2)
        return juce::Result::fail(quoted(file) + " is too long to process in one piece");

    const auto length = static_cast<int>(reader->lengthInSamples);
    contents.samples.setSize(channels, length);
    if (! reader->read(&contents.samples, 0, length, 0, true, channels > 1))
        return juce::Result::fail("cannot read " + quoted(file) + ": the audio data is damaged or cut short");
    contents.sampleRate = reader->sampleRate;
    return juce::Result::ok();
}

juce::Result writeFloatWav(const juce::File& file, const juce::AudioBuffer<float>& samples, double sampleRate)
{
    const auto cannotWrite = "cannot write " + quoted(file) + ": ";
    // FileOutputStream opens an existing file at its end, so without this the new WAV would be
    // appended to the old contents.
    file.deleteFile();
    auto stream = std::make_unique<juce::FileOutputStream>(file);
    if (stream->failedToOpen())
        return juce::Result::fail(cannotWrite + stream->getStatus().getErrorMessage());

    juce::WavAudioFormat wav;
    // Kept because the flush and status checks still need the stream after the unique_ptr has let
    // go of it.
    auto* const fileStream = stream.get();
    const std::unique_ptr<juce::AudioFormatWriter> writer(wav.createWriterFor(
        fileStream, sampleRate, static_cast<unsigned int>(samples.getNumChannels()), kFloatBits, {}, 0));
    if (writer == nullptr)
        return juce::Result::fail(cannotWrite + "WAV cannot hold this rate or channel count");
    // A writer that was created owns the stream and deletes it; keeping ownership here as well
    // would delete it twice.
    stream.release();

    const bool written = writer->writeFromAudioSampleBuffer(samples, 0, samples.getNumSamples());
    // Buffered bytes reach the disk here, so the status is read afterwards to include their
    // errors.
    fileStream->flush();
    if (! written || fileStream->getStatus().failed())
        return juce::Result::fail(cannotWrite + fileStream->getStatus().getErrorMessage());
    return juce::Result::ok();
}
