#include "catalogue/PlacesInHertz.h"

const TenPlaces& effectPlaces()
{
    static constexpr TenPlaces places {{
        // Soft focus: a dulled top, a vast slow reverb, a gentle sway, wider than the room.
        { "Soñando", "Dreaming", {
            .wowMs = 0.25, .lowPassHz = 8000,
            .reverbALevel = 0.7, .reverbADecayS = 4, .reverbAPreMs = 40,
            .dullHz = 3000, .dullSlope = 0.3,
            .reverbBLevel = 0.3, .reverbBDecayS = 2.5, .reverbBDampHz = 4000,
            .directLevel = 0.5, .airHz = 9000, .stereoWidth = 1.3 } },

        // A memory replayed from old tape: narrow, unsteady, hissy, repeating in the distance.
        { "Flashback", "Flashback", {
            .wowMs = 0.3, .flutterMs = 0.3, .highPassHz = 200, .lowPassHz = 5000,
            .bell1Hz = 1200, .bell1Db = 3, .bell1Q = 0.9,
            .driveAmount = 0.25,
            .reverbALevel = 0.4, .reverbADecayS = 2, .reverbAPreMs = 30,
            .directLevel = 0.7, .echoLevel = 0.3, .echoMs = 350, .hissLevel = 0.3,
            .stereoWidth = 0.6 } },

        // Far away outdoors: little direct sound, the top lost to air, mostly reverb.
        { "A lo lejos", "In the distance", {
            .highPassHz = 50,
            .reverbALevel = 0.7, .reverbADecayS = 2.8, .reverbAPreMs = 50,
            .earlyLevel = 0.4, .earlyMs = 3, .earlyDampHz = 2500,
            .directLevel = 0.25, .airHz = 4000, .stereoWidth = 0.5 } },

        // Right at the ear: proximity warmth, breathy air on top, dry and close.
        { "Susurro al oído", "Whisper in your ear", {
            .highPassHz = 30,
            .bell1Hz = 5000, .bell1Db = 4, .bell1Q = 0.7, .bell2Hz = 250, .bell2Db = 3, .bell2Q = 0.8,
            .driveAmount = 0.15, .compAmount = 0.6,
            .bell3Hz = 120, .bell3Db = 5, .bell3Q = 0.8, .stereoWidth = 0.4 } },

        // Singing into a spinning fan: the blades chop the voice, their wind blows over it.
        { "Voz de ventilador", "Fan voice", {
            .highPassHz = 100, .lowPassHz = 9000,
            .bell1Hz = 2000, .bell1Db = 2, .bell1Q = 0.8,
            .earlyLevel = 0.2, .earlyMs = 0.3, .earlyDampHz = 4000,
            .washLevel = 0.3, .tremoloDepth = 0.85, .tremoloHz = 14, .stereoWidth = 0.3 } },

        // A bullhorn at a march: a clipping, ringing horn bounced off the buildings.
        { "Megáfono de protesta", "Protest megaphone", {
            .highPassHz = 600, .highPassQ = 1.5, .lowPassHz = 4000,
            .bell1Hz = 1800, .bell1Db = 8, .bell1Q = 1.4,
            .driveAmount = 0.7, .clipAmount = 0.7, .boxAmount = 0.6, .compAmount = 0.5,
            .reverbALevel = 0.2, .reverbADecayS = 1.5, .reverbAPreMs = 25,
            .directLevel = 0.9, .echoLevel = 0.2, .echoMs = 250, .stereoWidth = 0 } },

        // Only a thin, wavering upper band survives, drifting in a huge cold space.
        { "Voz fantasma", "Ghost voice", {
            .wowMs = 0.6, .highPassHz = 1500, .highPassQ = 0.9, .lowPassHz = 6000,
            .bell1Hz = 3000, .bell1Db = 3, .bell1Q = 0.9,
            .reverbALevel = 0.6, .reverbADecayS = 5, .reverbAPreMs = 50,
            .reverbBLevel = 0.3, .reverbBDecayS = 2, .reverbBDampHz = 3000,
            .directLevel = 0.3, .airHz = 7000, .echoLevel = 0.25, .echoMs = 380,
            .hissLevel = 0.1, .stereoWidth = 1.3 } },

        // A voice down a string into a can: a narrow, peaky, ringing metal band.
        { "Teléfono de latas", "Tin-can phone", {
            .highPassHz = 700, .highPassQ = 1.8, .lowPassHz = 2600,
            .bell1Hz = 1100, .bell1Db = 7, .bell1Q = 2.2, .bell2Hz = 2000, .bell2Db = 6, .bell2Q = 2,
            .boxAmount = 0.6, .compAmount = 0.4,
            .earlyLevel = 0.4, .earlyMs = 0.15, .earlyDampHz = 3000, .stereoWidth = 0 } },

        // On the stage itself: wedges in front, the PA washing back from the hall behind.
        { "Arriba del escenario", "On stage", {
            .highPassHz = 40, .lowPassHz = 12000,
            .bell1Hz = 2000, .bell1Db = 3, .bell1Q = 0.9,
            .driveAmount = 0.25, .compAmount = 0.5,
            .reverbALevel = 0.5, .reverbADecayS = 2, .reverbAPreMs = 30,
            .bell3Hz = 80, .bell3Db = 3, .bell3Q = 0.9,
            .earlyLevel = 0.3, .earlyMs = 2, .earlyDampHz = 5000,
            .directLevel = 0.8, .echoLevel = 0.25, .echoMs = 200, .stereoWidth = 1.2 } },

        // A broadcast voice chain: close mic warmth, crisp presence, squeezed flat, dry booth.
        { "Locutor en cabina", "Radio host booth", {
            .highPassHz = 60, .lowPassHz = 18000,
            .bell1Hz = 3500, .bell1Db = 3, .bell1Q = 0.8,
            .driveAmount = 0.2, .compAmount = 1,
            .bell3Hz = 110, .bell3Db = 4, .bell3Q = 0.8,
            .earlyLevel = 0.1, .earlyMs = 0.3, .earlyDampHz = 8000, .stereoWidth = 0.6 } },
    }};
    return places;
}
