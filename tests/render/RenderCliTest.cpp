/*
 * Runs the renderer's modes one after another (listing, single files, demo, all places, loudness
 * and plots) and checks exit status, printed text and decoded files. Tests about settings compare
 * two renders sample by sample, while those about failures compare the scratch folder before and
 * after. Further down, small builders assemble WAV files byte by byte, because an audio writer
 * would not produce the damaged headers needed there. The processor class is used directly in one
 * place, to save a state file for the program to load.
 */
#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"
#include "tests/render/RenderCliSupport.h"
#include "tools/render/ResponsePlot.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// End-to-end checks of the orbela-render executable: each test writes short files into a scratch
// folder, runs the program as a child process and reads back what it wrote.
namespace
{
TEST(RenderCli, ListPrintsOneRowPerPlaceWithCategoryAndBothNames)
{
    const auto result = runRender({ "--list" });
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto rows = juce::StringArray::fromLines(result.output.trimEnd());
    ASSERT_EQ(rows.size(), 100);
    for (int index = 0; index < rows.size(); ++index)
    {
        // The index is padded to two digits here, as in "07", unlike in the CSV output.
        EXPECT_TRUE(rows[index].startsWith(juce::String(index).paddedLeft('0', 2) + "\t")) << rows[index];
        // Index, category, Spanish name and English name. The empty quote set keeps apostrophes in
        // names from being taken as quotation marks, which could join fields.
        EXPECT_EQ(juce::StringArray::fromTokens(rows[index], "\t", "").size(), 4) << rows[index];
    }
    EXPECT_EQ(rows[10], juce::String::fromUTF8("10\tAt home\tA través de la pared\tThrough the wall"));
    EXPECT_EQ(rows[60], juce::String::fromUTF8("60\tOn the line\tLlamada de celular\tCell phone call"));
}

// A null formatOption leaves --format out, which exercises the default. The format object is
// shared between cases, since several use the same one.
struct FormatCase
{
    const char* name;
    std::shared_ptr<juce::AudioFormat> inputFormat;
    const char* inputName;
    int channels;
    double rate;
    int inputBits;
    const char* formatOption;
    const char* outputName;
    const char* expectedFormat;
    int expectedBits;
    bool expectedFloat;
};

TEST(RenderCli, OutputKeepsRateAndChannelsAddsTheTailAndHonoursTheFormat)
{
    const auto wav = std::make_shared<juce::WavAudioFormat>();
    const auto aiff = std::make_shared<juce::AiffAudioFormat>();
    const auto flac = std::make_shared<juce::FlacAudioFormat>();
    // Without an option a 16-bit input comes out as 24-bit WAV, while "same" keeps the input's
    // container and bit depth. The AIFF case also changes the extension from .aiff to .aif.
    const FormatCase cases[] = {
        { "mono 44.1k default", wav, "in.wav", 1, 44100.0, 16, nullptr, "out.wav", "WAV file", 24, false },
        { "stereo 96k float", wav, "in.wav", 2, 96000.0, 24, "wav32f", "out.wav", "WAV file", 32, true },
        { "mono 22.05k same", wav, "in.wav", 1, 22050.0, 16, "same", "out.wav", "WAV file", 16, false },
        { "stereo AIFF same", aiff, "in.aiff", 2, 48000.0, 16, "same", "out.aif", "AIFF file", 16, false },
        { "stereo FLAC same", flac, "in.flac", 2, 44100.0, 24, "same", "out.flac", "FLAC file", 24, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch;
        const auto input = scratch.file(c.inputName);
        const auto output = scratch.file(c.outputName);
        writeTone(input, *c.inputFormat, c.channels, c.rate, 0.5, c.inputBits);

        juce::StringArray arguments;
        if (c.formatOption != nullptr)
            arguments.addArray({ "--format", c.formatOption });
        arguments.addArray({ input.getFullPathName(), output.getFullPathName() });
        const auto result = runRender(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        // No --place is given, so this also pins place 10 as the default.
        EXPECT_TRUE(result.output.startsWith("10  Through the wall  peak ")) << result.output;

        const auto rendered = readBack(output);
        ASSERT_TRUE(rendered.has_value());
        EXPECT_EQ(rendered->formatName, c.expectedFormat);
        EXPECT_EQ(rendered->channels, c.channels);
        EXPECT_EQ(rendered->rate, c.rate);
        // At 22050 Hz, half a second is 11025 frames and the tail 55125, so 66150 are expected.
        EXPECT_EQ(rendered->length, withTail(static_cast<juce::int64>(0.5 * c.rate), c.rate));
        EXPECT_EQ(rendered->bits, c.expectedBits);
        EXPECT_EQ(rendered->isFloat, c.expectedFloat);
        // The full listing shows that no temporary file stays behind. The expected names must be
        // in sorted order, and "in" comes before "out".
        EXPECT_EQ(scratch.names(), juce::StringArray({ c.inputName, c.outputName }));
    }
}

TEST(RenderCli, BlockSizeDoesNotChangeTheResult)
{
    const ScratchFolder scratch;
    const auto input = scratch.file("in.wav");
    writeWav(input, 2, 22050.0, 0.1);

    std::optional<ReadBack> reference;
    // The first size is the reference for the rest. The others are a single frame, an odd size
    // that doesn't divide the 57330 output frames, and a block longer than the 2205 input frames.
    for (const char* block : { "512", "1", "37", "4096" })
    {
        SCOPED_TRACE(block);
        const auto output = scratch.file(juce::String("block-") + block + ".wav");
        // Float output keeps small differences that rounding to 24 bits could hide. Place, amount
        // and distance are set away from plain defaults so that the settings take part in the
        // comparison.
        const auto result = runRender({ "--block", block, "--format", "wav32f", "--place", "60", "--amount", "80",
                                        "--distance", "-30", input.getFullPathName(), output.getFullPathName() });
        ASSERT_EQ(result.exitCode, 0) << result.output;
        auto rendered = readBack(output);
        ASSERT_TRUE(rendered.has_value());
        // Must hold before the comparison below, which reads both buffers over the length of the
        // first.
        ASSERT_EQ(rendered->length, withTail(2205, 22050.0));
        // The first render is moved into reference and not touched again in its own pass.
        if (! reference)
            reference = std::move(rendered);
        else
            EXPECT_EQ(largestDifference(reference->samples, rendered->samples), 0.0f);
    }
}

TEST(RenderCli, StateFileIsAppliedBeforeThePlaceAndParameterOptions)
{
    const ScratchFolder scratch;
    const auto input = scratch.file("in.wav");
    writeWav(input, 2, 22050.0, 0.1);

    const auto state = scratch.file("phone.state");
    {
        // The state comes from a real processor, so the file has exactly the layout that the
        // plugin saves. The scope ends the processor's life before the program runs.
        OrbelaProcessor source;
        const std::pair<const char*, float> values[] = { { ParamId::place, 60.0f }, { ParamId::amount, 50.0f }, { ParamId::out, -3.0f } };
        for (const auto& [id, value] : values)
        {
            auto* parameter = source.apvts.getParameter(id);
            // Parameters are set on a 0 to 1 scale, so real values such as -3 dB have to be
            // converted first.
            parameter->setValueNotifyingHost(parameter->convertTo0to1(value));
        }
        juce::MemoryBlock block;
        source.getStateInformation(block);
        ASSERT_TRUE(state.replaceWithData(block.getData(), block.getSize()));
    }

    const auto fromState = scratch.file("state.wav");
    const auto fromOptions = scratch.file("options.wav");
    const auto overridden = scratch.file("overridden.wav");
    // Place, amount and output level come from the state alone here; the next run gives the same
    // three values as options, and the two renders must match exactly.
    const auto withState = runRender({ "--state", state.getFullPathName(), "--format", "wav32f",
                                       input.getFullPathName(), fromState.getFullPathName() });
    const auto withOptions = runRender({ "--place", "60", "--amount", "50", "--out", "-3", "--format", "wav32f",
                                         input.getFullPathName(), fromOptions.getFullPathName() });
    // The state asks for place 60 and the option for place 70, so the summary line shows which one
    // was applied last.
    const auto withOverride = runRender({ "--state", state.getFullPathName(), "--place", "old am radio",
                                          input.getFullPathName(), overridden.getFullPathName() });
    ASSERT_EQ(withState.exitCode, 0) << withState.output;
    ASSERT_EQ(withOptions.exitCode, 0) << withOptions.output;
    ASSERT_EQ(withOverride.exitCode, 0) << withOverride.output;
    EXPECT_TRUE(withState.output.startsWith("60  Cell phone call")) << withState.output;
    EXPECT_TRUE(withOverride.output.startsWith("70  Old AM radio")) << withOverride.output;

    const auto a = readBack(fromState);
    const auto b = readBack(fromOptions);
    ASSERT_TRUE(a.has_value() && b.has_value());
    EXPECT_EQ(largestDifference(a->samples, b->samples), 0.0f);
}

TEST(RenderCli, DemoClipIsStereo48kMusicLengthAndRepeatsExactly)
{
    const ScratchFolder scratch;
    const auto first = scratch.file("first.wav");
    const auto second = scratch.file("second.wav");
    ASSERT_EQ(runRender({ "--format", "wav32f", "--demo", first.getFullPathName() }).exitCode, 0);
    ASSERT_EQ(runRender({ "--format", "wav32f", "--demo", second.getFullPathName() }).exitCode, 0);

    const auto a = readBack(first);
    const auto b = readBack(second);
    ASSERT_TRUE(a.has_value() && b.has_value());
    EXPECT_EQ(a->rate, 48000.0);
    EXPECT_EQ(a->channels, 2);
    // 10 to 15 s of music plus the tail, which is 600000 to 840000 frames at 48 kHz.
    EXPECT_GE(a->length, withTail(10 * 48000, 48000.0));
    EXPECT_LE(a->length, withTail(15 * 48000, 48000.0));
    // Rules out silence, since two silent files would pass the repeat check below.
    EXPECT_GT(a->samples.getMagnitude(0, a->samples.getNumSamples()), 0.01f);
    ASSERT_EQ(a->length, b->length);
    EXPECT_EQ(largestDifference(a->samples, b->samples), 0.0f);
}

TEST(RenderCli, AllRendersEveryPlaceIntoItsOwnNamedFile)
{
    const ScratchFolder scratch;
    const auto input = scratch.file("in.wav");
    writeWav(input, 1, 22050.0, 0.1);
    // Neither "renders" nor "all" exists yet, so the program has to create both levels. A single
    // output file in a missing folder is refused instead.
    const auto folder = scratch.file("renders/all");

    const auto result = runRender({ "--all", folder.getFullPathName(), input.getFullPathName() });
    ASSERT_EQ(result.exitCode, 0) << result.output;
    int summaries = 0;
    // Summary lines are recognised by exactly two leading digits, so other printed lines don't
    // count.
    for (const auto& line : juce::StringArray::fromLines(result.output))
        summaries += line.initialSectionContainingOnly("0123456789").length() == 2 ? 1 : 0;
    EXPECT_EQ(summaries, 100) << "one summary line per place";

    // Folders are included in the count, so anything extra at this level breaks the total of 100.
    const auto files = folder.findChildFiles(juce::File::findFilesAndDirectories, false, "*");
    EXPECT_EQ(files.size(), 100);
    for (const char* name : { "00-middle-of-the-dance-floor.wav", "10-through-the-wall.wav", "99-radio-host-booth.wav" })
        EXPECT_TRUE(folder.getChildFile(name).existsAsFile()) << name;

    const auto rendered = readBack(folder.getChildFile("61-breaking-up.wav"));
    ASSERT_TRUE(rendered.has_value());
    // The input is mono, and the batch must keep it so.
    EXPECT_EQ(rendered->channels, 1);
    EXPECT_EQ(rendered->length, withTail(2205, 22050.0));
}

// At amount 0 every place passes the input through untouched, so every change must read 0 dB:
// the measurement lines input and output up and compares them over the same length.
TEST(RenderCli, LoudnessCsvHasOneRowPerPlaceAndReadsNoChangeWhenNothingIsApplied)
{
    const ScratchFolder scratch;
    const auto input = scratch.file("in.wav");
    writeWav(input, 2, 22050.0, 0.1);

    const auto result = runRender({ "--loudness", "--csv", "--seconds", "0.5", "--amount", "0", input.getFullPathName() });
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto rows = juce::StringArray::fromLines(result.output.trimEnd());
    ASSERT_EQ(rows.size(), 101) << result.output;
    EXPECT_EQ(rows[0], "index,place,input_db,pink_db");
    // Row 0 is the header, so place 10 is in row 11.
    EXPECT_EQ(rows[11], "10,Through the wall,0.00,0.00");
    for (int place = 0; place < 100; ++place)
    {
        const auto& row = rows[place + 1];
        // The comma is part of the check: without it, the row for place 10 would also pass for
        // place 1.
        EXPECT_TRUE(row.startsWith(juce::String(place) + ",")) << row;
        // Compared as text, so a change printed as -0.00 would fail too.
        EXPECT_TRUE(row.endsWith(",0.00,0.00")) << row;
    }
}

TEST(RenderCli, PlotWritesAPictureOfEveryPlaceAndTheSheetOfAll)
{
    const ScratchFolder scratch;
    const auto folder = scratch.file("plots");
    const auto result = runRender({ "--plot", folder.getFullPathName(), "--seconds", "0.5" });
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const auto files = folder.findChildFiles(juce::File::findFilesAndDirectories, false, "*");
    // One picture for each of the 100 places, plus all.png.
    EXPECT_EQ(files.size(), 101);
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName().toStdString());
        const auto image = juce::ImageFileFormat::loadFrom(file);
        // Stops here if the file didn't decode, as an invalid image has no size worth comparing.
        ASSERT_TRUE(image.isValid());
        if (file.getFileName() == "all.png")
        {
            // The sheet is made of whole thumbnails: its width follows from the column count, its
            // height from the heading plus ten rows.
            EXPECT_EQ(image.getWidth(), kSheetColumns * kThumbnailWidth);
            EXPECT_EQ(image.getHeight(), kSheetHeadingHeight + 10 * kThumbnailHeight);
        }
        else
        {
            EXPECT_EQ(image.getWidth(), kPlotWidth);
            EXPECT_EQ(image.getHeight(), kPlotHeight);
        }
    }
    for (const char* name : { "00-middle-of-the-dance-floor.png", "60-cell-phone-call.png", "99-radio-host-booth.png", "all.png" })
        EXPECT_TRUE(folder.getChildFile(name).existsAsFile()) << name;
}

// Unlike the refusal cases for folders, no message text is listed; the test checks just the status
// and the program's prefix.
struct FailureCase
{
    const char* name;
    std::vector<const char*> arguments;  // {dir} stands for the scratch folder
    int exitCode;
};

TEST(RenderCli, FailuresExitWithTheirStatusAndLeaveNoFilesBehind)
{
    // Status 1 means the command line was understood but a file or folder stood in the way; 2
    // means the command line itself was wrong. So a missing input file gives 1, while a missing
    // output argument gives 2.
    const FailureCase cases[] = {
        { "missing input", { "{dir}/missing.wav", "{dir}/out.wav" }, 1 },
        { "input is not audio", { "{dir}/notes.txt", "{dir}/out.wav" }, 1 },
        { "more than two channels", { "{dir}/three.wav", "{dir}/out.wav" }, 1 },
        { "output is the input", { "{dir}/in.wav", "{dir}/in.wav" }, 1 },
        { "output links to the input", { "{dir}/in.wav", "{dir}/link.wav" }, 1 },
        { "output folder is a file", { "{dir}/in.wav", "{dir}/in.wav/out.wav" }, 1 },
        { "output folder is missing", { "{dir}/in.wav", "{dir}/nowhere/out.wav" }, 1 },
        { "--all folder is a file", { "--all", "{dir}/in.wav" }, 1 },
        { "missing state file", { "--state", "{dir}/missing.state", "{dir}/in.wav", "{dir}/out.wav" }, 1 },
        { "state file is not a state", { "--state", "{dir}/in.wav", "{dir}/in.wav", "{dir}/out.wav" }, 1 },
        { "unknown option", { "--loud", "{dir}/in.wav", "{dir}/out.wav" }, 2 },
        { "unknown place", { "--place", "Atlantis", "{dir}/in.wav", "{dir}/out.wav" }, 2 },
        { "ambiguous place", { "--place", "radio", "{dir}/in.wav", "{dir}/out.wav" }, 2 },
        { "place index out of range", { "--place", "100", "{dir}/in.wav", "{dir}/out.wav" }, 2 },
        { "value is not a number", { "--amount", "lots", "{dir}/in.wav", "{dir}/out.wav" }, 2 },
        { "value is missing", { "{dir}/in.wav", "{dir}/out.wav", "--distance" }, 2 },
        { "output is missing", { "{dir}/in.wav" }, 2 },
        { "block is not a whole number", { "--block", "1.5", "{dir}/in.wav", "{dir}/out.wav" }, 2 },
        { "unknown format", { "--format", "mp3", "{dir}/in.wav", "{dir}/out.wav" }, 2 },
        { "two modes", { "--demo", "{dir}/out.wav", "--list" }, 2 },
        { "two measurements", { "--loudness", "--plot", "{dir}/plots" }, 2 },
        { "--loudness input missing", { "--loudness", "{dir}/missing.wav" }, 1 },
        { "--loudness with two inputs", { "--loudness", "{dir}/in.wav", "{dir}/in.wav" }, 2 },
        { "--plot folder is a file", { "--plot", "{dir}/in.wav" }, 1 },
        { "--plot folder is missing", { "--plot" }, 2 },
        { "--csv without --loudness", { "--csv", "{dir}/in.wav", "{dir}/out.wav" }, 2 },
        { "--seconds without a measurement", { "--seconds", "1", "{dir}/in.wav", "{dir}/out.wav" }, 2 },
        { "--seconds too short", { "--loudness", "--seconds", "0.1" }, 2 },
        { "--seconds not a number", { "--plot", "{dir}/plots", "--seconds", "long" }, 2 },
    };

    const ScratchFolder scratch;
    const auto input = scratch.file("in.wav");
    writeWav(input, 2, 22050.0, 0.1);
    // One channel more than the renderer accepts, so the file is valid audio and is refused for
    // its channel count alone.
    writeWav(scratch.file("three.wav"), 3, 22050.0, 0.1);
    scratch.file("notes.txt").replaceWithText("not audio");
    // The link has a different path but the same contents behind it, so comparing path names would
    // not reveal that the output is the input. Writing through it would destroy in.wav.
    ASSERT_TRUE(input.createSymbolicLink(scratch.file("link.wav"), true));
    juce::MemoryBlock inputBytes;
    ASSERT_TRUE(input.loadFileAsData(inputBytes));
    // Taken after all fixtures exist. One scratch folder serves every case, so a file left by one
    // would also fail those after it.
    const auto filesBefore = scratch.names();

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        juce::StringArray arguments;
        for (const juce::String argument : c.arguments)
            arguments.add(argument.replace("{dir}", scratch.folder.getFullPathName()));
        const auto result = runRender(arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
        EXPECT_TRUE(result.output.startsWith("orbela-render: ")) << result.output;
        EXPECT_EQ(scratch.names(), filesBefore);

        // Overwriting in.wav would leave the listing unchanged, so the bytes are checked too.
        juce::MemoryBlock bytesAfter;
        ASSERT_TRUE(input.loadFileAsData(bytesAfter));
        EXPECT_TRUE(bytesAfter == inputBytes);
    }
}

// The bytes of a PCM WAV file whose data chunk's size field says claimedDataBytes, followed by
// the sample bytes actually present.
juce::MemoryBlock wavBytes(int channels, juce::uint32 rate, int bits, int formatTag, juce::uint32 claimedDataBytes,
                           const juce::MemoryBlock& samples)
{
    juce::MemoryBlock bytes;
    juce::MemoryOutputStream out(bytes, false);
    // Bytes per frame: two channels of 16 bits give 4. With zero channels this is 0, and so is the
    // byte rate below.
    const auto blockAlign = static_cast<juce::uint16>(channels * bits / 8);
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // chunk header make 36, plus the samples. The all-ones size is passed through as it is,
    // because adding 36 would wrap round to 35.
    out.writeInt(static_cast<int>(claimedDataBytes == 0xffffffffu ? 0xffffffffu : 36u + claimedDataBytes));
    out.write("WAVEfmt ", 8);
    // Size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    out.writeInt(16);
    out.writeShort(static_cast<short>(formatTag));
    out.writeShort(static_cast<short>(channels));
    out.writeInt(static_cast<int>(rate));
    out.writeInt(static_cast<int>(rate * blockAlign));
    out.writeShort(static_cast<short>(blockAlign));
    out.writeShort(static_cast<short>(bits));
    out.write("data", 4);
    out.writeInt(static_cast<int>(claimedDataBytes));
    out << samples;
    // The stream may have grown the block beyond what was written; flushing trims it, so the
    // returned size is the exact file size.
    out.flush();
    return bytes;
}

// frames of a quiet 16-bit stereo tone.
juce::MemoryBlock pcm16Stereo(int frames)
{
    juce::MemoryBlock bytes;
    juce::MemoryOutputStream out(bytes, false);
    // Two interleaved values per frame, with a peak of 3000 out of 32767.
    for (int i = 0; i < 2 * frames; ++i)
        out.writeShort(static_cast<short>(3000.0 * std::sin(0.05 * i)));
    out.flush();
    return bytes;
}

// Interleaved 32-bit float samples of a quiet tone, with NaN and both infinities scattered through
// it.
juce::MemoryBlock floatStereoWithNonFinite(int frames)
{
    juce::MemoryBlock bytes;
    juce::MemoryOutputStream out(bytes, false);
    for (int i = 0; i < 2 * frames; ++i)
    {
        // The first bad values are at i = 5 (NaN), 7 (+infinity) and 11 (-infinity). The spacings
        // are odd, so hits alternate between even and odd positions and reach both channels.
        const float value = i % 97 == 5    ? std::numeric_limits<float>::quiet_NaN()
                            : i % 89 == 7  ? std::numeric_limits<float>::infinity()
                            : i % 83 == 11 ? -std::numeric_limits<float>::infinity()
                                           : 0.25f * static_cast<float>(std::sin(0.05 * i));
        out.writeFloat(value);
    }
    out.flush();
    return bytes;
}

bool allFinite(const juce::AudioBuffer<float>& samples)
{
    for (int channel = 0; channel < samples.getNumChannels(); ++channel)
        for (int i = 0; i < samples.getNumSamples(); ++i)
            if (! std::isfinite(samples.getSample(channel, i)))
                return false;
    return true;
}

// Damaged and odd audio files: each gets a clear error (exit 1) or a correct render of what the
// file really holds, never a hang or a crash.
TEST(RenderCli, BadAudioFilesGiveAClearErrorOrARenderOfWhatTheyHold)
{
    // 0.1 s at 48 kHz. As 16-bit stereo this makes 19200 bytes, the size that the claims in the
    // headers below are measured against.
    constexpr int frames = 4800;
    const auto tone = pcm16Stereo(frames);
    const auto wholeFile = wavBytes(2, 48000, 16, 1, static_cast<juce::uint32>(tone.getSize()), tone);
    struct Case
    {
        const char* name;
        juce::MemoryBlock bytes;
        int exitCode;
        juce::int64 renderedFrames;  // before the tail; -1 when nothing is rendered
        bool warns;
    };
    // The short file claims 4 * 2 * 4800 = 38400 bytes, twice what it holds. The truncated one
    // ends at byte 30 of a 44-byte header, inside the format chunk. In the last but one, 8 bytes
    // per frame is the true size for float stereo, so only the sample values are wrong there.
    const Case cases[] = {
        { "streaming header claiming 0xFFFFFFFF bytes", wavBytes(2, 48000, 16, 1, 0xffffffffu, tone), 0, frames, true },
        { "data cut short", wavBytes(2, 48000, 16, 1, 4 * 2 * frames, tone), 0, frames, true },
        { "streaming header with no data", wavBytes(2, 48000, 16, 1, 0xffffffffu, {}), 1, -1, false },
        { "truncated header", juce::MemoryBlock(wholeFile.getData(), 30), 1, -1, false },
        { "zero channels", wavBytes(0, 48000, 16, 1, static_cast<juce::uint32>(tone.getSize()), tone), 1, -1, false },
        { "unknown encoding", wavBytes(2, 48000, 16, 0x55, static_cast<juce::uint32>(tone.getSize()), tone), 1, -1, false },
        { "empty file", {}, 1, -1, false },
        { "1 Hz", wavBytes(2, 1, 16, 1, static_cast<juce::uint32>(tone.getSize()), tone), 1, -1, false },
        { "7999 Hz", wavBytes(2, 7999, 16, 1, static_cast<juce::uint32>(tone.getSize()), tone), 1, -1, false },
        { "1 MHz", wavBytes(2, 1000000, 16, 1, static_cast<juce::uint32>(tone.getSize()), tone), 1, -1, false },
        { "NaN and infinite samples", wavBytes(2, 48000, 32, 3, 8 * frames, floatStereoWithNonFinite(frames)), 0, frames, true },
        { "a whole file", wholeFile, 0, frames, false },
    };

    const ScratchFolder scratch;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto input = scratch.file("in.wav");
        const auto output = scratch.file("out.wav");
        // An output left by an earlier case would otherwise pass for this one's, or fail the check
        // that nothing was written.
        output.deleteFile();
        ASSERT_TRUE(input.replaceWithData(c.bytes.getData(), c.bytes.getSize()));

        const auto result = runRender({ "--format", "wav32f", input.getFullPathName(), output.getFullPathName() });
        EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
        // Checked both ways: a repaired file has to be reported, and a whole file or a plain error
        // must not print a warning.
        EXPECT_EQ(result.output.contains("warning:"), c.warns) << result.output;
        if (c.renderedFrames < 0)
        {
            EXPECT_TRUE(result.output.startsWith("orbela-render: ")) << result.output;
            EXPECT_FALSE(output.exists());
            continue;
        }
        const auto rendered = readBack(output);
        ASSERT_TRUE(rendered.has_value());
        // 48000 can be fixed here because the cases that render all use that rate. The count is of
        // frames really present, not of those the header claims.
        EXPECT_EQ(rendered->length, withTail(c.renderedFrames, 48000.0));
        // A bad sample that got into a filter's memory could spread into the tail, so the whole
        // output is checked, not just the input's length.
        EXPECT_TRUE(allFinite(rendered->samples));
    }
}

