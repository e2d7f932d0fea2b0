/*
 * Leaves each processed block to the editor as mono samples in a ring and a decaying peak, sharing
 * both through atomics.
 */
#include "processor/EditorFeed.h"

void publishToEditor(const juce::AudioBuffer<float>& buffer, int numChannels, ScopeRing& scopeRing,
                     std::atomic<int>& scopeWritePos, std::atomic<float>& peakLevel) noexcept
{
    const int numSamples = buffer.getNumSamples();
    const float* left = buffer.getReadPointer(0);
    const float* right = numChannels > 1 ? buffer.getReadPointer(1) : nullptr;

    int position = scopeWritePos.load(std::memory_order_relaxed);
    for (int i = 0; i < numSamples; ++i)
    {
        const float mono = right != nullptr ? (left[i] + right[i]) * 0.5f : left[i];
        scopeRing[static_cast<size_t>(position)].store(mono, std::memory_order_relaxed);
        // The mask wraps the index because kScopeSize is a power of two: (4095 + 1) & 4095 = 0.
        position = (position + 1) & (kScopeSize - 1);
    }
    scopeWritePos.store(position, std::memory_order_relaxed);

    float blockPeak = 0.0f;
    for (int channel = 0; channel < numChannels; ++channel)
        blockPeak = std::max(blockPeak, buffer.getMagnitude(channel, 0, numSamples));
    // From a peak of 1.0, two silent blocks give 0.9 and then 0.81.
    peakLevel.store(std::max(blockPeak, 0.9f * peakLevel.load()));
}
