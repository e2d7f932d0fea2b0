#include "catalogue/PlacesInHertz.h"

const TenPlaces& streetPlaces()
{
    static constexpr TenPlaces places {{
        // A tired little speaker in the shop doorway, heard from the sidewalk.
        { "Tienda de la esquina", "Corner store speaker", {
            .highPassHz = 200, .lowPassHz = 6000,
            .bell1Hz = 1500, .bell1Db = 4, .bell1Q = 1,
            .driveAmount = 0.35, .compAmount = 0.6,
            .earlyLevel = 0.2, .earlyMs = 1.5, .earlyDampHz = 4000,
            .directLevel = 0.8, .airHz = 10000, .slapLevel = 0.4, .stereoWidth = 0.2 } },

        // Music from a side door between two brick walls: flutter and repeats down the alley.
        { "Callejón de noche", "Back alley at night", {
            .highPassHz = 40, .lowPassHz = 9000,
            .reverbALevel = 0.3, .reverbADecayS = 1.4, .reverbAPreMs = 20,
            .dullHz = 2500, .dullSlope = 0.3, .bell3Hz = 60, .bell3Db = 3, .bell3Q = 0.9,
            .earlyLevel = 0.45, .earlyMs = 2.5, .earlyDampHz = 4000, .tailLevel = 0.5,
            .directLevel = 0.6, .airHz = 9000, .echoLevel = 0.3, .echoMs = 150,
            .echoFeedback = 0.35, .stereoWidth = 1 } },

        // A portable speaker on the grass: no walls to hold the bass, a breeze in the trees.
        { "Bocina en el parque", "Speaker in the park", {
            .highPassHz = 120, .lowPassHz = 11000,
            .bell1Hz = 2000, .bell1Db = 2, .bell1Q = 0.8,
            .driveAmount = 0.2, .compAmount = 0.4,
            .bell3Hz = 80, .bell3Db = -5, .bell3Q = 0.8,
            .directLevel = 0.7, .airHz = 11000, .slapLevel = 0.5, .washLevel = 0.2,
            .stereoWidth = 0.4 } },

        // Wide open beach: thin bass, a little air lost, the surf underneath.
        { "Arena y olas", "Sand and waves", {
            .highPassHz = 100, .lowPassHz = 10000,
            .bell1Hz = 2200, .bell1Db = 2, .bell1Q = 0.8,
            .driveAmount = 0.15, .compAmount = 0.3,
            .bell3Hz = 70, .bell3Db = -3, .bell3Q = 0.8,
            .directLevel = 0.65, .airHz = 9000, .slapLevel = 0.2, .washLevel = 0.35,
            .stereoWidth = 1.2 } },

        // Speakers on poles, the church front and the houses around throwing it back.
        { "Plaza del pueblo", "Town square", {
            .highPassHz = 60, .lowPassHz = 9000,
            .bell1Hz = 1800, .bell1Db = 2, .bell1Q = 0.8,
            .driveAmount = 0.2, .compAmount = 0.5,
            .reverbALevel = 0.35, .reverbADecayS = 1.8, .reverbAPreMs = 30,
            .directLevel = 0.6, .airHz = 8000, .slapLevel = 0.4, .echoLevel = 0.35, .echoMs = 280,
            .echoFeedback = 0.2, .stereoWidth = 1 } },

        // A closed pane: the lows and low mids get through, the top mostly does not.
        { "Detrás de la ventana", "Through the window", {
            .highPassHz = 20,
            .bell2Hz = 350, .bell2Db = 2, .bell2Q = 1.2,
            .driveAmount = 0.1, .compAmount = 0.3,
            .reverbALevel = 0.3, .reverbADecayS = 1.2, .reverbAPreMs = 15,
            .dullHz = 700, .dullSlope = 0.5, .bell3Hz = 90, .bell3Db = 3, .bell3Q = 1,
            .leakLevel = 0.05, .earlyLevel = 0.2, .earlyMs = 1.2, .earlyDampHz = 3500,
            .reverbBLevel = 0.1, .reverbBDecayS = 0.45, .reverbBDampHz = 4000,
            .directLevel = 0.9, .stereoWidth = 0.5 } },

        // Across the street: distant, the facades in between adding their reflections.
        { "Balcón de enfrente", "Balcony across the street", {
            .highPassHz = 80, .lowPassHz = 10000,
            .driveAmount = 0.2, .compAmount = 0.4,
            .reverbALevel = 0.3, .reverbADecayS = 1.3, .reverbAPreMs = 25,
            .earlyLevel = 0.25, .earlyMs = 3, .earlyDampHz = 3000,
            .directLevel = 0.55, .airHz = 7000, .slapLevel = 0.3, .stereoWidth = 0.8 } },

        // Rock walls far apart: long, darkening repeats that bounce from side to side.
        { "Eco en el cañón", "Canyon echo", {
            .highPassHz = 40,
            .reverbALevel = 0.3, .reverbADecayS = 2.5, .reverbAPreMs = 60,
            .directLevel = 0.7, .airHz = 10000, .echoLevel = 0.6, .echoMs = 420,
            .echoFeedback = 0.5, .stereoWidth = 1.2 } },

        // Far off between trees: leaves soak up the top, the sound arrives diffuse.
        { "Perdido en el bosque", "Lost in the woods", {
            .highPassHz = 60,
            .bell1Hz = 2500, .bell1Db = -2, .bell1Q = 0.8,
            .compAmount = 0.3,
            .reverbALevel = 0.35, .reverbADecayS = 1.6, .reverbAPreMs = 35,
            .dullHz = 3000, .dullSlope = 0.3,
            .earlyLevel = 0.2, .earlyMs = 3.5, .earlyDampHz = 2000,
            .directLevel = 0.8, .airHz = 6500, .washLevel = 0.12, .stereoWidth = 1.2 } },

        // Heavy rain drumming on everything, masking the top of the music.
        { "Aguacero", "Downpour", {
            .highPassHz = 60, .lowPassHz = 9000,
            .compAmount = 0.3,
            .reverbALevel = 0.25, .reverbADecayS = 1.2, .reverbAPreMs = 15,
            .dullHz = 4000, .dullSlope = 0.2,
            .directLevel = 0.7, .airHz = 8000, .hissLevel = 0.3, .crackleRate = 1.2,
            .washLevel = 0.5, .stereoWidth = 1.1 } },
    }};
    return places;
}
