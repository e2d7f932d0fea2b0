#pragma once

#include "tools/host/PluginFormatKind.h"
#include "tools/host/PluginLoader.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>

// Where the parameters of a format stand in a host's list.
enum class ParameterOrder
{
    hostOrder,  // the plug-in's own order
    byUri,      // sorted by URI: an LV2 bundle carries no order for its parameters
};

// One plug-in format as JUCE's host for it shows the plug-in, with what that format can carry.
struct FormatUnderTest
{
    PluginFormatKind kind;
    const char* bundlePath;
    ParameterOrder parameterOrder;
    bool valueTextsFromPlugin;      // false: the host prints plain numbers
    bool choiceNamesReadAsLatin1;   // the host misreads the UTF-8 of the place names
    bool monoLayout;                // false: the bundle's ports are fixed at stereo
    double reportedTailSeconds;
    bool editorResizable;           // false: the host keeps the editor at the size it opens with
    bool reopensUnderAutomation;    // false: the editor is reopened only while no automation runs
};

// Both formats. LV2 has no parameter order, value texts or tail; JUCE's LV2 client writes only the
// default (stereo) ports into the bundle, and JUCE's LV2 host reads scale-point labels as Latin-1.
// JUCE's LV2 client lists ui:noUserResize among its UI's extensions whatever the editor, so JUCE's
// LV2 host offers no resizing. JUCE's LV2 host crashes now and then in its own message dispatch when
// its editor is closed and reopened while automation runs (and not without automation, nor in VST3).
inline constexpr std::array<FormatUnderTest, 2> kFormatsUnderTest { {
    { PluginFormatKind::vst3, ORBELA_VST3_BUNDLE, ParameterOrder::hostOrder, true, false, true, 2.5, true, true },
    { PluginFormatKind::lv2, ORBELA_LV2_BUNDLE, ParameterOrder::byUri, false, true, false, 0.0, false, false },
} };

// Names each parameterised test after its format.
std::string formatTestName(const ::testing::TestParamInfo<FormatUnderTest>& info);

// Lets gtest print a format in its messages.
void PrintTo(const FormatUnderTest& format, std::ostream* out);

// The format's bundle opened once per test, ready to make instances.
class HostedPluginTest : public ::testing::TestWithParam<FormatUnderTest>
{
protected:
    void SetUp() override;

    // A new instance at 48 kHz; null (with the test failed) when it cannot be made.
    std::unique_ptr<juce::AudioPluginInstance> newInstance();

    PluginFormatKind kind() const { return GetParam().kind; }

    PluginLoader loader;
};

// A loader with the VST3 bundle open; fails the test when it cannot be opened.
void openVst3(PluginLoader& loader);

// A folder under the temporary folder that is deleted with all it holds.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();

    juce::File file(const juce::String& name) const { return folder.getChildFile(name); }

private:
    const juce::File folder;
};

// What a child process printed (stdout and stderr) and its exit code.
struct ChildRun
{
    int exitCode = -1;
    juce::String output;
};

// Runs orbela-render with the arguments and waits for it.
ChildRun runRenderer(const juce::StringArray& arguments);

// The 100 Spanish place names in index order, as `orbela-render --list` prints them.
juce::StringArray placeNamesFromRenderer();

// JUCE's LV2 host reads scale-point labels byte by byte as Latin-1; this reads those bytes again as
// the UTF-8 they are.
juce::String rereadAsUtf8(const juce::String& readAsLatin1);
