/*
 * Feeds a processor with looped stereo audio, one block per block length of real time. The
 * constructor builds the loop and the block buffer up front, so the thread itself only copies,
 * processes and sleeps. The processor is held by reference and has to outlive this object, whose
 * destructor stops the thread.
 */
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

juce::AudioBuffer<float> stereoLoop(const juce::AudioBuffer<float>& music, double sampleRate)
{
    if (music.getNumSamples() == 0 || music.getNumChannels() == 0)
        return makeMusicLikeSignal(sampleRate, static_cast<int>(kLoopSeconds * sampleRate));
    juce::AudioBuffer<float> loop(kChannels, music.getNumSamples());
    // A mono source fills both sides: for channel 1 the index is held at 0, the only one there is.
    for (int channel = 0; channel < kChannels; ++channel)
        loop.copyFrom(channel, 0, music, std::min(channel, music.getNumChannels() - 1), 0, music.getNumSamples());
    return loop;
}
} // namespace

PacedAudioThread::PacedAudioThread(juce::AudioProcessor& processorToRun, const juce::AudioBuffer<float>& music,
                                   double sampleRate, int blockSize)
    : juce::Thread("orbela-host audio"),
      processor(processorToRun),
      blockMilliseconds(1000.0 * blockSize / sampleRate),
      loop(stereoLoop(music, sampleRate)),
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
    // A timeout of -1 waits as long as it takes, so the thread no longer uses the members or the
    // processor once this returns.
    stopThread(-1);
}

void PacedAudioThread::run()
{
    double due = juce::Time::getMillisecondCounterHiRes();
    while (! threadShouldExit())
    {
        processNextBlock();
        // The deadline moves on from the previous deadline, not from the current time, so late
        // wake-ups do not add up. At 48 kHz a block of 512 adds about 10.67 ms.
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
        // A block can cross the end of the loop, or even be longer than it. With a loop of 1000
        // samples, position 900 and a block of 512, the first pass copies 100, the second 412, and
        // the position ends at 412.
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
