#include "tools/render/DemoClip.h"

#include "engine/Lcg.h"
#include "engine/OnePole.h"
#include "engine/Svf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
constexpr float kRate = static_cast<float>(kDemoSampleRate);
constexpr float kPi = 3.14159265f;
constexpr int kSixteenth = 7500;  // samples of a sixteenth note at 96 BPM
constexpr int kStepsPerBar = 16;
constexpr int kFinalStep = 5 * kStepsPerBar;             // one intro bar, four bars of groove, then a last hit
constexpr int kLength = (kFinalStep + 8) * kSixteenth;  // half a bar for the last hit to ring
constexpr float kPeakDb = -3.0f;

float midiHz(float note)
{
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

float stepSeconds(float steps)
{
    return steps * static_cast<float>(kSixteenth) / kRate;
}

// A linear attack, the note held for its length, then an exponential release (all in seconds).
float noteEnvelope(float t, float attack, float length, float release)
{
    const float rise = std::min(1.0f, t / attack);
    return t < length ? rise : rise * std::exp(-(t - length) / release);
}

// Adds seconds of a mono sound at sample start, placed at pan (-1 left to 1 right) with equal power;
// sound(t) gives the sample at t seconds after the start.
template <typename Sound>
void addSound(juce::AudioBuffer<float>& mix, int start, float seconds, float pan, Sound&& sound)
{
    const float angle = (pan + 1.0f) * 0.25f * kPi;
    const float leftGain = std::cos(angle);
    const float rightGain = std::sin(angle);
    const int end = std::min(mix.getNumSamples(), start + static_cast<int>(seconds * kRate));
    float* left = mix.getWritePointer(0);
    float* right = mix.getWritePointer(1);
    for (int i = start; i < end; ++i)
    {
        const float x = sound(static_cast<float>(i - start) / kRate);
        left[i] += x * leftGain;
        right[i] += x * rightGain;
    }
}

class Sine
{
public:
    // The next sample of a sine at hz.
    float next(float hz)
    {
        phase += hz / kRate;
        phase -= std::floor(phase);
        return std::sin(2.0f * kPi * phase);
    }

private:
    float phase = 0.0f;
};

// Sawtooth whose jumps are smoothed by a polynomial step (polyBLEP), so high notes do not alias.
class Saw
{
public:
    explicit Saw(float startPhase = 0.0f) : phase(startPhase) {}

    // The next sample of a sawtooth at hz, -1 to 1.
    float next(float hz)
    {
        const float step = hz / kRate;
        phase += step;
        if (phase >= 1.0f)
            phase -= 1.0f;
        return 2.0f * phase - 1.0f - stepCorrection(phase, step);
    }

private:
    static float stepCorrection(float t, float step)
    {
        if (t < step)
        {
            const float x = t / step;
            return x + x - x * x - 1.0f;
        }
        if (t > 1.0f - step)
        {
            const float x = (t - 1.0f) / step;
            return x * x + x + x + 1.0f;
        }
        return 0.0f;
    }

    float phase;
};

void addKick(juce::AudioBuffer<float>& mix, int start, Lcg& noise)
{
    Sine body;
    addSound(mix, start, 0.5f, 0.0f, [&](float t) {
        const float hz = 48.0f + 100.0f * std::exp(-t / 0.03f);
        const float click = 0.3f * noise.bipolar() * std::exp(-t / 0.002f);
        return body.next(hz) * std::exp(-t / 0.18f) + click;
    });
}

void addSnare(juce::AudioBuffer<float>& mix, int start, Lcg& noise)
{
    Sine body;
    Svf wires;
    wires.design(2500.0f, 1.4f, kDemoSampleRate);
    addSound(mix, start, 0.4f, 0.05f, [&](float t) {
        const float tone = 0.6f * body.next(185.0f) * std::exp(-t / 0.045f);
        const float rattle = 1.4f * wires.tick(noise.bipolar()).band * std::exp(-t / 0.11f);
        return 0.55f * (tone + rattle);
    });
}

void addHat(juce::AudioBuffer<float>& mix, int start, float decaySeconds, float gain, Lcg& noise)
{
    Svf sizzle;
    sizzle.design(7500.0f, 1.0f, kDemoSampleRate);
    addSound(mix, start, 6.0f * decaySeconds, 0.5f, [&](float t) {
        return gain * sizzle.tick(noise.bipolar()).high * std::exp(-t / decaySeconds);
    });
}

// A sine sub under a filtered saw, softly clipped so small speakers still carry its harmonics.
void addBassNote(juce::AudioBuffer<float>& mix, int start, float steps, float note)
{
    Sine sub;
    Saw edge;
    Svf tone;
    tone.design(520.0f, 0.9f, kDemoSampleRate);
    const float hz = midiHz(note);
    const float length = stepSeconds(steps) - 0.02f;
    addSound(mix, start, length + 0.1f, 0.0f, [&](float t) {
        const float raw = sub.next(hz) + 0.7f * tone.tick(edge.next(hz)).low;
        const float decay = 0.7f + 0.3f * std::exp(-t / 0.12f);
        return 0.5f * std::tanh(1.6f * raw * decay * noteEnvelope(t, 0.004f, length, 0.015f));
    });
}

// Each note of the chord as two slightly detuned saws, one to each side, through a soft low-pass.
void addPadChord(juce::AudioBuffer<float>& mix, int start, float steps, const std::array<float, 3>& notes)
{
    const float length = stepSeconds(steps) - 0.05f;
    for (const float note : notes)
    {
        for (const float side : { -1.0f, 1.0f })
        {
            Saw saw(side > 0.0f ? 0.37f : 0.0f);
            Svf warmth;
            warmth.design(1400.0f, 1.3f, kDemoSampleRate);
            const float hz = midiHz(note + 0.07f * side);
            addSound(mix, start, length + 1.5f, 0.9f * side, [&](float t) {
                return 0.06f * warmth.tick(saw.next(hz)).low * noteEnvelope(t, 0.08f, length, 0.3f);
            });
        }
    }
}

void addDrums(juce::AudioBuffer<float>& mix, Lcg& noise)
{
    for (int step = 8; step < kStepsPerBar; step += 2)
        addHat(mix, step * kSixteenth, 0.02f, 0.1f, noise);

    // The dembow: kick on every beat, snare on the fourth and seventh sixteenth of each half bar.
    for (int bar = 1; bar < 5; ++bar)
    {
        const int barStep = bar * kStepsPerBar;
        for (const int step : { 0, 4, 8, 12 })
            addKick(mix, (barStep + step) * kSixteenth, noise);
        for (const int step : { 3, 6, 11, 14 })
            addSnare(mix, (barStep + step) * kSixteenth, noise);
        for (int step = 0; step < kStepsPerBar; step += 2)
            addHat(mix, (barStep + step) * kSixteenth, 0.02f, step % 4 == 2 ? 0.15f : 0.1f, noise);
        for (const int step : { 7, 15 })
            addHat(mix, (barStep + step) * kSixteenth, 0.09f, 0.08f, noise);
    }
    addKick(mix, kFinalStep * kSixteenth, noise);
}

// Bars of A minor, A minor, F, C, G and the last hit on A minor: bass root and pad voicing.
struct Chord
{
    float root;
    std::array<float, 3> pad;
};

constexpr std::array<Chord, 6> kChords { {
    { 33.0f, { 57.0f, 60.0f, 64.0f } },
    { 33.0f, { 57.0f, 60.0f, 64.0f } },
    { 29.0f, { 57.0f, 60.0f, 65.0f } },
    { 36.0f, { 55.0f, 60.0f, 64.0f } },
    { 31.0f, { 55.0f, 59.0f, 62.0f } },
    { 33.0f, { 57.0f, 60.0f, 64.0f } },
} };

// The bass follows the dembow: start step and length of each note, in sixteenths.
struct BassHit
{
    int step;
    int steps;
};

constexpr std::array<BassHit, 6> kBassPattern { { { 0, 3 }, { 3, 3 }, { 6, 2 }, { 8, 3 }, { 11, 3 }, { 14, 2 } } };

void addHarmony(juce::AudioBuffer<float>& mix)
{
    for (int bar = 0; bar < 5; ++bar)
    {
        const int barStep = bar * kStepsPerBar;
        addPadChord(mix, barStep * kSixteenth, kStepsPerBar, kChords[static_cast<std::size_t>(bar)].pad);
        if (bar == 0)
            continue;
        for (const auto& hit : kBassPattern)
            addBassNote(mix, (barStep + hit.step) * kSixteenth, static_cast<float>(hit.steps),
                        kChords[static_cast<std::size_t>(bar)].root);
    }
    addPadChord(mix, kFinalStep * kSixteenth, 4.0f, kChords.back().pad);
    addBassNote(mix, kFinalStep * kSixteenth, 6.0f, kChords.back().root);
}

// First three formants (Hz) of the vowels a, e, i, o, u of an adult voice.
enum class Vowel
{
    a,
    e,
    i,
    o,
    u,
};

constexpr std::array<std::array<float, 3>, 5> kFormantHz { {
    { 730.0f, 1090.0f, 2440.0f },
    { 530.0f, 1840.0f, 2480.0f },
    { 270.0f, 2290.0f, 3010.0f },
    { 570.0f, 840.0f, 2410.0f },
    { 300.0f, 870.0f, 2240.0f },
} };
constexpr std::array<float, 3> kFormantBandwidthHz { 90.0f, 110.0f, 150.0f };
constexpr std::array<float, 3> kFormantGain { 1.0f, 0.6f, 0.4f };

// One sung syllable: start and length in sixteenths, MIDI note, vowel.
struct SungNote
{
    float start;
    float steps;
    float note;
    Vowel vowel;
};

// Phrases with rests between them, so the line starts and stops like speech.
const std::vector<SungNote>& melody()
{
    static const std::vector<SungNote> notes {
        { 4, 2, 64, Vowel::o },  { 6, 2, 67, Vowel::e },  { 8, 5, 69, Vowel::a },  { 14, 2, 67, Vowel::i },
        { 18, 2, 69, Vowel::a }, { 20, 3, 72, Vowel::e }, { 23, 2, 69, Vowel::i }, { 26, 4, 67, Vowel::o },
        { 34, 2, 65, Vowel::u }, { 36, 2, 69, Vowel::a }, { 38, 2, 65, Vowel::e }, { 40, 6, 64, Vowel::o },
        { 50, 2, 64, Vowel::e }, { 52, 2, 67, Vowel::i }, { 54, 4, 72, Vowel::a }, { 58, 4, 67, Vowel::o },
        { 66, 2, 67, Vowel::e }, { 68, 2, 71, Vowel::i }, { 70, 4, 74, Vowel::a }, { 74, 2, 71, Vowel::o },
        { 78, 2, 72, Vowel::e }, { 80, 6, 69, Vowel::a },
    };
    return notes;
}

// A buzzy source (saw and a little breath) through three band-passes at the formants of the
// current vowel; pitch and formants glide from note to note, with vibrato on held notes.
void addVoice(juce::AudioBuffer<float>& mix, Lcg& noise)
{
    const auto& notes = melody();
    Saw glottis;
    Sine vibrato;
    std::array<Svf, 3> formants;
    OnePole pitchOctaves;
    std::array<OnePole, 3> formantOctaves;
    pitchOctaves.designTime(0.03f, kDemoSampleRate);
    for (auto& glide : formantOctaves)
        glide.designTime(0.045f, kDemoSampleRate);
    const float attack = OnePole::timeCoefficient(0.015f, kDemoSampleRate);
    const float release = OnePole::timeCoefficient(0.06f, kDemoSampleRate);

    std::size_t upcoming = 0;
    const SungNote* current = &notes.front();
    float gate = 0.0f;
    std::array<float, 3> formantHz {};
    float* left = mix.getWritePointer(0);
    float* right = mix.getWritePointer(1);
    for (int i = 0; i < kLength; ++i)
    {
        const float step = static_cast<float>(i) / static_cast<float>(kSixteenth);
        while (upcoming < notes.size() && notes[upcoming].start <= step)
            current = &notes[upcoming++];
        const float sinceStart = stepSeconds(step - current->start);
        const bool sounding = step >= current->start && step < current->start + current->steps;
        gate += ((sounding ? 1.0f : 0.0f) - gate) * (sounding ? attack : release);

        const float depth = 0.3f * std::clamp((sinceStart - 0.15f) / 0.25f, 0.0f, 1.0f);
        const float octaves = pitchOctaves.tick(std::log2(midiHz(current->note)));
        const float hz = std::exp2(octaves + depth / 12.0f * vibrato.next(5.5f));

        const auto& vowel = kFormantHz[static_cast<std::size_t>(current->vowel)];
        for (std::size_t k = 0; k < 3; ++k)
            formantHz[k] = std::exp2(formantOctaves[k].tick(std::log2(vowel[k])));
        if (i % 16 == 0)
        {
            for (std::size_t k = 0; k < 3; ++k)
                formants[k].design(formantHz[k], kFormantBandwidthHz[k] / formantHz[k], kDemoSampleRate);
        }

        const float source = glottis.next(hz) + 0.05f * noise.bipolar();
        float voice = 0.0f;
        for (std::size_t k = 0; k < 3; ++k)
            voice += kFormantGain[k] * (kFormantBandwidthHz[k] / formantHz[k]) * formants[k].tick(source).band;
        left[i] += 0.9f * gate * voice;
        right[i] += 0.9f * gate * voice;
    }
}
} // namespace

juce::AudioBuffer<float> makeDemoClip()
{
    juce::AudioBuffer<float> mix(2, kLength);
    mix.clear();
    Lcg noise;
    noise.seed();
    addDrums(mix, noise);
    addHarmony(mix);
    addVoice(mix, noise);

    const float peak = mix.getMagnitude(0, kLength);
    mix.applyGain(juce::Decibels::decibelsToGain(kPeakDb) / peak);
    return mix;
}
