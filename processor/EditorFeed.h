#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <atomic>

// What each audio block leaves for the editor's animation: a ring of recent mono output samples
// and a decaying peak. Written by the audio thread only and read lock-free by the message thread,
// which tolerates a half-updated ring.
inline constexpr int kScopeSize = 4096;
using ScopeRing = std::array<std::atomic<float>, kScopeSize>;

// Appends the block's first numChannels (1 or 2) channels, mixed to mono, to the ring, and raises
// the peak to the block's largest magnitude or lets it decay by 0.9 per block.
void publishToEditor(const juce::AudioBuffer<float>& buffer, int numChannels, ScopeRing& scopeRing,
                     std::atomic<int>& scopeWritePos, std::atomic<float>& peakLevel) noexcept;
