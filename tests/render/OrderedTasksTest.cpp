#include "tools/render/Console.h"
#include "tools/render/OrderedTasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// The batch runner: tasks finishing out of order still print in order, and a failure stops the
// batch after the lines of the tasks before it.
namespace
{
struct Printed
{
    bool succeeded = false;
    juce::String out;  // the lines printed, without the last newline
    juce::String err;
};

// Runs count tasks on workers threads; task i sleeps longer the earlier it comes, so that later
// ones finish first, prints a line on each stream and fails when it is failAt.
Printed runSleepyTasks(int count, int workers, int failAt, std::atomic<int>& started)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Printed printed;
    printed.succeeded = runTasksInOrder(count, workers, "test", [&](int index, const ProgressCallback& onProgress) {
        ++started;
        std::this_thread::sleep_for(std::chrono::milliseconds(count - index));
        onProgress(0.5f);
        printLine("out " + juce::String(index));
        printWarning("err " + juce::String(index));
        return index == failAt ? juce::Result::fail("task " + juce::String(index) + " failed") : juce::Result::ok();
    });
    printed.out = juce::String(testing::internal::GetCapturedStdout()).trimEnd();
    printed.err = juce::String(testing::internal::GetCapturedStderr()).trimEnd();
    return printed;
}

juce::String numbered(const juce::String& prefix, int count)
{
    juce::StringArray lines;
    for (int index = 0; index < count; ++index)
        lines.add(prefix + juce::String(index));
    return lines.joinIntoString("\n");
}

TEST(OrderedTasks, PrintEachTasksLinesInNumberOrderWhateverTheThreads)
{
    for (const int workers : { 1, 2, 5, 40 })
    {
        SCOPED_TRACE(workers);
        std::atomic<int> started { 0 };
        const auto printed = runSleepyTasks(20, workers, -1, started);
        EXPECT_TRUE(printed.succeeded);
        EXPECT_EQ(started.load(), 20);
        EXPECT_EQ(printed.out, numbered("out ", 20));
        EXPECT_EQ(printed.err, numbered("orbela-render: warning: err ", 20));
    }
}

TEST(OrderedTasks, AFailureIsPrintedAfterItsLinesAndNothingOfTheTasksAfterIt)
{
    for (const int workers : { 1, 3 })
    {
        SCOPED_TRACE(workers);
        std::atomic<int> started { 0 };
        const auto printed = runSleepyTasks(30, workers, 4, started);
        EXPECT_FALSE(printed.succeeded);
        EXPECT_EQ(printed.out, numbered("out ", 5));
        EXPECT_EQ(printed.err, numbered("orbela-render: warning: err ", 5) + "\norbela-render: task 4 failed");
        // Tasks waiting for a thread are dropped; only those already running finish.
        EXPECT_LT(started.load(), 30);
    }
}
} // namespace
