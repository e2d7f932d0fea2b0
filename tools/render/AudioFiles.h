#pragma once

#include "tools/render/RenderOptions.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

// The containers the renderer writes.
enum class FileKind
{
    wav,
    aiff,
    flac,
};

// A writable sample format: container and bits per sample (a 32-bit WAV holds floats).
struct SampleFormat
{
    FileKind kind = FileKind::wav;
    int bitsPerSample = 24;
};

// Samples read from a file, with its rate and, when it can be written back, its own format.
struct LoadedAudio
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 0.0;
    std::optional<SampleFormat> sourceFormat;
};

// Reads a WAV, AIFF or FLAC file of one or two channels into loaded; fails with a message.
juce::Result readAudioFile(const juce::File& file, LoadedAudio& loaded);

// Reads the options' input file, or makes the demo clip when there is none.
juce::Result readInputOrDemo(const RenderOptions& options, LoadedAudio& loaded);

// The format to write for the option, given the input's own format (absent for the demo clip).
SampleFormat chooseOutputFormat(OutputFormat option, const std::optional<SampleFormat>& sourceFormat);

// File name extension of a container, with its dot.
juce::String extensionOf(FileKind kind);

// True when the file's name ends in one of the container's extensions.
bool hasExtensionOf(const juce::File& file, FileKind kind);

// Text for messages, such as "24-bit WAV".
juce::String describe(SampleFormat format);

// Writes samples to a temporary file beside target and renames it over target only once the
// file is complete; on failure neither a temporary file nor a partial target is left behind.
juce::Result writeAudioFileAtomically(const juce::File& target, const juce::AudioBuffer<float>& samples,
                                      double sampleRate, SampleFormat format);
