/*
 * Turns the process arguments into options and hands them to the one command their mode selects.
 * Parsing comes first, and a parse error ends the run before any command starts. Help and the
 * place list are printed here, while the loudness, plot and render commands return an ExitCode
 * that becomes the process's exit status.
 */
#include "tools/render/CommandLine.h"
#include "tools/render/Console.h"
#include "tools/render/LoudnessCommand.h"
#include "tools/render/PlaceList.h"
#include "tools/render/PlotCommand.h"
#include "tools/render/RenderCommand.h"

#include <juce_events/juce_events.h>

int main(int argc, char* argv[])
{
    // The parameter tree runs a timer, which needs the message manager to exist.
    const juce::ScopedJuceInitialiser_GUI juceRuntime;

    juce::StringArray arguments;
    // Starts at 1 because argv[0] holds the program's name.
    for (int i = 1; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));

    const auto parsed = parseCommandLine(arguments);
    if (parsed.error.isNotEmpty())
    {
        printError(parsed.error + "\nTry 'orbela-render --help'.");
        return static_cast<int>(ExitCode::usageError);
    }

    switch (parsed.options.mode)
    {
        case RenderMode::showHelp:
            std::cout << helpText();
            return static_cast<int>(ExitCode::ok);
        case RenderMode::listPlaces:
            printPlaceList(std::cout);
            return static_cast<int>(ExitCode::ok);
        case RenderMode::measureLoudness:
            return static_cast<int>(runLoudness(parsed.options));
        case RenderMode::plotResponses:
            return static_cast<int>(runPlot(parsed.options));
        // The four rendering modes leave the switch and share runRender.
        case RenderMode::renderFile:
        case RenderMode::renderIntoFolder:
        case RenderMode::renderDemo:
        case RenderMode::renderAll:
            break;
    }
    return static_cast<int>(runRender(parsed.options));
}
