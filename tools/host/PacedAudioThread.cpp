#include "tools/host/PacedAudioThread.h"

#include "tools/host/MusicLikeSignal.h"

#include <algorithm>

namespace
{
constexpr int kChannels = 2;
// Four bars at 120 bpm, the whole pattern of the signal.
constexpr double kLoopSeconds = 8.0;
// Behind by more than this (a stalled machine), the thread starts a new schedule instead of racing.
constexpr double kMaxLagMilliseconds = 500.0;
} // namespace

PacedAudioThread::PacedAudioThread(juce::AudioProcessor& processorToRun, double sampleRate, int blockSize)
    : juce::Thread("orbela-host audio"),
      processor(processorToRun),
      blockMilliseconds(1000.0 * blockSize / sampleRate),
      loop(makeMusicLikeSignal(sampleRate, static_cast<int>(kLoopSeconds * sampleRate))),
      block(kChannels, blockSize)
{
}

PacedAudioThread::~PacedAudioThread()
{
    stop();
}

void PacedAudioThread::start()
{
    startThread(juce::Thread::Priority::high);
}

void PacedAudioThread::stop()
{
    stopThread(-1);
}

void PacedAudioThread::run()
{
    double due = juce::Time::getMillisecondCounterHiRes();
    while (! threadShouldExit())
    {
        processNextBlock();
        due += blockMilliseconds;
        const double now = juce::Time::getMillisecondCounterHiRes();
        if (now - due > kMaxLagMilliseconds)
            due = now;
        if (due > now)
            wait(due - now);
    }
}

void PacedAudioThread::processNextBlock()
{
    const int length = block.getNumSamples();
    for (int done = 0; done < length;)
    {
        const int run = std::min(length - done, loop.getNumSamples() - loopPosition);
        for (int channel = 0; channel < kChannels; ++channel)
            block.copyFrom(channel, done, loop, channel, loopPosition, run);
        done += run;
        loopPosition = (loopPosition + run) % loop.getNumSamples();
    }
    // Hosts hold the processor's callback lock around each block, as JUCE's own player does.
    const juce::ScopedLock hold(processor.getCallbackLock());
    processor.processBlock(block, midi);
    midi.clear();
}
