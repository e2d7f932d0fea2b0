#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/host/EditorRun.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The processor's own editor in a real window on a private X server, while an audio thread plays
// music through the processor, another thread automates every parameter with gestures, the
// message thread saves and loads the state, and the editor is closed and reopened. Run by the
// ThreadSanitizer build (make tsan) as well as the suite.
namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int kBlockSize = 512;
constexpr double kAutomationSeconds = 6.0;
constexpr int kReopenings = 20;

TEST(EditorOpenStress, AudioAutomationStateAndReopeningRunWhileTheEditorShows)
{
    std::string whyNot;
    const auto display = VirtualDisplay::start(1920, 1200, whyNot);
    if (display == nullptr)
        GTEST_SKIP() << "X cannot start here: " << whyNot;
    // Before JUCE starts, so that its windows go to this display.
    setenv("DISPLAY", display->name().c_str(), 1);

    {
        const juce::ScopedJuceInitialiser_GUI juceRuntime;
        OrbelaProcessor processor;
        processor.setRateAndBufferSizeDetails(kSampleRate, kBlockSize);
        processor.prepareToPlay(kSampleRate, kBlockSize);

        EditorPlan plan;
        plan.reopenCount = kReopenings;
        plan.automationSeconds = kAutomationSeconds;
        plan.quitAfterSeconds = kAutomationSeconds + 1.0;
        plan.readCommandsFromStdin = false;
        const bool shown = runEditorOn(processor,
                                       [&processor](const juce::String& id) { return processor.apvts.getParameter(id); },
                                       plan, kSampleRate, kBlockSize);
        EXPECT_TRUE(shown);
        EXPECT_EQ(processor.getActiveEditor(), nullptr) << "an editor outlived its window";
        for (const auto& parameter : kParameters)
        {
            const char* id = parameter.id;
            const float value = processor.paramValues.at(id)->load();
            const auto range = processor.apvts.getParameterRange(id);
            EXPECT_TRUE(value >= range.start && value <= range.end) << id << " = " << value;
        }
    }
    unsetenv("DISPLAY");
}
} // namespace
