#include "catalogue/PlacesInHertz.h"

const TenPlaces& partyPlaces()
{
    static constexpr TenPlaces places {{
        // In front of the club's stacks: driven, squeezed, bass-heavy, the room all around.
        { "En medio de la pista", "Middle of the dance floor", {
            .highPassHz = 35, .highPassQ = 0.9, .lowPassHz = 9000,
            .bell1Hz = 2500, .bell1Db = 4.5, .bell1Q = 0.9, .bell2Hz = 600, .bell2Db = -3, .bell2Q = 0.8,
            .driveAmount = 0.35, .compAmount = 0.7,
            .reverbALevel = 0.75, .reverbADecayS = 1.4, .reverbAPreMs = 22,
            .bell3Hz = 55, .bell3Db = 6, .bell3Q = 0.9,
            .earlyLevel = 0.4, .earlyMs = 3, .earlyDampHz = 5000,
            .directLevel = 0.55, .airHz = 11000, .stereoWidth = 0.6 } },

        // The mains fire away from the booth: their top is gone, the monitor honks in the mids.
        { "Detrás del DJ", "Behind the DJ", {
            .highPassHz = 28, .lowPassHz = 7000,
            .bell1Hz = 1200, .bell1Db = 2, .bell1Q = 0.8, .bell2Hz = 2800, .bell2Db = -3, .bell2Q = 0.8,
            .driveAmount = 0.3, .compAmount = 0.6,
            .reverbALevel = 0.6, .reverbADecayS = 1.3, .reverbAPreMs = 15,
            .bell3Hz = 50, .bell3Db = 5, .bell3Q = 0.9,
            .earlyLevel = 0.35, .earlyMs = 2.5, .earlyDampHz = 4000,
            .directLevel = 0.7, .airHz = 9000, .stereoWidth = 0.8 } },

        // A raised lounge behind a glass front: the club dulled, much of its midrange still through.
        { "Desde el VIP", "Up in the VIP", {
            .highPassHz = 30, .lowPassHz = 12000,
            .driveAmount = 0.25, .compAmount = 0.5,
            .reverbALevel = 0.55, .reverbADecayS = 1.4, .reverbAPreMs = 25,
            .dullHz = 1200, .dullSlope = 0.3, .bell3Hz = 55, .bell3Db = 4, .bell3Q = 0.9,
            .leakLevel = 0.08, .earlyLevel = 0.2, .earlyMs = 1.5, .earlyDampHz = 6000,
            .reverbBLevel = 0.15, .reverbBDecayS = 0.5, .reverbBDampHz = 6000,
            .directLevel = 0.7, .stereoWidth = 0.7 } },

        // The club through the stall wall, bouncing around small tiled walls.
        { "En el baño de la disco", "Club bathroom stall", {
            .highPassHz = 30,
            .driveAmount = 0.2, .compAmount = 0.5,
            .reverbALevel = 0.4, .reverbADecayS = 1.2, .reverbAPreMs = 18,
            .dullHz = 350, .dullSlope = 0.6, .bell3Hz = 60, .bell3Db = 5, .bell3Q = 1,
            .leakLevel = 0.03, .earlyLevel = 0.45, .earlyMs = 0.6, .earlyDampHz = 6000,
            .reverbBLevel = 0.2, .reverbBDecayS = 0.9, .reverbBDampHz = 7000, .tailLevel = 0.4,
            .directLevel = 0.8, .stereoWidth = 0.4 } },

        // Only the kick gets through the front wall, slapping back off the building.
        { "En la fila de la disco", "In line outside the club", {
            .highPassHz = 25,
            .driveAmount = 0.2, .compAmount = 0.3,
            .reverbALevel = 0.3, .reverbADecayS = 1.1, .reverbAPreMs = 12,
            .dullHz = 180, .dullSlope = 0.8, .bell3Hz = 50, .bell3Db = 8, .bell3Q = 1,
            .leakLevel = 0.025, .earlyLevel = 0.2, .earlyMs = 2, .earlyDampHz = 2500,
            .slapLevel = 0.5, .rattleLevel = 0.1, .stereoWidth = 0.3 } },

        // Home speakers pushed to their limit in a crowded living room.
        { "Fiesta en casa de un pana", "House party at a friend's", {
            .highPassHz = 40, .lowPassHz = 11000,
            .bell1Hz = 900, .bell1Db = 2, .bell1Q = 0.8, .bell2Hz = 2500, .bell2Db = 2, .bell2Q = 0.9,
            .driveAmount = 0.4, .compAmount = 0.5,
            .bell3Hz = 80, .bell3Db = 4, .bell3Q = 1,
            .earlyLevel = 0.45, .earlyMs = 1.2, .earlyDampHz = 6000,
            .reverbBLevel = 0.2, .reverbBDecayS = 0.5, .reverbBDampHz = 5000,
            .directLevel = 0.75, .airHz = 14000, .stereoWidth = 0.7 } },

        // Next door's party through the wall: boom, rattling glasses, a thin line of mids.
        { "El vecino tiene fiesta", "The neighbors are partying", {
            .highPassHz = 25,
            .driveAmount = 0.3, .compAmount = 0.4,
            .reverbALevel = 0.3, .reverbADecayS = 1, .reverbAPreMs = 10,
            .dullHz = 200, .dullSlope = 0.8, .bell3Hz = 55, .bell3Db = 8, .bell3Q = 1.1,
            .leakLevel = 0.035, .earlyLevel = 0.25, .earlyMs = 1, .earlyDampHz = 2500,
            .reverbBLevel = 0.12, .reverbBDecayS = 0.45, .reverbBDampHz = 2500,
            .directLevel = 0.9, .rattleLevel = 0.3, .stereoWidth = 0.2 } },

        // Small ceiling speakers over the bar, music kept in the background of the room.
        { "Barra a medianoche", "Midnight at the bar", {
            .highPassHz = 120, .lowPassHz = 7000,
            .bell1Hz = 1500, .bell1Db = 2, .bell1Q = 0.8, .bell2Hz = 400, .bell2Db = -2, .bell2Q = 0.9,
            .driveAmount = 0.15, .compAmount = 0.6,
            .reverbALevel = 0.35, .reverbADecayS = 1.1, .reverbAPreMs = 12,
            .earlyLevel = 0.3, .earlyMs = 1.5, .earlyDampHz = 4000,
            .reverbBLevel = 0.25, .reverbBDecayS = 0.8, .reverbBDampHz = 4000,
            .directLevel = 0.6, .airHz = 9000, .stereoWidth = 0.8 } },

        // A cheap PA with a harsh top, clipping mic and the machine's built-in echo.
        { "Noche de karaoke", "Karaoke night", {
            .highPassHz = 90, .lowPassHz = 8000,
            .bell1Hz = 2500, .bell1Db = 5, .bell1Q = 1, .bell2Hz = 400, .bell2Db = 2, .bell2Q = 0.8,
            .driveAmount = 0.3, .clipAmount = 0.2, .compAmount = 0.6,
            .earlyLevel = 0.25, .earlyMs = 1.2, .earlyDampHz = 5000,
            .reverbBLevel = 0.3, .reverbBDecayS = 1.2, .reverbBDampHz = 5000,
            .directLevel = 0.8, .echoLevel = 0.3, .echoMs = 180, .stereoWidth = 0.6 } },

        // Open air up high: no room, a parapet behind the speaker, wind, a far wall answering.
        { "Azotea al atardecer", "Rooftop at sunset", {
            .highPassHz = 50, .lowPassHz = 12000,
            .bell1Hz = 2000, .bell1Db = 1.5, .bell1Q = 0.8,
            .driveAmount = 0.1, .compAmount = 0.4,
            .bell3Hz = 80, .bell3Db = -2, .bell3Q = 0.8,
            .directLevel = 0.8, .airHz = 12000, .slapLevel = 0.4, .echoLevel = 0.12, .echoMs = 240,
            .washLevel = 0.25, .stereoWidth = 1.1 } },
    }};
    return places;
}
