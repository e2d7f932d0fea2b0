/*
 * Builds a new processor for each call, so no processor state carries over from one render to the
 * next.
 */
#include "tools/render/PlaceRender.h"

std::optional<juce::AudioBuffer<float>> renderPlace(int place, ProcessorSettings settings,
                                                    const juce::AudioBuffer<float>& input, double sampleRate,
                                                    int blockSize, Tail tail, const ProgressCallback& onProgress)
{
    OrbelaProcessor processor;
    // Changes this call's own copy, before applySettings runs.
    settings.place = place;
    applySettings(processor, settings);
    return renderThrough(processor, input, sampleRate, blockSize, tail, onProgress);
}
