#include "catalogue/PlacesInHertz.h"

const TenPlaces& strangePlaces()
{
    static constexpr TenPlaces places {{
        // Water fills the ears: everything above the low mids is gone, swimming and wavering.
        { "Cabeza bajo el agua", "Head underwater", {
            .wowMs = 0.4, .highPassHz = 30,
            .bell1Hz = 380, .bell1Db = 7, .bell1Q = 1.8,
            .dullHz = 320, .dullSlope = 1, .bell3Hz = 120, .bell3Db = 3, .bell3Q = 1,
            .earlyLevel = 0.3, .earlyMs = 0.3, .earlyDampHz = 900,
            .reverbBLevel = 0.45, .reverbBDecayS = 1.3, .reverbBDampHz = 600,
            .directLevel = 0.6, .stereoWidth = 0.5 } },

        // Tiles and water under a hard roof: a bright, long, splashy reverb.
        { "Piscina techada", "Indoor pool", {
            .highPassHz = 40, .lowPassHz = 14000,
            .reverbALevel = 0.55, .reverbADecayS = 3, .reverbAPreMs = 20,
            .earlyLevel = 0.45, .earlyMs = 2.5, .earlyDampHz = 8000,
            .reverbBLevel = 0.25, .reverbBDecayS = 1.5, .reverbBDampHz = 7000, .tailLevel = 0.3,
            .directLevel = 0.6, .stereoWidth = 1.1 } },

        // Rock chambers: a long dark reverb and repeats coming back from the galleries.
        { "Dentro de una cueva", "Deep in a cave", {
            .highPassHz = 30,
            .reverbALevel = 0.7, .reverbADecayS = 4.5, .reverbAPreMs = 35,
            .bell3Hz = 60, .bell3Db = 3, .bell3Q = 0.9,
            .earlyLevel = 0.3, .earlyMs = 3.5, .earlyDampHz = 3000,
            .directLevel = 0.5, .airHz = 9000, .echoLevel = 0.35, .echoMs = 300,
            .echoFeedback = 0.3, .stereoWidth = 1.2 } },

        // A concrete tube: a boomy wash, flutter and quick repeats running down its length.
        { "Túnel de carretera", "Highway tunnel", {
            .highPassHz = 30,
            .reverbALevel = 0.6, .reverbADecayS = 3.2, .reverbAPreMs = 15,
            .bell3Hz = 70, .bell3Db = 4, .bell3Q = 1,
            .earlyLevel = 0.5, .earlyMs = 2.8, .earlyDampHz = 4000, .tailLevel = 0.5,
            .directLevel = 0.7, .echoLevel = 0.3, .echoMs = 90, .echoFeedback = 0.4,
            .stereoWidth = 1 } },

        // A speaker shut in a cardboard box: honky resonances, a tight comb, a dulled top.
        { "Bocina en una caja", "Speaker in a box", {
            .bell1Hz = 500, .bell1Db = 6, .bell1Q = 1.6, .bell2Hz = 1200, .bell2Db = 4, .bell2Q = 1.8,
            .compAmount = 0.2,
            .dullHz = 1500, .dullSlope = 0.5, .bell3Hz = 140, .bell3Db = 3, .bell3Q = 1,
            .earlyLevel = 0.5, .earlyMs = 0.12, .earlyDampHz = 2500, .stereoWidth = 0 } },

        // A door is thinner than a wall: more midrange seeps through its gaps.
        { "Puerta cerrada", "Behind a closed door", {
            .highPassHz = 20,
            .driveAmount = 0.1, .compAmount = 0.3,
            .reverbALevel = 0.35, .reverbADecayS = 1, .reverbAPreMs = 10,
            .dullHz = 450, .dullSlope = 0.6, .bell3Hz = 80, .bell3Db = 4, .bell3Q = 1,
            .leakLevel = 0.06, .earlyLevel = 0.3, .earlyMs = 1, .earlyDampHz = 2500,
            .reverbBLevel = 0.12, .reverbBDecayS = 0.45, .reverbBDampHz = 2500,
            .directLevel = 0.85, .stereoWidth = 0.3 } },

        // The studio heard from the control room: thick double glass, a dry quiet room.
        { "Detrás del vidrio", "Behind the glass booth", {
            .dullHz = 300, .dullSlope = 0.8,
            .leakLevel = 0.12, .earlyLevel = 0.2, .earlyMs = 0.8, .earlyDampHz = 2000,
            .reverbBLevel = 0.15, .reverbBDecayS = 0.35, .reverbBDampHz = 3000,
            .directLevel = 0.7, .stereoWidth = 0.3 } },

        // A ceiling speaker in a steel box, with the hum of the shaft and a clangy ring.
        { "Música de ascensor", "Elevator music", {
            .highPassHz = 250, .lowPassHz = 6000,
            .bell1Hz = 1500, .bell1Db = 3, .bell1Q = 0.9,
            .compAmount = 0.6,
            .earlyLevel = 0.5, .earlyMs = 0.5, .earlyDampHz = 6000,
            .reverbBLevel = 0.15, .reverbBDecayS = 0.4, .reverbBDampHz = 5000, .tailLevel = 0.2,
            .directLevel = 0.8, .rumbleLevel = 0.25, .rumbleHz = 60, .stereoWidth = 0 } },

        // Background music from a ceiling tile, soft and far in a quiet carpeted room.
        { "Consultorio", "Doctor's waiting room", {
            .highPassHz = 200, .lowPassHz = 7000,
            .bell1Hz = 1500, .bell1Db = 2, .bell1Q = 0.8,
            .compAmount = 0.5,
            .earlyLevel = 0.3, .earlyMs = 1.5, .earlyDampHz = 4000,
            .reverbBLevel = 0.3, .reverbBDecayS = 0.6, .reverbBDampHz = 4000,
            .directLevel = 0.5, .airHz = 9000, .stereoWidth = 0.6 } },

        // Speakers high above the shelves of a big store: thin, distant, reverberant.
        { "Pasillo del súper", "Supermarket aisle", {
            .highPassHz = 180, .lowPassHz = 7000,
            .bell1Hz = 1800, .bell1Db = 2, .bell1Q = 0.8,
            .compAmount = 0.6,
            .reverbALevel = 0.45, .reverbADecayS = 1.8, .reverbAPreMs = 25,
            .earlyLevel = 0.2, .earlyMs = 2.5, .earlyDampHz = 4000,
            .directLevel = 0.45, .airHz = 7000, .stereoWidth = 0.8 } },
    }};
    return places;
}
