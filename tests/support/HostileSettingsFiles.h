#pragma once

#include <array>

// Damaged or crafted settings files that a user's per-user folder may hold. Every one must be
// treated as absent: no crash, no hang, and the language falls back as it does without a file.
struct HostileSettingsFile
{
    const char* name;
    const char* text;
};

inline constexpr std::array<HostileSettingsFile, 10> kHostileSettingsFiles { {
    // JUCE's one-line writer streams a missing line break for an element that follows text and
    // has children of its own: a crash in every host at instantiation.
    { "text then nested element in a value", "<PROPERTIES><VALUE name=\"lang\"><a>x<b><c/></b></a></VALUE></PROPERTIES>" },
    { "element inside a value", "<PROPERTIES><VALUE name=\"lang\"><v>1</v></VALUE></PROPERTIES>" },
    { "text inside a value", "<PROPERTIES><VALUE name=\"lang\" val=\"1\">1</VALUE></PROPERTIES>" },
    { "value without val", "<PROPERTIES><VALUE name=\"lang\"/></PROPERTIES>" },
    { "value without name", "<PROPERTIES><VALUE val=\"1\"/></PROPERTIES>" },
    { "foreign element beside the values", "<PROPERTIES><VALUE name=\"lang\" val=\"1\"/><X><Y/></X></PROPERTIES>" },
    { "text in the root", "<PROPERTIES>hello<VALUE name=\"lang\" val=\"1\"/></PROPERTIES>" },
    { "another root", "<SETTINGS><VALUE name=\"lang\" val=\"1\"/></SETTINGS>" },
    { "binary properties mark", "PROP\x01\x00\x00\x00" },
    { "processing instruction in an element", "<PROPERTIES><?a b?>t<VALUE name=\"lang\" val=\"1\"/></PROPERTIES>" },
} };
