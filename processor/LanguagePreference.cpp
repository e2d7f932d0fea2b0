#include "processor/LanguagePreference.h"

#include "processor/XmlGuard.h"

namespace
{
constexpr const char* kLanguageKey = "lang";

// Our settings file holds a handful of bytes; anything far larger is not ours to load.
constexpr juce::int64 kMaxSettingsBytes = 64 * 1024;

// True when the document has the shape of the files we write: a PROPERTIES root holding only
// VALUE elements, each with a name and a val attribute and nothing inside. JUCE turns a VALUE's
// child element into one-line text, and its one-line writer crashes on some nestings, so any other
// shape is refused before JUCE reads the file.
bool hasSettingsShape(const juce::XmlElement& root)
{
    if (! root.hasTagName("PROPERTIES"))
        return false;
    for (const auto* value : root.getChildIterator())
        if (! value->hasTagName("VALUE") || ! value->hasAttribute("name") || ! value->hasAttribute("val")
            || value->getNumChildElements() != 0)
            return false;
    return true;
}

// A settings file that is too large, not safe to parse or not of our own shape is treated as
// absent rather than handed to JUCE.
bool isSafeToLoad(const juce::File& file)
{
    if (! file.existsAsFile())
        return true;
    if (file.getSize() > kMaxSettingsBytes)
        return false;
    juce::MemoryBlock bytes;
    if (! file.loadFileAsData(bytes))
        return false;
    const auto xml = parseGuardedXml({ static_cast<const char*>(bytes.getData()), bytes.getSize() });
    return xml != nullptr && hasSettingsShape(*xml);
}
// JUCE saves a value that holds markup by parsing it and writing the result as child elements: a
// shape the reader refuses (so the choice being saved would be lost), and a parse of outside text
// without the guard. Our own values never hold '<'; one that does came from a damaged file.
void dropValuesHoldingMarkup(juce::PropertiesFile& file)
{
    const auto keys = file.getAllProperties().getAllKeys();
    for (const auto& key : keys)
        if (file.getValue(key).containsChar('<'))
            file.removeValue(key);
}
} // namespace

juce::PropertiesFile::Options settingsOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "Varnu";
    options.folderName = "Varnu";
    options.filenameSuffix = "settings";
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.millisecondsBeforeSaving = 3000;
    options.processLock = nullptr;
    return options;
}

int readLanguagePreference(const juce::PropertiesFile::Options& options,
                           const SystemLanguageSource& systemLanguage)
{
    int stored = -1;
    if (isSafeToLoad(options.getDefaultFile()))
    {
        const juce::PropertiesFile file(options);
        stored = file.getIntValue(kLanguageKey, -1);
        // The destructor would save a file that needs it; this one was only read.
    }
    if (stored >= 0)
        return stored;
    return systemLanguage().startsWithIgnoreCase("es") ? kSpanish : kEnglish;
}

void writeLanguagePreference(std::atomic<int>& language, int value,
                             const juce::PropertiesFile::Options& options)
{
    if (language.load() == value)
        return;
    language.store(value);

    // A hostile file is replaced rather than parsed; it holds nothing of ours worth keeping.
    const auto path = options.getDefaultFile();
    if (! isSafeToLoad(path))
        path.deleteFile();

    juce::PropertiesFile file(options);
    dropValuesHoldingMarkup(file);
    file.setValue(kLanguageKey, value);
    file.saveIfNeeded();
}
