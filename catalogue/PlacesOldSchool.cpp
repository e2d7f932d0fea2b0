#include "catalogue/PlacesInHertz.h"

const TenPlaces& oldSchoolPlaces()
{
    static constexpr TenPlaces places {{
        // A valve set on a shelf: narrow, nasal, driven, with hiss, static and a fading station.
        { "Radio AM de antes", "Old AM radio", {
            .highPassHz = 220, .highPassQ = 1.2, .lowPassHz = 3500,
            .bell1Hz = 1100, .bell1Db = 7, .bell1Q = 0.9, .bell2Hz = 250, .bell2Db = 3, .bell2Q = 1.2,
            .driveAmount = 0.6, .compAmount = 0.5,
            .earlyLevel = 0.1, .earlyMs = 0.4, .earlyDampHz = 8000,
            .reverbBLevel = 0.05, .reverbBDecayS = 0.4, .reverbBDampHz = 6000,
            .hissLevel = 0.6, .crackleRate = 0.5, .fadeDepth = 0.5, .stereoWidth = 0 } },

        // Broadcast processing: everything loud and bright, a narrower stereo, a trace of hiss.
        { "Emisora FM", "FM station", {
            .highPassHz = 30, .lowPassHz = 15000,
            .bell1Hz = 3500, .bell1Db = 2, .bell1Q = 0.7,
            .driveAmount = 0.2, .compAmount = 1,
            .bell3Hz = 70, .bell3Db = 2, .bell3Q = 0.8,
            .hissLevel = 0.12, .stereoWidth = 0.8 } },

        // A far station at night: a sliver of band, drowned in noise, fading in and out.
        { "Onda corta de madrugada", "Late-night shortwave", {
            .highPassHz = 300, .highPassQ = 1, .lowPassHz = 2700,
            .bell1Hz = 900, .bell1Db = 5, .bell1Q = 1,
            .driveAmount = 0.4, .compAmount = 0.6, .codecMix = 0.3,
            .hissLevel = 1, .crackleRate = 0.3, .fadeDepth = 1, .stereoWidth = 0 } },

        // A well-loved record: warm, a little dull, wobbling, crackling, turntable rumble.
        { "Vinilo gastado", "Worn vinyl", {
            .wowMs = 0.35, .highPassHz = 20, .lowPassHz = 12000,
            .bell1Hz = 3000, .bell1Db = -2, .bell1Q = 0.8,
            .driveAmount = 0.25, .compAmount = 0.2,
            .bell3Hz = 80, .bell3Db = 3, .bell3Q = 0.9,
            .hissLevel = 0.12, .crackleRate = 1, .rumbleLevel = 0.6, .stereoWidth = 0.8 } },

        // An acoustic horn and a steel needle: a narrow honking band, surface noise, wobble.
        { "Gramófono de 1920", "1920s gramophone", {
            .wowMs = 0.5, .highPassHz = 350, .highPassQ = 1.4, .lowPassHz = 4000,
            .bell1Hz = 1200, .bell1Db = 7, .bell1Q = 1.5, .bell2Hz = 2500, .bell2Db = 3, .bell2Q = 1.5,
            .driveAmount = 0.3, .boxAmount = 0.5, .compAmount = 0.2,
            .hissLevel = 0.6, .crackleRate = 1.5, .stereoWidth = 0 } },

        // Taped off the radio on a cheap deck: wow, flutter, saturation, a soft top and hiss.
        { "Cassette grabado de la radio", "Mixtape cassette", {
            .wowMs = 0.5, .flutterMs = 0.7, .highPassHz = 40, .lowPassHz = 10000,
            .bell2Hz = 3000, .bell2Db = -2, .bell2Q = 0.8,
            .driveAmount = 0.35, .compAmount = 0.4,
            .bell3Hz = 60, .bell3Db = 3, .bell3Q = 0.9,
            .hissLevel = 0.3, .stereoWidth = 0.8 } },

        // Dying batteries: the tape drags and wavers, the little amp distorts.
        { "Walkman sin pilas", "Walkman on low batteries", {
            .wowMs = 0.7, .flutterMs = 0.9, .highPassHz = 60, .lowPassHz = 7000,
            .bell1Hz = 1100, .bell1Db = 1, .bell1Q = 0.8,
            .driveAmount = 0.7,
            .bell3Hz = 80, .bell3Db = 3, .bell3Q = 0.9,
            .hissLevel = 0.4 } },

        // The linear track of a rental tape: dull, narrow, near mono, hissy and unsteady.
        { "Cinta VHS", "Old VHS tape", {
            .wowMs = 0.4, .flutterMs = 0.3, .highPassHz = 60, .lowPassHz = 8000,
            .bell1Hz = 2500, .bell1Db = -2, .bell1Q = 0.8,
            .driveAmount = 0.25, .compAmount = 0.4,
            .bell3Hz = 90, .bell3Db = 2, .bell3Q = 0.9,
            .hissLevel = 0.5, .stereoWidth = 0.3 } },

        // Pro reel-to-reel: head bump, warm saturation, a hint of hiss and movement.
        { "Cinta de estudio de los 70", "70s studio tape", {
            .wowMs = 0.1, .flutterMs = 0.15, .highPassHz = 25, .lowPassHz = 16000,
            .bell1Hz = 3000, .bell1Db = 1.5, .bell1Q = 0.7,
            .driveAmount = 0.45, .compAmount = 0.3,
            .bell3Hz = 70, .bell3Db = 3, .bell3Q = 0.8,
            .hissLevel = 0.12 } },

        // A big cabinet speaker in a small diner: warm mids, a thick low end, a worn single.
        { "Rocola de cantina", "Diner jukebox", {
            .highPassHz = 50, .lowPassHz = 8000,
            .bell1Hz = 700, .bell1Db = 3, .bell1Q = 0.9,
            .driveAmount = 0.35, .compAmount = 0.4,
            .bell3Hz = 70, .bell3Db = 4, .bell3Q = 0.9,
            .earlyLevel = 0.35, .earlyMs = 1.2, .earlyDampHz = 4000,
            .reverbBLevel = 0.25, .reverbBDecayS = 0.7, .reverbBDampHz = 4000,
            .directLevel = 0.85, .crackleRate = 0.3, .stereoWidth = 0.4 } },
    }};
    return places;
}
