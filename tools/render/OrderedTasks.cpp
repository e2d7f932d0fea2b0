/*
 * Spreads numbered tasks over a thread pool while the calling thread walks through their slots in
 * order, waiting for each and then printing what it held. A job writes to its own slot alone, and
 * setting the finished flag under the mutex hands the slot's result and output over to the calling
 * thread.
 */
#include "tools/render/OrderedTasks.h"

#include "tools/render/Console.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace
{
// How often the progress bar is redrawn while the next task in order is still running.
constexpr std::chrono::milliseconds kProgressInterval { 100 };

struct TaskSlot
{
    HeldOutput output;
    juce::Result result = juce::Result::ok();
    std::atomic<float> shareDone { 0.0f };
    bool finished = false;  // guarded by the batch's mutex
};

// Needs at least one slot; the call sits inside the loop over the slots, so an empty batch does
// not reach the division.
float shareOfAllDone(const std::vector<TaskSlot>& slots)
{
    float sum = 0.0f;
    for (const auto& slot : slots)
        sum += slot.shareDone.load(std::memory_order_relaxed);
    return sum / static_cast<float>(slots.size());
}
} // namespace

// The thread count is kept between 1 and the number of tasks: 16 workers for 3 tasks gives 3
// threads, and 0 workers gives 1.
bool runTasksInOrder(int count, int workers, const juce::String& label, const BatchTask& task)
{
    std::vector<TaskSlot> slots(static_cast<std::size_t>(count));
    std::mutex mutex;
    std::condition_variable finishedOne;

    // Declared after what the jobs use, so that its destructor waits for them before those go.
    juce::ThreadPool pool(juce::ThreadPoolOptions {}
                              .withThreadName("orbela-render")
                              .withNumberOfThreads(std::clamp(workers, 1, std::max(count, 1))));
    for (int index = 0; index < count; ++index)
    {
        pool.addJob([&, index] {
            auto& slot = slots[static_cast<std::size_t>(index)];
            {
                // The inner block ends the hold before the slot is marked finished, so the output
                // is complete when the calling thread releases it.
                const HoldOutput hold(slot.output);
                slot.result = task(index, [&slot](float share) { slot.shareDone.store(share, std::memory_order_relaxed); });
            }
            slot.shareDone.store(1.0f, std::memory_order_relaxed);
            // Without the lock, the flag could change between the waiter's test and its sleep, and
            // the wake-up would be missed.
            const std::lock_guard<std::mutex> lock(mutex);
            slot.finished = true;
            finishedOne.notify_all();
        });
    }

    ProgressBar bar(label);
    for (auto& slot : slots)
    {
        {
            std::unique_lock<std::mutex> lock(mutex);
            while (! finishedOne.wait_for(lock, kProgressInterval, [&slot] { return slot.finished; }))
            {
                // Drawing happens unlocked so that jobs can report their end meanwhile.
                lock.unlock();
                bar.update(shareOfAllDone(slots));
                lock.lock();
            }
        }
        bar.clear();
        slot.output.release();
        if (slot.result.failed())
        {
            printError(slot.result.getErrorMessage());
            // Drops the queued jobs and, with a negative timeout, waits without limit for the
            // running ones, which are not interrupted.
            pool.removeAllJobs(false, -1);
            return false;
        }
    }
    return true;
}

int workerCount(std::optional<int> requested)
{
    return requested.value_or(juce::SystemStats::getNumCpus());
}
