/*
 * Runs the command-line renderer on small generated files and compares whole output folders and
 * printed text. The first suite runs each batch mode with one job and with four, and requires
 * equal text, file names and bytes. The folder tests then check each output against a separate
 * render of the same input, and check that refused command lines leave the scratch folder as it
 * was. The helpers at the top make two runs comparable by removing what may differ between them:
 * folder paths, speeds and listing order.
 */
#include "tests/render/RenderCliSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

// Batches on several threads (--all, --loudness, --plot and several inputs into a folder): the
// same files and printed lines, in the same order, as on one thread; and what several inputs
// into a folder make and refuse.
namespace
{
// Every file under folder, by its path relative to it, sorted.
juce::StringArray filesUnder(const juce::File& folder)
{
    // The search is recursive and the file system gives no fixed order, so the names are sorted
    // before two folders are compared.
    juce::StringArray names;
    for (const auto& file : folder.findChildFiles(juce::File::findFiles, true, "*"))
        names.add(file.getRelativePathFrom(folder));
    names.sort(false);
    return names;
}

bool sameBytes(const juce::File& a, const juce::File& b)
{
    juce::MemoryBlock first;
    juce::MemoryBlock second;
    // A file that can't be read on either side counts as different, so a missing output fails the
    // comparison.
    return a.loadFileAsData(first) && b.loadFileAsData(second) && first == second;
}

// The printed text with the output folder's path written as {out} and the speeds, which are
// timings, masked.
juce::String comparableText(const juce::String& output, const juce::File& folder)
{
    // The two runs write to different folders and at different speeds, so both are replaced before
    // comparing: "85.2x real time" becomes "Nx real time".
    const auto text = output.replace(folder.getFullPathName(), "{out}").toStdString();
    return juce::String(std::regex_replace(text, std::regex("[0-9.]+x real time"), "Nx real time"));
}

// Replaces {dir} with the scratch folder, {out} with the output folder and {in} with in.wav.
juce::StringArray expand(const std::vector<const char*>& arguments, const juce::File& scratch, const juce::File& out)
{
    juce::StringArray expanded;
    // Declaring the element as a juce::String converts each const char*, which gives the loop body
    // replace() to call.
    for (const juce::String argument : arguments)
        expanded.add(argument.replace("{out}", out.getFullPathName())
                         .replace("{in}", scratch.getChildFile("in.wav").getFullPathName())
                         .replace("{dir}", scratch.getFullPathName()));
    return expanded;
}

struct BatchCase
{
    const char* name;  // letters only: it names the test
    std::vector<const char*> arguments;
};

// Carries no state of its own; each test makes its own scratch folder, so the cases can run side
// by side in separate processes.
class RenderBatch : public testing::TestWithParam<BatchCase>
{
};

TEST_P(RenderBatch, ThreadsMakeTheSameFilesAndLinesInTheSameOrderAsOne)
{
    const ScratchFolder scratch;
    // The inputs differ in rate and channel count so that the case with several inputs has tasks
    // of unequal size running together. The other cases use in.wav or no input at all.
    writeWav(scratch.file("in.wav"), 2, 22050.0, 0.1);
    writeWav(scratch.file("mono.wav"), 1, 44100.0, 0.1);
    writeWav(scratch.file("fast.wav"), 2, 96000.0, 0.1);

    const auto oneThread = scratch.file("one");
    const auto fourThreads = scratch.file("four");
    juce::String texts[2];
    int index = 0;
    // The one-job run comes first, so texts[0] is the reference and texts[1] the run on four
    // threads.
    for (const auto& [jobs, folder] : { std::pair { "1", oneThread }, std::pair { "4", fourThreads } })
    {
        // The folder has to exist beforehand because the case with several inputs names it as
        // "{out}/", and a missing folder is refused there.
        ASSERT_TRUE(folder.createDirectory());
        juce::StringArray arguments { "--jobs", jobs };
        arguments.addArray(expand(GetParam().arguments, scratch.folder, folder));
        const auto result = runRender(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        texts[index++] = comparableText(result.output, folder);
    }
    EXPECT_EQ(texts[0], texts[1]);

    const auto names = filesUnder(oneThread);
    // The name lists are compared as well as the bytes, because the loop below walks the
    // one-thread names alone and would not notice an extra file from the other run.
    EXPECT_EQ(names, filesUnder(fourThreads));
    for (const auto& name : names)
        EXPECT_TRUE(sameBytes(oneThread.getChildFile(name), fourThreads.getChildFile(name))) << name;
}

// One test each, so that a suite run on several cores can take them side by side.
INSTANTIATE_TEST_SUITE_P(Batches, RenderBatch,
                         testing::Values(BatchCase { "all", { "--all", "{out}", "{in}" } },
                                         BatchCase { "loudness", { "--loudness", "--seconds", "0.5", "{in}" } },
                                         BatchCase { "plot", { "--plot", "{out}", "--seconds", "0.5" } },
                                         BatchCase { "severalInputs", { "--place", "60", "{in}", "{dir}/mono.wav",
                                                                        "{dir}/fast.wav", "{out}/" } }),
                         [](const testing::TestParamInfo<BatchCase>& batch) { return std::string(batch.param.name); });

// Inputs and outputs are parallel lists: outputs[i] is the name expected for inputs[i], and both
// must have the same length.
struct IntoFolderCase
{
    const char* name;
    std::vector<const char*> options;
    std::vector<const char*> inputs;
    const char* folder;  // as given on the command line
    std::vector<const char*> outputs;
};

// Each input rendered into the folder comes out as it would rendered on its own, under its own
// name, and the summary lines follow the inputs' order.
TEST(RenderIntoFolder, SeveralInputsGoIntoTheFolderEachUnderItsOwnName)
{
    // The folder is given with a trailing slash and, in the last case, without one, where it is
    // the existing folder that makes it a destination. Without --format the outputs become .wav;
    // with "same" they keep their own extension.
    const IntoFolderCase cases[] = {
        { "three inputs", {}, { "a.wav", "b.flac", "c.aiff" }, "{dir}/out/", { "a.wav", "b.wav", "c.wav" } },
        { "keeping each input's format", { "--format", "same" }, { "c.aiff", "a.wav", "b.flac" }, "{dir}/out/",
          { "c.aiff", "a.wav", "b.flac" } },
        { "one input into an existing folder", {}, { "b.flac" }, "{dir}/out", { "b.wav" } },
    };
    const ScratchFolder scratch;
    writeWav(scratch.file("a.wav"), 1, 22050.0, 0.1);
    juce::FlacAudioFormat flac;
    writeTone(scratch.file("b.flac"), flac, 2, 44100.0, 0.1, 24);
    juce::AiffAudioFormat aiff;
    writeTone(scratch.file("c.aiff"), aiff, 2, 48000.0, 0.1, 16);

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto out = scratch.file("out");
        // Emptied for each case, since files left by the case before would show up in the listing
        // below.
        out.deleteRecursively();
        ASSERT_TRUE(out.createDirectory());

        juce::StringArray arguments { "--place", "30" };
        arguments.addArray(expand(c.options, scratch.folder, out));
        for (const auto* input : c.inputs)
            arguments.add(scratch.file(input).getFullPathName());
        arguments.addArray(expand({ c.folder }, scratch.folder, out));
        const auto result = runRender(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.output;

        juce::StringArray expectedNames;
        for (const auto* output : c.outputs)
            expectedNames.add(output);
        // Sorted to match filesUnder; c.outputs itself stays in input order, which the checks per
        // line below rely on.
        expectedNames.sort(false);
        EXPECT_EQ(filesUnder(out), expectedNames);

        const auto lines = juce::StringArray::fromLines(result.output.trimEnd());
        // One line per input and nothing else; this must stop the test on a mismatch because the
        // loop below indexes the lines.
        ASSERT_EQ(lines.size(), static_cast<int>(c.inputs.size())) << result.output;
        for (std::size_t i = 0; i < c.inputs.size(); ++i)
        {
            SCOPED_TRACE(c.inputs[i]);
            const auto output = out.getChildFile(c.outputs[i]);
            EXPECT_TRUE(lines[static_cast<int>(i)].startsWith("30  ")) << lines[static_cast<int>(i)];
            EXPECT_TRUE(lines[static_cast<int>(i)].endsWith(output.getFullPathName())) << lines[static_cast<int>(i)];

            // Takes the extension of the batch output so that both renders have the same kind of
            // file name, and lies outside the output folder. Each input overwrites the last one's.
            const auto alone = scratch.file(juce::String("alone") + output.getFileExtension());
            juce::StringArray aloneArguments { "--place", "30" };
            // The same options are passed again, so the two runs differ in their destination and
            // number of inputs, not in their settings.
            aloneArguments.addArray(expand(c.options, scratch.folder, out));
            aloneArguments.addArray({ scratch.file(c.inputs[i]).getFullPathName(), alone.getFullPathName() });
            ASSERT_EQ(runRender(aloneArguments).exitCode, 0);
            EXPECT_TRUE(sameBytes(output, alone));
        }
    }
}

// Status 1 stands for a command line that was understood but can't be carried out with these
// files, and 2 for a bad option value.
struct RefusalCase
{
    const char* name;
    std::vector<const char*> arguments;  // {dir} stands for the scratch folder
    int exitCode;
    const char* message;
};

TEST(RenderIntoFolder, RefusalsExitWithTheirStatusAndWriteNothing)
{
    // Collisions are judged by output name, not input path: in.wav and sub/in.flac would both
    // become out/in.wav. With "same", c.aiff rendered into its own folder would land on itself.
    const RefusalCase cases[] = {
        { "the output would be the input", { "{dir}/in.wav", "{dir}/" }, 1, "refusing to overwrite the input" },
        { "the same format into the inputs' folder", { "--format", "same", "{dir}/c.aiff", "{dir}/in.wav", "{dir}" }, 1,
          "refusing to overwrite the input" },
        { "two inputs of one name", { "{dir}/in.wav", "{dir}/sub/in.flac", "{dir}/out/" }, 1, "would both be rendered into" },
        { "one input twice", { "{dir}/in.wav", "{dir}/c.aiff", "{dir}/in.wav", "{dir}/out/" }, 1,
          "would both be rendered into" },
        { "a missing folder", { "{dir}/in.wav", "{dir}/nowhere/" }, 1, "no such folder" },
        { "a missing folder after several inputs", { "{dir}/in.wav", "{dir}/c.aiff", "{dir}/nowhere" }, 1, "no such folder" },
        { "a file for the folder", { "{dir}/in.wav", "{dir}/c.aiff", "{dir}/notes.txt" }, 1, "is a file, not a folder" },
        { "a missing input", { "{dir}/in.wav", "{dir}/missing.wav", "{dir}/out/" }, 1, "no such file" },
        { "no threads", { "--jobs", "0", "--all", "{dir}/out" }, 2, "--jobs needs a whole number" },
        { "threads not a number", { "--jobs", "many", "--loudness" }, 2, "--jobs needs a whole number" },
    };
    const ScratchFolder scratch;
    writeWav(scratch.file("in.wav"), 2, 22050.0, 0.1);
    juce::AiffAudioFormat aiff;
    writeTone(scratch.file("c.aiff"), aiff, 2, 22050.0, 0.1, 16);
    ASSERT_TRUE(scratch.file("sub").createDirectory());
    juce::FlacAudioFormat flac;
    writeTone(scratch.file("sub/in.flac"), flac, 1, 22050.0, 0.1, 16);
    ASSERT_TRUE(scratch.file("out").createDirectory());
    ASSERT_TRUE(scratch.file("notes.txt").replaceWithText("not a folder"));
    juce::MemoryBlock inputBytes;
    ASSERT_TRUE(scratch.file("in.wav").loadFileAsData(inputBytes));
    // Taken once every fixture is in place. The listing covers subfolders, so a stray file in out
    // or sub is noticed too.
    const auto filesBefore = filesUnder(scratch.folder);

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto result = runRender(expand(c.arguments, scratch.folder, scratch.file("out")));
        EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
        EXPECT_TRUE(result.output.startsWith("orbela-render: ")) << result.output;
        EXPECT_TRUE(result.output.contains(c.message)) << result.output;
        EXPECT_EQ(filesUnder(scratch.folder), filesBefore);
        // An overwritten input would keep its name and pass the listing check, so its contents are
        // compared as well.
        juce::MemoryBlock bytesAfter;
        ASSERT_TRUE(scratch.file("in.wav").loadFileAsData(bytesAfter));
        EXPECT_TRUE(bytesAfter == inputBytes);
    }
}
} // namespace
