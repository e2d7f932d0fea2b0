#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The checks that the fuzz targets run on every generated input and that the corpus replay runs
// on every seed. Each returns an empty string when every property held, else what broke.

// Loads the bytes as a saved state into one long-lived processor, as a host loading one project
// after another does, and checks: every parameter is finite and inside its range (place a whole
// index); saving and loading that state moves nothing; and a valid state loaded afterwards
// restores every value and the saved bytes exactly.
std::string checkHostileState(const std::uint8_t* data, std::size_t size);

// Writes the bytes as the settings file in folder and reads the language preference from it, then
// checks: the result is a language (0 or more); reading left the file as it was; and choosing a
// language afterwards stores it where the next reading finds it.
std::string checkHostileSettings(const juce::File& folder, const std::uint8_t* data, std::size_t size);
