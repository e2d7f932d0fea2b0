#include "catalogue/PlacesInHertz.h"

const TenPlaces& movingPlaces()
{
    static constexpr TenPlaces places {{
        // Inside a small cabin with a big system: bass gain, scooped mids, the doors buzzing.
        { "Sonando en el carro", "Bumping in the car", {
            .highPassHz = 25, .lowPassHz = 14000,
            .bell1Hz = 700, .bell1Db = -3, .bell1Q = 0.8, .bell2Hz = 2800, .bell2Db = 2, .bell2Q = 0.9,
            .driveAmount = 0.3, .compAmount = 0.5,
            .bell3Hz = 50, .bell3Db = 8, .bell3Q = 1,
            .earlyLevel = 0.35, .earlyMs = 0.5, .earlyDampHz = 5000,
            .reverbBLevel = 0.08, .reverbBDecayS = 0.3, .reverbBDampHz = 4000,
            .rattleLevel = 0.7, .stereoWidth = 0.9 } },

        // Outside a closed car: only the sub gets through the body, the panels rattle.
        { "Bajo saliendo del carro", "Bass leaking from a car", {
            .highPassHz = 25,
            .bell1Hz = 110, .bell1Db = 5, .bell1Q = 0.9,
            .driveAmount = 0.35, .compAmount = 0.4,
            .dullHz = 170, .dullSlope = 0.9, .bell3Hz = 45, .bell3Db = 7, .bell3Q = 1,
            .leakLevel = 0.015, .earlyLevel = 0.15, .earlyMs = 2, .earlyDampHz = 2000,
            .slapLevel = 0.3, .rattleLevel = 0.9, .stereoWidth = 0.3 } },

        // Dashboard speakers at low volume over the engine's drone.
        { "Radio del taxi", "Taxi radio", {
            .highPassHz = 120, .lowPassHz = 7000,
            .bell1Hz = 1500, .bell1Db = 3, .bell1Q = 0.9,
            .driveAmount = 0.2, .compAmount = 0.6,
            .bell3Hz = 80, .bell3Db = 2, .bell3Q = 0.9,
            .earlyLevel = 0.3, .earlyMs = 0.4, .earlyDampHz = 5000,
            .directLevel = 0.9, .rumbleLevel = 0.25, .rumbleHz = 40, .stereoWidth = 0.4 } },

        // A bus rigged with loud cheap speakers: distorted, boomy, engine and loose panels.
        { "Diablo rojo", "Party bus", {
            .highPassHz = 45, .lowPassHz = 9000,
            .bell1Hz = 2500, .bell1Db = 4, .bell1Q = 0.9,
            .driveAmount = 0.5, .compAmount = 0.6,
            .bell3Hz = 60, .bell3Db = 6, .bell3Q = 1,
            .earlyLevel = 0.4, .earlyMs = 0.8, .earlyDampHz = 5000,
            .reverbBLevel = 0.15, .reverbBDecayS = 0.5, .reverbBDampHz = 4000,
            .directLevel = 0.9, .rattleLevel = 0.3, .rumbleLevel = 0.6, .rumbleHz = 55,
            .stereoWidth = 0.8 } },

        // Music in a metal carriage, fighting the wheels and the rattling doors.
        { "Vagón del metro", "Subway car", {
            .highPassHz = 150, .lowPassHz = 7000,
            .bell1Hz = 1800, .bell1Db = 3, .bell1Q = 0.9,
            .driveAmount = 0.15, .compAmount = 0.5,
            .earlyLevel = 0.4, .earlyMs = 0.9, .earlyDampHz = 5000,
            .reverbBLevel = 0.2, .reverbBDecayS = 0.7, .reverbBDampHz = 4000,
            .directLevel = 0.7, .rattleLevel = 0.4, .rumbleLevel = 0.8, .rumbleHz = 70,
            .stereoWidth = 0.6 } },

        // Seat-back audio under the jet roar: narrow, squeezed, slightly digital.
        { "Cabina del avión", "Airplane cabin", {
            .highPassHz = 200, .lowPassHz = 6000,
            .bell1Hz = 2000, .bell1Db = 3, .bell1Q = 0.9,
            .compAmount = 0.8, .codecMix = 0.3,
            .earlyLevel = 0.2, .earlyMs = 0.5, .earlyDampHz = 4000,
            .directLevel = 0.9, .rumbleLevel = 0.7, .rumbleHz = 110, .washLevel = 0.15,
            .codecHz = 11025, .stereoWidth = 0.5 } },

        // A speaker on an open boat: outboard thrum, spray and wind, nothing to reflect.
        { "Lancha a toda", "Speedboat", {
            .highPassHz = 100, .lowPassHz = 9000,
            .bell1Hz = 2200, .bell1Db = 3, .bell1Q = 0.9,
            .driveAmount = 0.35, .compAmount = 0.6,
            .directLevel = 0.8, .airHz = 10000, .rumbleLevel = 0.5, .rumbleHz = 60,
            .washLevel = 0.35, .stereoWidth = 0.6 } },

        // A clipping speaker strapped to a moped, with the engine and the wind.
        { "Delivery con bocina", "Delivery bike speaker", {
            .highPassHz = 250, .lowPassHz = 7000,
            .bell1Hz = 1600, .bell1Db = 5, .bell1Q = 1,
            .driveAmount = 0.55, .clipAmount = 0.2, .compAmount = 0.4,
            .rumbleLevel = 0.4, .rumbleHz = 90, .washLevel = 0.4, .stereoWidth = 0 } },

        // Shut in with the subwoofer: a tiny dark box that is nothing but booming bass.
        { "Encerrado en el baúl", "Locked in the trunk", {
            .highPassHz = 20,
            .bell1Hz = 90, .bell1Db = 8, .bell1Q = 0.8,
            .driveAmount = 0.5,
            .dullHz = 160, .dullSlope = 1, .bell3Hz = 42, .bell3Db = 10, .bell3Q = 1.2,
            .leakLevel = 0.01, .earlyLevel = 0.25, .earlyMs = 0.12, .earlyDampHz = 800,
            .reverbBLevel = 0.15, .reverbBDecayS = 0.2, .reverbBDampHz = 700,
            .rattleLevel = 0.6, .stereoWidth = 0.1 } },

        // A pilot's headset: narrow, levelled, rotor drone and its chop over the voice.
        { "Radio del helicóptero", "Helicopter headset", {
            .highPassHz = 300, .lowPassHz = 4000,
            .bell1Hz = 1500, .bell1Db = 5, .bell1Q = 0.9,
            .driveAmount = 0.4, .compAmount = 0.85, .codecMix = 0.4,
            .rumbleLevel = 0.7, .rumbleHz = 70, .tremoloDepth = 0.55, .tremoloHz = 6,
            .codecHz = 11025, .stereoWidth = 0 } },
    }};
    return places;
}
