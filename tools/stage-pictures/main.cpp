/*
 * Writes PNG pictures of the stage's wire models into a folder and prints their segment counts.
 * main checks the arguments and builds a Request, and run then builds, counts, draws and saves one
 * place after another. An empty list of places selects the full set, which also adds the studio
 * and a contact sheet made from the models gathered on the way. A failed picture doesn't stop the
 * run but does change the exit status.
 */
#include "catalogue/PlaceTable.h"
#include "stage/PlaceModels.h"
#include "tools/render/PlaceLookup.h"
#include "tools/stage-pictures/ModelPictures.h"

#include <juce_events/juce_events.h>

#include <iostream>
#include <optional>
#include <vector>

namespace
{
enum class ExitCode
{
    ok = 0,
    writeFailed = 1,
    usageError = 2,
};

const char* const usage = R"(Usage: orbela-stage-pictures OUTDIR [INDEX...]

Draws the stage's wire models as the stage's camera sees them at rest (a 900 x 340 view) and
prints each model's segment count and the total.

  OUTDIR/NN-english-name.png   one picture per place, e.g. 95-protest-megaphone.png
  OUTDIR/studio.png            the studio that stands in for the dry signal
  OUTDIR/contact-sheet.png     all 100 places as thumbnails

With INDEX arguments (0..99) only those places are drawn, e.g.
  orbela-stage-pictures build/stage-pictures 90 95
)";

struct Request
{
    juce::File outputFolder;
    std::vector<int> places; // empty: every place, the studio and the contact sheet
};

// Accepts one or two digits, which limits the result to 0..99 without a range check: "7" and "07"
// both give 7, while "-1", "100" and "007" give nullopt.
std::optional<int> parsePlaceIndex(const juce::String& text)
{
    if (text.isEmpty() || ! text.containsOnly("0123456789") || text.length() > 2)
        return std::nullopt;
    return text.getIntValue();
}

const PlaceEntry& placeEntry(int index)
{
    return placeTable()[static_cast<size_t>(index)];
}

juce::String placeName(int index)
{
    return juce::String::fromUTF8(placeEntry(index).nameEn);
}

juce::String twoDigits(int index)
{
    return juce::String(index).paddedLeft('0', 2);
}

juce::String pictureFileName(int index)
{
    return twoDigits(index) + "-" + foldPlaceName(placeName(index)).replaceCharacter(' ', '-') + ".png";
}

bool writePng(const juce::File& file, const juce::Image& image)
{
    // FileOutputStream opens an existing file at its end, so without the deletion the new PNG
    // would follow the old bytes.
    if (file.exists() && ! file.deleteFile())
        return false;

    juce::FileOutputStream stream(file);
    juce::PNGImageFormat png;
    if (! stream.openedOk() || ! png.writeImageToStream(image, stream))
        return false;
    // The stream buffers its output, so a write error may show only once flush has run; the status
    // is read after it.
    stream.flush();
    return stream.getStatus().wasOk();
}

void printCount(const juce::String& label, const WireModel& model)
{
    std::cout << label << "  " << model.size() << " segments\n";
}

int run(const Request& request)
{
    if (! request.outputFolder.createDirectory())
    {
        std::cerr << "orbela-stage-pictures: cannot create " << request.outputFolder.getFullPathName() << "\n";
        return static_cast<int>(ExitCode::writeFailed);
    }

    std::vector<int> places = request.places;
    const bool everything = places.empty();
    if (everything)
        for (int i = 0; i < kNumPlaces; ++i)
            places.push_back(i);

    std::vector<WireModel> models;
    juce::StringArray labels;
    size_t total = 0;
    bool allWritten = true;

    // A repeated index is processed again: it rewrites the same file and counts twice in the
    // total.
    for (int index : places)
    {
        auto model = buildPlaceModel(index);
        const auto label = twoDigits(index) + "  " + placeName(index);
        printCount(label, model);
        total += model.size();

        const auto file = request.outputFolder.getChildFile(pictureFileName(index));
        // writePng stands left of && so that it still runs after an earlier failure; the other way
        // round, one failure would skip the remaining pictures.
        allWritten = writePng(file, drawModelPicture(model, label)) && allWritten;
        // The move empties model, so it has to follow the count and the drawing. models and labels
        // grow together, which keeps labels[i] matched to models[i] on the contact sheet.
        models.push_back(std::move(model));
        labels.add(twoDigits(index));
    }
    std::cout << "total  " << total << " segments in " << places.size() << " places\n";

    if (everything)
    {
        // The studio is counted on its own line, after the total, which covers places only.
        const auto studio = buildStudioModel();
        printCount("studio", studio);
        allWritten = writePng(request.outputFolder.getChildFile("studio.png"), drawModelPicture(studio, "Studio")) && allWritten;
        allWritten = writePng(request.outputFolder.getChildFile("contact-sheet.png"), drawContactSheet(models, labels))
                  && allWritten;
    }

    if (! allWritten)
    {
        std::cerr << "orbela-stage-pictures: some pictures could not be written into "
                  << request.outputFolder.getFullPathName() << "\n";
        return static_cast<int>(ExitCode::writeFailed);
    }
    return static_cast<int>(ExitCode::ok);
}
} // namespace

int main(int argc, char* argv[])
{
    // Fonts and images are JUCE's GUI classes, which expect the runtime to be initialised.
    const juce::ScopedJuceInitialiser_GUI juceRuntime;

    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));

    // Looked for anywhere in the arguments and before they are parsed, so a help flag wins even
    // beside a bad index.
    if (arguments.contains("--help") || arguments.contains("-h"))
    {
        std::cout << usage;
        return static_cast<int>(ExitCode::ok);
    }

    if (arguments.isEmpty())
    {
        std::cerr << usage;
        return static_cast<int>(ExitCode::usageError);
    }

    // A relative OUTDIR is resolved against the working directory, and an absolute one is used as
    // given. places stays empty if no index follows.
    Request request { juce::File::getCurrentWorkingDirectory().getChildFile(arguments[0]), {} };
    for (int i = 1; i < arguments.size(); ++i)
    {
        const auto index = parsePlaceIndex(arguments[i]);
        if (! index)
        {
            std::cerr << "orbela-stage-pictures: not a place index 0..99: '" << arguments[i] << "'\n"
                      << "Try 'orbela-stage-pictures --help'.\n";
            return static_cast<int>(ExitCode::usageError);
        }
        request.places.push_back(*index);
    }
    // Reached only when every index has parsed, so a mistyped one leaves the disk untouched.
    return run(request);
}