// A state file is outside XML like any other: shapes that JUCE cannot safely parse or write
// again are refused, and a bare state with odd content renders without crashing.
TEST(RenderCli, HostileStateFilesAreRefusedOrRenderSafely)
{
    // The first text mixes stray text and nested elements into a parameter, which is odd but well
    // formed, so it renders. In the last, the byte C3 opens a two-byte UTF-8 character, but a
    // quotation mark follows instead of the second byte.
    const struct
    {
        const char* name;
        const char* text;
        int exitCode;
    } cases[] = {
        { "text then nested element in a parameter", "<PARAMS><PARAM id=\"amount\" value=\"50\">t<a>u<b><c/></b></a></PARAM></PARAMS>", 0 },
        { "processing instruction inside the root", "<PARAMS><?x y?>t<PARAM id=\"amount\" value=\"50\"/></PARAMS>", 1 },
        { "broken UTF-8", "<PARAMS><PARAM id=\"amount\" value=\"50\xC3\"/></PARAMS>", 1 },
    };
    const ScratchFolder scratch;
    const auto input = scratch.file("in.wav");
    writeWav(input, 2, 22050.0, 0.1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto state = scratch.file("hostile.state");
        // Written as raw bytes, so the broken UTF-8 reaches the program exactly as typed and isn't
        // altered by a string conversion.
        ASSERT_TRUE(state.replaceWithData(c.text, std::strlen(c.text)));
        const auto result = runRender({ "--state", state.getFullPathName(), input.getFullPathName(),
                                        scratch.file("out.wav").getFullPathName() });
        // A crash would not give the expected 0 or 1, so the status alone tells a refusal or a
        // finished render from a failure.
        EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
    }
}
} // namespace
