#pragma once

#include "tools/render/Progress.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>

// One task of a batch: it does the work numbered index, reports the share of it done through
// onProgress and says whether it succeeded.
using BatchTask = std::function<juce::Result(int index, const ProgressCallback& onProgress)>;

// Runs tasks 0 to count - 1 on up to `workers` threads, started in number order, under one
// progress bar named label. What each task prints (printLine, printWarning, printError) is held
// and printed on the calling thread in number order, each task's as soon as it and every task
// before it have finished, so the output reads as if they had run one after another. A failed
// task's message is printed as an error after its lines and ends the batch: tasks not yet started
// are dropped and those running are awaited. Returns whether every task succeeded.
bool runTasksInOrder(int count, int workers, const juce::String& label, const BatchTask& task);

// The worker threads to use: the number asked for, or one per hardware thread.
int workerCount(std::optional<int> requested);
