#include "catalogue/PlacesInHertz.h"

const TenPlaces& homePlaces()
{
    static constexpr TenPlaces places {{
        // A party in the next flat: the wall keeps the bass and a trace of the mids.
        { "A través de la pared", "Through the wall", {
            .driveAmount = 0.15, .compAmount = 0.4,
            .reverbALevel = 0.35, .reverbADecayS = 0.9,
            .dullHz = 230, .dullSlope = 0.7, .bell3Hz = 70, .bell3Db = 6, .bell3Q = 1.1,
            .leakLevel = 0.018, .earlyLevel = 0.3, .earlyDampHz = 3000,
            .reverbBLevel = 0.12, .reverbBDecayS = 0.45, .reverbBDampHz = 2500,
            .directLevel = 0.85, .rattleLevel = 0.35, .stereoWidth = 0.2 } },

        // Through the ceiling: almost nothing but the floor booming and the lamp buzzing.
        { "El vecino de arriba", "The upstairs neighbor", {
            .highPassHz = 25,
            .driveAmount = 0.2, .compAmount = 0.3,
            .reverbALevel = 0.25, .reverbADecayS = 0.8, .reverbAPreMs = 8,
            .dullHz = 230, .dullSlope = 0.8, .bell3Hz = 48, .bell3Db = 9, .bell3Q = 1.1,
            .leakLevel = 0.008, .earlyLevel = 0.2, .earlyMs = 1.2, .earlyDampHz = 1500,
            .reverbBLevel = 0.1, .reverbBDecayS = 0.4, .reverbBDampHz = 2000,
            .directLevel = 1, .rattleLevel = 0.5, .stereoWidth = 0.1 } },

        // A club under the floor: the concrete slab lets only the deepest thump through.
        { "Retumba desde abajo", "Thumping from downstairs", {
            .highPassHz = 28,
            .driveAmount = 0.3, .compAmount = 0.1,
            .reverbALevel = 0.4, .reverbADecayS = 1.2, .reverbAPreMs = 15,
            .dullHz = 150, .dullSlope = 0.6, .bell3Hz = 45, .bell3Db = 10, .bell3Q = 1.2,
            .leakLevel = 0.012, .earlyLevel = 0.2, .earlyMs = 1, .earlyDampHz = 1200,
            .reverbBLevel = 0.1, .reverbBDecayS = 0.45, .reverbBDampHz = 1500,
            .directLevel = 1, .rattleLevel = 0.4, .stereoWidth = 0.3 } },

        // A decent hi-fi: slightly warm and glossy, with a living room around it.
        { "El equipo de la sala", "Living room stereo", {
            .highPassHz = 35, .lowPassHz = 16000,
            .bell1Hz = 3500, .bell1Db = 1.5, .bell1Q = 0.7, .bell2Hz = 300, .bell2Db = 1.5, .bell2Q = 0.8,
            .compAmount = 0.2,
            .bell3Hz = 65, .bell3Db = 2, .bell3Q = 0.8,
            .earlyLevel = 0.3, .earlyMs = 1.4, .earlyDampHz = 7000,
            .reverbBLevel = 0.2, .reverbBDecayS = 0.5, .reverbBDampHz = 6000,
            .directLevel = 0.8, .airHz = 16000, .stereoWidth = 0.9 } },

        // A small mono radio on the counter, bouncing off tiles and cupboards.
        { "Radio en la cocina", "Kitchen radio", {
            .highPassHz = 180, .lowPassHz = 5500,
            .bell1Hz = 1200, .bell1Db = 4, .bell1Q = 0.9,
            .driveAmount = 0.25, .compAmount = 0.6,
            .earlyLevel = 0.35, .earlyMs = 0.8, .earlyDampHz = 6000,
            .reverbBLevel = 0.2, .reverbBDecayS = 0.5, .reverbBDampHz = 6000,
            .directLevel = 0.8, .stereoWidth = 0 } },

        // A small tiled room: dense bright reflections, a ringing flutter, a boxy low mode.
        { "Eco del baño", "Bathroom echo", {
            .highPassHz = 20, .lowPassHz = 18000,
            .bell1Hz = 2500, .bell1Db = 2, .bell1Q = 0.8,
            .bell3Hz = 120, .bell3Db = 3, .bell3Q = 1,
            .earlyLevel = 0.65, .earlyMs = 0.7, .earlyDampHz = 9000,
            .reverbBLevel = 0.5, .reverbBDecayS = 1.1, .reverbBDampHz = 8000, .tailLevel = 0.35,
            .directLevel = 0.7, .stereoWidth = 0.7 } },

        // A little waterproof speaker with no bass, running water and wet tiles around it.
        { "Bocina en la ducha", "Shower speaker", {
            .highPassHz = 250, .lowPassHz = 8000,
            .bell1Hz = 1800, .bell1Db = 4, .bell1Q = 1,
            .driveAmount = 0.2, .compAmount = 0.5,
            .earlyLevel = 0.55, .earlyMs = 0.6, .earlyDampHz = 8000,
            .reverbBLevel = 0.3, .reverbBDecayS = 1.1, .reverbBDampHz = 7000, .tailLevel = 0.3,
            .directLevel = 0.75, .washLevel = 0.4, .stereoWidth = 0.3 } },

        // The room outside through a door and a rack of clothes: dead, close and boxy.
        { "Escondido en el clóset", "Hiding in the closet", {
            .highPassHz = 20,
            .bell1Hz = 2500, .bell1Db = -4, .bell1Q = 0.8,
            .driveAmount = 0.1, .compAmount = 0.3,
            .reverbALevel = 0.3, .reverbADecayS = 1, .reverbAPreMs = 10,
            .dullHz = 400, .dullSlope = 0.6, .bell3Hz = 80, .bell3Db = 6, .bell3Q = 1,
            .leakLevel = 0.02, .earlyLevel = 0.3, .earlyMs = 0.25, .earlyDampHz = 1500,
            .directLevel = 0.9, .stereoWidth = 0.15 } },

        // A phone speaker with no lows, smothered under cotton and feathers.
        { "Celular bajo la almohada", "Phone under the pillow", {
            .highPassHz = 400, .highPassQ = 1.1, .lowPassHz = 8000,
            .bell1Hz = 1500, .bell1Db = 3, .bell1Q = 1,
            .driveAmount = 0.2, .compAmount = 0.4,
            .dullHz = 900, .dullSlope = 0.8, .stereoWidth = 0 } },

        // Amps turned up in a concrete garage: gritty, boomy, flutter between bare walls.
        { "Ensayo en el garaje", "Garage rehearsal", {
            .highPassHz = 40, .lowPassHz = 10000,
            .bell1Hz = 800, .bell1Db = 3, .bell1Q = 0.8,
            .driveAmount = 0.45, .compAmount = 0.3,
            .bell3Hz = 90, .bell3Db = 5, .bell3Q = 0.9,
            .earlyLevel = 0.5, .earlyMs = 1.8, .earlyDampHz = 5000,
            .reverbBLevel = 0.25, .reverbBDecayS = 0.8, .reverbBDampHz = 5000, .tailLevel = 0.25,
            .directLevel = 0.9, .stereoWidth = 0.8 } },
    }};
    return places;
}
