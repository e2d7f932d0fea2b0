/*
 * Turns the process arguments into one command and returns that command's exit code. The JUCE
 * runtime is set up first and lives until main returns, so it covers parsing and the whole
 * command. A parse error ends the program before a command runs, while help is printed here on
 * standard output and counts as success.
 */
#include "tools/host/CompareCommand.h"
#include "tools/host/EditorCommand.h"
#include "tools/host/HostCommandLine.h"
#include "tools/host/HostConsole.h"
#include "tools/host/InstancesCommand.h"
#include "tools/host/ProcessCommand.h"

#include <juce_events/juce_events.h>

#include <iostream>

int main(int argc, char* argv[])
{
    // Plug-in hosting runs on the message thread, which this thread becomes.
    const juce::ScopedJuceInitialiser_GUI juceRuntime;

    juce::StringArray arguments;
    // Starts at 1 to skip the program name, and decodes UTF-8 so that accented file names survive.
    for (int i = 1; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));

    const auto parsed = parseHostCommandLine(arguments);
    if (parsed.error.isNotEmpty())
    {
        printHostMessage(parsed.error + "\nTry 'orbela-host --help'.");
        return static_cast<int>(HostExitCode::usageError);
    }

    switch (parsed.options.command)
    {
        case HostCommand::process: return static_cast<int>(runProcess(parsed.options));
        case HostCommand::instances: return static_cast<int>(runInstances(parsed.options));
        case HostCommand::compare: return static_cast<int>(runCompare(parsed.options));
        case HostCommand::editor: return static_cast<int>(runEditor(parsed.options));
        case HostCommand::showHelp: break;
    }
    std::cout << hostHelpText();
    return static_cast<int>(HostExitCode::ok);
}
