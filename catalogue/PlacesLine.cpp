#include "catalogue/PlacesInHertz.h"

const TenPlaces& linePlaces()
{
    static constexpr TenPlaces places {{
        // A mobile call: telephone band, voice codec, levelled hard.
        { "Llamada de celular", "Cell phone call", {
            .highPassHz = 320, .highPassQ = 0.75, .lowPassHz = 3400,
            .bell1Hz = 1700, .bell1Db = 3, .bell1Q = 0.9,
            .driveAmount = 0.2, .compAmount = 0.9, .codecMix = 1, .stereoWidth = 0 } },

        // A call at the edge of coverage: a coarser codec, fading, chunks falling out.
        { "Se te corta la llamada", "Breaking up", {
            .highPassHz = 350, .highPassQ = 0.75, .lowPassHz = 3200,
            .bell1Hz = 1600, .bell1Db = 3, .bell1Q = 0.9,
            .driveAmount = 0.2, .compAmount = 0.9, .codecMix = 1,
            .fadeDepth = 0.25, .dropoutRate = 0.7, .codecHz = 6000, .stereoWidth = 0 } },

        // A laptop mic in a room: wideband but squashed, the far end's echo coming back late.
        { "Videollamada con lag", "Laggy video call", {
            .highPassHz = 150, .lowPassHz = 7000,
            .bell1Hz = 2000, .bell1Db = 3, .bell1Q = 0.9,
            .compAmount = 0.8, .codecMix = 0.6,
            .earlyLevel = 0.25, .earlyMs = 0.8, .earlyDampHz = 5000,
            .reverbBLevel = 0.12, .reverbBDecayS = 0.4, .reverbBDampHz = 5000,
            .echoLevel = 0.12, .echoMs = 300, .dropoutRate = 0.12, .codecHz = 16000,
            .stereoWidth = 0 } },

        // Recorded close into a phone: proximity warmth, automatic gain, app compression.
        { "Nota de voz del grupo", "Group chat voice note", {
            .highPassHz = 120, .lowPassHz = 8000,
            .bell1Hz = 2500, .bell1Db = 3, .bell1Q = 0.9, .bell2Hz = 300, .bell2Db = 2, .bell2Q = 0.8,
            .driveAmount = 0.15, .compAmount = 0.9, .codecMix = 0.5,
            .earlyLevel = 0.2, .earlyMs = 0.5, .earlyDampHz = 6000,
            .reverbBLevel = 0.1, .reverbBDecayS = 0.4, .reverbBDampHz = 5000,
            .codecHz = 16000, .stereoWidth = 0 } },

        // A handheld radio: clipped, narrow, hiss and a squelch tail after each line.
        { "Walkie de seguridad", "Security walkie", {
            .highPassHz = 400, .highPassQ = 1.2, .lowPassHz = 3000,
            .bell1Hz = 1800, .bell1Db = 5, .bell1Q = 1.2,
            .driveAmount = 0.5, .clipAmount = 0.6, .compAmount = 0.8, .codecMix = 0.6,
            .hissLevel = 0.5, .squelchLevel = 1, .stereoWidth = 0 } },

        // The dispatch radio in a patrol car: even harder clipped, noisier, static pops.
        { "Patrulla", "Police dispatch", {
            .highPassHz = 450, .highPassQ = 1.3, .lowPassHz = 2800,
            .bell1Hz = 1500, .bell1Db = 6, .bell1Q = 1.3,
            .driveAmount = 0.55, .clipAmount = 0.7, .compAmount = 0.8, .codecMix = 0.7,
            .earlyLevel = 0.2, .earlyMs = 0.4, .earlyDampHz = 4000,
            .hissLevel = 0.8, .crackleRate = 0.3, .squelchLevel = 1, .stereoWidth = 0 } },

        // A narrow radio link with hiss and the talk-back tones at each end of a line.
        { "Control de misión", "Mission control", {
            .highPassHz = 400, .lowPassHz = 3000,
            .bell1Hz = 1500, .bell1Db = 5, .bell1Q = 0.9,
            .driveAmount = 0.4, .compAmount = 0.9, .codecMix = 0.6,
            .hissLevel = 0.6, .beepLevel = 1, .stereoWidth = 0 } },

        // An intercom grille at the door: a small ringing horn behind a cheap line.
        { "Timbre del edificio", "Building buzzer", {
            .highPassHz = 500, .highPassQ = 1.5, .lowPassHz = 3500,
            .bell1Hz = 1200, .bell1Db = 6, .bell1Q = 1.4,
            .driveAmount = 0.4, .clipAmount = 0.3, .boxAmount = 0.35, .compAmount = 0.7,
            .codecMix = 0.6, .hissLevel = 0.3, .stereoWidth = 0 } },

        // The order box by the lane: clipped, narrow, traffic and wind around it.
        { "Ventanilla del autoservicio", "Drive-thru order box", {
            .highPassHz = 450, .lowPassHz = 3200,
            .bell1Hz = 1800, .bell1Db = 6, .bell1Q = 1.2,
            .driveAmount = 0.45, .clipAmount = 0.4, .compAmount = 0.8, .codecMix = 0.5,
            .hissLevel = 0.3, .washLevel = 0.15, .stereoWidth = 0 } },

        // Ceiling horns along a school corridor, ringing between its hard walls.
        { "Anuncio del colegio", "School announcement", {
            .highPassHz = 300, .lowPassHz = 5000,
            .bell1Hz = 1500, .bell1Db = 4, .bell1Q = 1,
            .driveAmount = 0.3, .boxAmount = 0.25, .compAmount = 0.7,
            .earlyLevel = 0.4, .earlyMs = 2, .earlyDampHz = 5000,
            .reverbBLevel = 0.25, .reverbBDecayS = 1.2, .reverbBDampHz = 4000, .tailLevel = 0.4,
            .directLevel = 0.8, .stereoWidth = 0.3 } },
    }};
    return places;
}
