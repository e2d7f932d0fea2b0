/*
 * Gives the command-line tests what they need around one run of the renderer: a temporary folder,
 * generated tones to read, the child process with its captured output, and a decoder for the
 * result. A test normally creates a ScratchFolder, writes inputs with writeTone or writeWav, calls
 * runRender, and passes the outputs to readBack. The folder object must outlive all of these steps
 * because its destructor deletes everything inside.
 */
#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

// Runs the orbela-render executable as a child process on short files in a scratch folder, and
// reads back what it wrote.

inline constexpr double kTailSeconds = 2.5;

struct RunResult
{
    // Stays -1 when the program could not be started, so a check for any real status fails.
    int exitCode = -1;
    juce::String output;  // stdout and stderr together
};

inline RunResult runRender(const juce::StringArray& arguments)
{
    // Arguments go in as a list, not as one command string, so paths with spaces need no quoting.
    juce::StringArray command { ORBELA_RENDER_PATH };
    command.addArray(arguments);
    juce::ChildProcess process;
    if (! process.start(command))
        return {};
    RunResult result;
    // The output is drained before waiting: a child that fills its pipe would block on writing and
    // never finish.
    result.output = process.readAllProcessOutput();
    if (! process.waitForProcessToFinish(120000))
        process.kill();
    result.exitCode = static_cast<int>(process.getExitCode());
    return result;
}

// Owns a uniquely named folder in the system's temporary directory for as long as the object
// lives, so tests running at once don't share files.
class ScratchFolder
{
public:
    ScratchFolder()
        : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                     .getNonexistentChildFile("orbela-render-test-" + juce::String::toHexString(juce::Random::getSystemRandom().nextInt()), ""))
    {
        folder.createDirectory();
    }

    ~ScratchFolder() { folder.deleteRecursively(); }

    juce::File file(const juce::String& name) const { return folder.getChildFile(name); }

    // Lists direct children only, folders included, in sorted order so that callers can compare
    // against a literal list.
    juce::StringArray names() const
    {
        juce::StringArray result;
        for (const auto& entry : folder.findChildFiles(juce::File::findFilesAndDirectories, false, "*"))
            result.add(entry.getFileName());
        result.sort(false);
        return result;
    }

    const juce::File folder;
};

// Writes a tone (440 Hz, 660 Hz on the second channel, ...) at half scale.
inline void writeTone(const juce::File& file, juce::AudioFormat& format, int channels, double rate,
               double seconds, int bits)
{
    // The fraction is cut off: 0.1 s at 22050 Hz gives 2205 frames.
    const int length = static_cast<int>(seconds * rate);
    juce::AudioBuffer<float> tone(channels, length);
    for (int channel = 0; channel < channels; ++channel)
    {
        const double hz = 440.0 * (1.0 + 0.5 * channel);
        for (int i = 0; i < length; ++i)
            tone.setSample(channel, i, 0.5f * static_cast<float>(std::sin(juce::MathConstants<double>::twoPi * hz * i / rate)));
    }
    // A file output stream appends to an existing file, so an old one has to go first.
    file.deleteFile();
    auto stream = std::make_unique<juce::FileOutputStream>(file);
    ASSERT_TRUE(stream->openedOk());
    const std::unique_ptr<juce::AudioFormatWriter> writer(
        format.createWriterFor(stream.get(), rate, static_cast<unsigned int>(channels), bits, {}, 0));
    ASSERT_NE(writer, nullptr);
    // The writer owns the stream once it has been created; releasing it earlier would leak it if
    // creation failed, and not releasing it would delete it twice.
    stream.release();
    ASSERT_TRUE(writer->writeFromAudioSampleBuffer(tone, 0, length));
}

inline void writeWav(const juce::File& file, int channels, double rate, double seconds, int bits = 16)
{
    juce::WavAudioFormat wav;
    writeTone(file, wav, channels, rate, seconds, bits);
}

struct ReadBack
{
    juce::String formatName;
    int channels = 0;
    double rate = 0.0;
    juce::int64 length = 0;
    int bits = 0;
    bool isFloat = false;
    juce::AudioBuffer<float> samples;
};

// Decodes the whole file to float whatever its bit depth, and returns nothing when no registered
// format recognises it.
inline std::optional<ReadBack> readBack(const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    // Every format is tried on the bytes, so the name's extension cannot hide a wrong format.
    const std::unique_ptr<juce::AudioFormatReader> reader(
        formats.createReaderFor(std::make_unique<juce::FileInputStream>(file)));
    if (reader == nullptr)
        return std::nullopt;
    ReadBack info { reader->getFormatName(), static_cast<int>(reader->numChannels), reader->sampleRate,
                    reader->lengthInSamples, static_cast<int>(reader->bitsPerSample),
                    reader->usesFloatingPointData, {} };
    info.samples.setSize(info.channels, static_cast<int>(info.length));
    reader->read(&info.samples, 0, static_cast<int>(info.length), 0, true, true);
    return info;
}

// Walks the size of a, so b must have at least as many channels and samples; compare lengths
// first.
inline float largestDifference(const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    float largest = 0.0f;
    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        for (int i = 0; i < a.getNumSamples(); ++i)
            largest = std::max(largest, std::abs(a.getSample(channel, i) - b.getSample(channel, i)));
    return largest;
}

// For example, 2205 frames at 22050 Hz gain 55125 and become 57330.
inline juce::int64 withTail(juce::int64 length, double rate)
{
    return length + static_cast<juce::int64>(std::lround(kTailSeconds * rate));
}
