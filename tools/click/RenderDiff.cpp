// Compares two folders of renders file by file (as `orbela-render --all` writes them): for each
// file of the first folder, the largest sample difference from the same file in the second,
// relative to the first file's peak. Prints one line per file and the largest of all.
//
//   orbela-render-diff BEFORE_DIR AFTER_DIR

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <memory>

namespace
{
// Reads a whole file into memory as float samples. Returns null when no reader can be made for it,
// which main reports as missing.
std::unique_ptr<juce::AudioBuffer<float>> readWav(juce::AudioFormatManager& formats, const juce::File& file)
{
    const std::unique_ptr<juce::AudioFormatReader> reader(formats.createReaderFor(file));
    if (reader == nullptr)
        return nullptr;
    auto buffer = std::make_unique<juce::AudioBuffer<float>>(static_cast<int>(reader->numChannels),
                                                             static_cast<int>(reader->lengthInSamples));
    reader->read(buffer.get(), 0, buffer->getNumSamples(), 0, true, true);
    return buffer;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: orbela-render-diff BEFORE_DIR AFTER_DIR\n");
        return 2;
    }
    // Declared ahead of the other JUCE objects so that it is destroyed after them.
    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    // Resolves a relative argument against the working directory; an absolute path is taken as it
    // is.
    const juce::File before(juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]));
    const juce::File after(juce::File::getCurrentWorkingDirectory().getChildFile(argv[2]));

    double worst = 0.0;
    juce::String worstName;
    auto files = before.findChildFiles(juce::File::findFiles, false, "*.wav");
    // The search promises no order, so sorting keeps the printed lines comparable between runs.
    files.sort();
    for (const juce::File& file : files)
    {
        const auto a = readWav(formats, file);
        const auto b = readWav(formats, after.getChildFile(file.getFileName()));
        // The null checks come first because the shape checks dereference both buffers. The first
        // mismatch ends the program with 1 and no summary, while differences in sample values,
        // however large, still return 0. Files found only in the second folder are not looked at.
        if (a == nullptr || b == nullptr || a->getNumChannels() != b->getNumChannels()
            || a->getNumSamples() != b->getNumSamples())
        {
            std::printf("%-45s  missing or of another shape\n", file.getFileName().toRawUTF8());
            return 1;
        }
        float peak = 0.0f;
        float difference = 0.0f;
        for (int ch = 0; ch < a->getNumChannels(); ++ch)
            for (int i = 0; i < a->getNumSamples(); ++i)
            {
                peak = std::max(peak, std::abs(a->getSample(ch, i)));
                difference = std::max(difference, std::abs(a->getSample(ch, i) - b->getSample(ch, i)));
            }
        // A peak of 0.5 and a difference of 0.005 give 0.01, printed as -40.0 dB. A ratio of 0 has
        // no logarithm and prints as -999.0.
        const double relative = peak > 0.0f ? difference / peak : 0.0;
        std::printf("%-45s  %.3g of peak (%.1f dB)\n", file.getFileName().toRawUTF8(), relative,
                    relative > 0.0 ? 20.0 * std::log10(relative) : -999.0);
        // With >= a name is recorded even when every ratio is 0; among equals the last file in
        // sorted order is named.
        if (relative >= worst)
        {
            worst = relative;
            worstName = file.getFileName();
        }
    }
    std::printf("largest: %.3g of peak (%s)\n", worst, worstName.toRawUTF8());
    return 0;
}
