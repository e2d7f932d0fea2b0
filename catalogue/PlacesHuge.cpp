#include "catalogue/PlacesInHertz.h"

const TenPlaces& hugePlaces()
{
    static constexpr TenPlaces places {{
        // Horn-loaded PA far away, a long open-air reverb and the far stand answering late.
        { "Estadio lleno", "Packed stadium", {
            .highPassHz = 45, .lowPassHz = 8500,
            .bell1Hz = 2200, .bell1Db = 4, .bell1Q = 0.8, .bell2Hz = 450, .bell2Db = -2, .bell2Q = 0.9,
            .driveAmount = 0.3, .boxAmount = 0.2, .compAmount = 0.7,
            .reverbALevel = 0.7, .reverbADecayS = 3.2, .reverbAPreMs = 45,
            .bell3Hz = 60, .bell3Db = 3, .bell3Q = 0.9,
            .directLevel = 0.5, .airHz = 7000, .echoLevel = 0.5, .echoMs = 330,
            .stereoWidth = 0.9 } },

        // The same kind of rig under a roof: denser, shorter reverb, a nearer back wall.
        { "Coliseo techado", "Indoor arena", {
            .highPassHz = 45, .lowPassHz = 9000,
            .bell1Hz = 2500, .bell1Db = 4, .bell1Q = 0.8, .bell2Hz = 500, .bell2Db = -2, .bell2Q = 0.9,
            .driveAmount = 0.3, .boxAmount = 0.15, .compAmount = 0.7,
            .reverbALevel = 0.75, .reverbADecayS = 2.6, .reverbAPreMs = 35,
            .bell3Hz = 55, .bell3Db = 3, .bell3Q = 0.9,
            .directLevel = 0.5, .airHz = 8000, .echoLevel = 0.25, .echoMs = 220,
            .stereoWidth = 0.9 } },

        // A big outdoor PA with delay towers: little reverb, a stage slap and a tower echo.
        { "Festival al aire libre", "Open-air festival", {
            .highPassHz = 40, .lowPassHz = 10000,
            .bell1Hz = 2500, .bell1Db = 3, .bell1Q = 0.8, .bell2Hz = 500, .bell2Db = -2, .bell2Q = 0.8,
            .driveAmount = 0.3, .compAmount = 0.75,
            .reverbALevel = 0.2, .reverbADecayS = 1.2, .reverbAPreMs = 20,
            .bell3Hz = 55, .bell3Db = 4, .bell3Q = 0.9,
            .directLevel = 0.6, .airHz = 8000, .slapLevel = 0.4, .echoLevel = 0.3, .echoMs = 160,
            .stereoWidth = 1.1 } },

        // A modest PA in a plastered nave that rings for a few seconds.
        { "Iglesia del barrio", "Neighborhood church", {
            .highPassHz = 80, .lowPassHz = 10000,
            .bell1Hz = 1500, .bell1Db = 2, .bell1Q = 0.8,
            .compAmount = 0.4,
            .reverbALevel = 0.65, .reverbADecayS = 2.8, .reverbAPreMs = 30,
            .earlyLevel = 0.3, .earlyMs = 3, .earlyDampHz = 5000,
            .directLevel = 0.55, .airHz = 10000, .stereoWidth = 0.9 } },

        // Stone all round: the longest, latest, darkest reverb, the source far down the nave.
        { "Catedral de piedra", "Stone cathedral", {
            .highPassHz = 40, .lowPassHz = 12000,
            .compAmount = 0.3,
            .reverbALevel = 0.85, .reverbADecayS = 5.5, .reverbAPreMs = 60,
            .earlyLevel = 0.35, .earlyMs = 3.5, .earlyDampHz = 4000,
            .directLevel = 0.4, .airHz = 6000, .stereoWidth = 1.2 } },

        // A cheap PA in a hard gym: parallel walls flutter, the floor booms.
        { "Cancha del colegio", "School gym", {
            .highPassHz = 60, .lowPassHz = 9000,
            .bell1Hz = 2000, .bell1Db = 3, .bell1Q = 0.9,
            .driveAmount = 0.25, .compAmount = 0.5,
            .reverbALevel = 0.6, .reverbADecayS = 2.2, .reverbAPreMs = 20,
            .bell3Hz = 110, .bell3Db = 3, .bell3Q = 1,
            .earlyLevel = 0.5, .earlyMs = 3.5, .earlyDampHz = 6000, .tailLevel = 0.45,
            .directLevel = 0.55, .airHz = 9000, .stereoWidth = 1 } },

        // A long bare corridor: strong reflections and a ringing flutter along its length.
        { "Pasillo vacío", "Empty hallway", {
            .highPassHz = 30,
            .bell1Hz = 1200, .bell1Db = 2, .bell1Q = 0.8,
            .earlyLevel = 0.6, .earlyMs = 2, .earlyDampHz = 7000,
            .reverbBLevel = 0.3, .reverbBDecayS = 1.4, .reverbBDampHz = 6000, .tailLevel = 0.55,
            .directLevel = 0.65, .stereoWidth = 0.6 } },

        // Ceiling speakers over an empty atrium: thin, soft, lost in a big glassy space.
        { "Mall un domingo", "Mall on a Sunday", {
            .highPassHz = 150, .lowPassHz = 7000,
            .bell1Hz = 1800, .bell1Db = 2, .bell1Q = 0.8,
            .compAmount = 0.6,
            .reverbALevel = 0.55, .reverbADecayS = 2.4, .reverbAPreMs = 30,
            .earlyLevel = 0.2, .earlyMs = 3, .earlyDampHz = 4000,
            .directLevel = 0.45, .airHz = 8000, .stereoWidth = 1 } },

        // Paging horns in a terminal: narrow, levelled, smeared by a huge hall.
        { "Anuncio en el aeropuerto", "Airport announcement", {
            .highPassHz = 350, .lowPassHz = 5000,
            .bell1Hz = 2000, .bell1Db = 4, .bell1Q = 1,
            .driveAmount = 0.15, .compAmount = 0.85,
            .reverbALevel = 0.6, .reverbADecayS = 3.5, .reverbAPreMs = 40,
            .earlyLevel = 0.2, .earlyMs = 3, .earlyDampHz = 3000,
            .directLevel = 0.45, .airHz = 6000, .stereoWidth = 1 } },

        // Low concrete ceiling, bare pillars: a boomy, long, grey reverb.
        { "Sótano del parking", "Underground parking", {
            .highPassHz = 30,
            .reverbALevel = 0.6, .reverbADecayS = 3, .reverbAPreMs = 20,
            .bell3Hz = 70, .bell3Db = 4, .bell3Q = 1,
            .earlyLevel = 0.45, .earlyMs = 2.5, .earlyDampHz = 3500,
            .reverbBLevel = 0.3, .reverbBDecayS = 1.8, .reverbBDampHz = 3000, .tailLevel = 0.3,
            .directLevel = 0.7, .stereoWidth = 1 } },
    }};
    return places;
}
