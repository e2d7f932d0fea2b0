/*
 * Opens the plug-in's editor on a live instance, optionally with music to play through it. The
 * instance is loaded, set and prepared in real-time mode before the options are gathered into an
 * EditorPlan and handed to runEditorOn. Each step that fails prints its reason and ends the
 * command.
 */
#include "tools/host/EditorCommand.h"

#include "tools/host/AudioFileIo.h"
#include "tools/host/BlockProcessing.h"
#include "tools/host/EditorRun.h"
#include "tools/host/HostConsole.h"
#include "tools/host/HostedInstance.h"
#include "tools/host/HostedParameters.h"

namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int kChannels = 2;
} // namespace

HostExitCode runEditor(const HostOptions& options)
{
    // Declared before the instance so that it is destroyed after it; an LV2 instance needs its
    // loader to the end.
    PluginLoader loader;
    auto instance = openHostedInstance(loader, options, kSampleRate);
    if (instance == nullptr)
        return HostExitCode::failure;
    if (const auto applied = applyPlainSettings(*instance, options.format, options.parameters); applied.failed())
    {
        printHostMessage(applied.getErrorMessage());
        return HostExitCode::usageError;
    }
    if (! prepareForChannels(*instance, kChannels, kSampleRate, options.blockSize, false))
    {
        printHostMessage("the plug-in refused a stereo layout");
        return HostExitCode::failure;
    }

    EditorPlan plan;
    if (options.musicToPlay)
    {
        AudioFileContents music;
        if (const auto read = readAudioFile(*options.musicToPlay, music); read.failed())
        {
            printHostMessage(read.getErrorMessage());
            return HostExitCode::failure;
        }
        // The samples are not resampled here: a 44.1 kHz file taken as 48 kHz would play about
        // 1.09 times too fast. The approximate comparison tolerates rounding in the stored rate.
        if (! juce::approximatelyEqual(music.sampleRate, kSampleRate))
        {
            printHostMessage("--play needs a file at 48 kHz; " + options.musicToPlay->getFileName() + " is at "
                             + juce::String(music.sampleRate) + " Hz");
            return HostExitCode::failure;
        }
        plan.music = std::move(music.samples);
    }
    if (options.windowSize)
        plan.windowSize = juce::Point<int>(options.windowSize->width, options.windowSize->height);
    plan.reopenCount = options.reopenCount;
    plan.automationSeconds = options.automationSeconds;
    plan.quitAfterSeconds = options.quitAfterSeconds;

    // The lookup below captures this reference, so the instance must stay alive until runEditorOn
    // returns.
    auto& hosted = *instance;
    const bool shown = runEditorOn(hosted,
                                   [&hosted, format = options.format](const juce::String& id)
                                   { return findHostedParameter(hosted, format, id); },
                                   plan, kSampleRate, options.blockSize);
    // Comes before the check of shown, so that the prepared instance is released whether or not an
    // editor appeared.
    instance->releaseResources();
    if (! shown)
    {
        printHostMessage("the plug-in has no editor");
        return HostExitCode::failure;
    }
    return HostExitCode::ok;
}
