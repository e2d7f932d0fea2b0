/*
 * Turns one snapshot of the controls into the profile the engine glides towards. The place is
 * first blended with neutral by amount, then the controls shift or scale the blended fields, and
 * the high-pass is limited last. Frequencies are in log2 Hz, so adding to one moves it by octaves.
 */
#include "engine/PlaceResolution.h"

#include "catalogue/PlaceTable.h"
#include "catalogue/PlaceProfile.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float lowestHighPassLog2 = 3.321928f;   // 10 Hz
constexpr float highestHighPassLog2 = 11.965784f; // 4000 Hz

// Levels, gains and main cutoffs move from neutral towards the place by a; Q values, bell
// frequencies, times and rates are the place's own at any amount.
PlaceProfile blendWithNeutral(const PlaceProfile& place, float a) noexcept
{
    // Cutoffs blend in log2 Hz, so halfway between 10 Hz and 4000 Hz is 200 Hz, not 2005 Hz.
    const PlaceProfile& neutral = neutralProfile();
    PlaceProfile blended;
    for (int k = 0; k < PlaceProfile::kNumFields; ++k)
    {
        if (profileFields[static_cast<std::size_t>(k)].blend == FieldBlend::place)
            blended[k] = place[k];
        else
            blended[k] = neutral[k] + (place[k] - neutral[k]) * a;
    }
    return blended;
}
} // namespace

PlaceProfile resolveProfile(const ControlSnapshot& s) noexcept
{
    const float a = std::clamp(s.amount, 0.0f, 1.0f);
    PlaceProfile p = blendWithNeutral(placeTable()[static_cast<std::size_t>(s.place)].profile, a);

    // Additive controls scale with amount, so amount 0 stays neutral whatever they say.
    p.lowPassHz += 1.5f * s.bright * a;
    p.dullHz += 1.5f * s.bright * a;
    // At full amount, a lowcut of 1 adds 1.5 octaves, about 2.83 times the frequency.
    p.highPassHz += 1.5f * s.lowcut * a;
    p.bell3Db += s.bass * a;
    p.bell1Db += s.presence * a;
    p.trimDb += placeTrimDb(s.place) * a;

    p.echoLevel *= s.ambience;
    p.tailLevel *= s.ambience;
    p.earlyMs *= std::exp2(s.size);
    p.reverbALevel *= s.ambience;
    // Decay follows size less steeply than earlyMs: a size of 1 gives 1.74 times the decay but
    // twice the early time.
    p.reverbADecayS *= std::exp2(0.8f * s.size);
    p.reverbBLevel *= s.ambience;
    p.reverbBDecayS *= std::exp2(0.8f * s.size);

    // A distance of 1 at full amount leaves about 0.44 of the direct level; negative distances
    // raise it, up to 1.
    p.directLevel = std::clamp(p.directLevel * std::exp2(-1.2f * s.distance * a), 0.0f, 1.0f);
    // Only positive distances darken the air cutoff; negative ones leave it alone.
    p.airHz += (s.distance > 0.0f ? -1.5f * s.distance : 0.0f) * a;
    p.stereoWidth = std::clamp(p.stereoWidth * s.width, 0.0f, 2.0f);

    p.leakLevel *= s.leak;
    p.earlyLevel *= s.ambience;
    p.driveAmount = std::min(p.driveAmount * s.drive, 1.0f);
    p.clipAmount = std::min(p.clipAmount * s.drive, 1.0f);
    p.compAmount = std::min(p.compAmount * s.comp, 1.0f);

    p.rattleLevel *= s.rattle;
    p.hissLevel *= s.noise;
    p.crackleRate *= s.noise;
    p.rumbleLevel *= s.noise;
    p.fadeDepth *= s.noise;
    p.squelchLevel *= s.noise;
    p.beepLevel *= s.noise;
    p.washLevel *= s.noise;
    p.dropoutRate = std::min(p.dropoutRate * s.noise, 1.0f);
    p.tremoloDepth = std::min(p.tremoloDepth * s.noise, 1.0f);
    p.wowMs = std::min(p.wowMs * s.noise, 1.5f);
    p.flutterMs = std::min(p.flutterMs * s.noise, 1.5f);

    // Comes after the lowcut shift, which can push the blended cutoff past either limit.
    p.highPassHz = std::clamp(p.highPassHz, lowestHighPassLog2, highestHighPassLog2);
    return p;
}
