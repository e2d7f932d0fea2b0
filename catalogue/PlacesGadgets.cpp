#include "catalogue/PlacesInHertz.h"

const TenPlaces& gadgetPlaces()
{
    static constexpr TenPlaces places {{
        // A palm-sized speaker faking bass with a peaky port and a hard limiter.
        { "Bocinita Bluetooth", "Tiny Bluetooth speaker", {
            .highPassHz = 150, .highPassQ = 1.4, .lowPassHz = 14000,
            .bell1Hz = 2500, .bell1Db = 3, .bell1Q = 0.9, .bell2Hz = 900, .bell2Db = 2, .bell2Q = 1,
            .driveAmount = 0.3, .compAmount = 0.8,
            .bell3Hz = 150, .bell3Db = 4, .bell3Q = 1, .stereoWidth = 0.2 } },

        // A phone lying face up: tinny, the tabletop ringing under it.
        { "Celular en la mesa", "Phone on the table", {
            .highPassHz = 380, .highPassQ = 1.3, .lowPassHz = 10000,
            .bell1Hz = 2500, .bell1Db = 4, .bell1Q = 1, .bell2Hz = 800, .bell2Db = 3, .bell2Q = 1.5,
            .driveAmount = 0.2, .compAmount = 0.6,
            .earlyLevel = 0.3, .earlyMs = 0.3, .earlyDampHz = 6000,
            .reverbBLevel = 0.15, .reverbBDecayS = 0.5, .reverbBDampHz = 5000, .stereoWidth = 0 } },

        // Two tiny drivers under the keyboard: harsh upper mids, hollow, no lows.
        { "Bocinas de la laptop", "Laptop speakers", {
            .highPassHz = 450, .highPassQ = 1.4, .lowPassHz = 12000,
            .bell1Hz = 3000, .bell1Db = 4, .bell1Q = 1.2, .bell2Hz = 1000, .bell2Db = -3, .bell2Q = 1,
            .driveAmount = 0.15, .compAmount = 0.7,
            .earlyLevel = 0.1, .earlyMs = 0.2, .earlyDampHz = 6000, .stereoWidth = 0.3 } },

        // Down-firing flat-screen speakers: boxy mids, dull top, the living room around.
        { "Tele de la sala", "Living room TV", {
            .highPassHz = 140, .lowPassHz = 9000,
            .bell1Hz = 600, .bell1Db = 3, .bell1Q = 1, .bell2Hz = 3000, .bell2Db = -2, .bell2Q = 0.9,
            .compAmount = 0.6,
            .earlyLevel = 0.35, .earlyMs = 1.2, .earlyDampHz = 5000,
            .reverbBLevel = 0.2, .reverbBDecayS = 0.5, .reverbBDampHz = 5000,
            .directLevel = 0.85, .stereoWidth = 0.5 } },

        // One small oval speaker in a wooden cabinet, mono, with a faint hiss.
        { "Tele de tubo", "CRT TV", {
            .highPassHz = 200, .lowPassHz = 6500,
            .bell1Hz = 1200, .bell1Db = 4, .bell1Q = 1.2,
            .driveAmount = 0.3, .compAmount = 0.5,
            .earlyLevel = 0.3, .earlyMs = 0.8, .earlyDampHz = 5000,
            .reverbBLevel = 0.15, .reverbBDecayS = 0.45, .reverbBDampHz = 4500,
            .directLevel = 0.9, .hissLevel = 0.3, .stereoWidth = 0 } },

        // The seat next to you: all tizz and cymbals, the bass stays in their ears.
        { "Audífonos del de al lado", "Leaking headphones", {
            .highPassHz = 400, .highPassQ = 1.2, .lowPassHz = 9000,
            .bell1Hz = 3000, .bell1Db = 6, .bell1Q = 1.2,
            .driveAmount = 0.45, .compAmount = 0.5, .stereoWidth = 0.1 } },

        // Earbuds that do not fit your ears: the seal is lost and the low end with it.
        { "AirPods ajenos", "Someone's AirPods", {
            .highPassHz = 60, .lowPassHz = 15000,
            .bell1Hz = 3000, .bell1Db = 3, .bell1Q = 0.9,
            .driveAmount = 0.1, .compAmount = 0.4,
            .bell3Hz = 80, .bell3Db = -4, .bell3Q = 0.8, .stereoWidth = 1.2 } },

        // A round mono speaker pushed into a corner, which piles up its bass.
        { "Bocina en la esquina", "Smart speaker in the corner", {
            .highPassHz = 70, .lowPassHz = 12000,
            .bell1Hz = 2000, .bell1Db = 2, .bell1Q = 0.8,
            .compAmount = 0.6,
            .bell3Hz = 90, .bell3Db = 5, .bell3Q = 1,
            .earlyLevel = 0.4, .earlyMs = 1, .earlyDampHz = 6000,
            .reverbBLevel = 0.2, .reverbBDecayS = 0.5, .reverbBDampHz = 5000,
            .directLevel = 0.8, .stereoWidth = 0 } },

        // A torn cone: farting low mids, no top, distortion on every beat.
        { "Bocina reventada", "Blown speaker", {
            .highPassHz = 90, .lowPassHz = 6000,
            .bell1Hz = 500, .bell1Db = 6, .bell1Q = 1.3, .bell2Hz = 2500, .bell2Db = -6, .bell2Q = 1,
            .driveAmount = 0.9, .clipAmount = 0.7, .compAmount = 0.3,
            .crackleRate = 0.6, .stereoWidth = 0.5 } },

        // A piezo buzzer in plastic, played back at a toy's sample rate.
        { "Juguete de pilas", "Battery toy", {
            .highPassHz = 800, .highPassQ = 1.8, .lowPassHz = 4500,
            .bell1Hz = 2200, .bell1Db = 6, .bell1Q = 1.5, .bell2Hz = 3500, .bell2Db = 4, .bell2Q = 2,
            .driveAmount = 0.6, .clipAmount = 0.5, .compAmount = 0.3, .codecMix = 0.8,
            .codecHz = 6000, .stereoWidth = 0 } },
    }};
    return places;
}
