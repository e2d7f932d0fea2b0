#pragma once

#include "processor/SystemLanguage.h"

#include <juce_data_structures/juce_data_structures.h>

#include <atomic>

// Editor language values: 0 Spanish, anything else English.
inline constexpr int kSpanish = 0;
inline constexpr int kEnglish = 1;

// Options of the per-user settings file ("Varnu" folder, "settings" suffix, XML).
juce::PropertiesFile::Options settingsOptions();

// The stored language, or the system's (Spanish for any "es" locale, English otherwise) when
// nothing valid is stored. Never writes the file.
int readLanguagePreference(const juce::PropertiesFile::Options& options,
                           const SystemLanguageSource& systemLanguage = systemLanguageCode);

// Makes value the current language and stores it in the settings file, unless it is current already.
void writeLanguagePreference(std::atomic<int>& language, int value,
                             const juce::PropertiesFile::Options& options);
