#include "processor/XmlGuard.h"

namespace
{
// How many continuation bytes follow a UTF-8 lead byte, or -1 when it cannot start a character.
int continuationBytesAfter(unsigned lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return -1;
}

// True when the bytes are well-formed UTF-8: continuation bytes where they belong, no overlong
// forms, no surrogates, nothing beyond U+10FFFF. JUCE's own check lets a lead byte swallow any
// following bytes, the terminator included, and its parser then steps past the end of the text.
bool isStrictUtf8(std::string_view text)
{
    const auto byteAt = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto isContinuation = [&](size_t i) { return i < text.size() && (byteAt(i) & 0xC0) == 0x80; };
    for (size_t i = 0; i < text.size();)
    {
        const unsigned lead = byteAt(i);
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        const int extra = continuationBytesAfter(lead);
        if (extra < 0)
            return false;
        for (int k = 1; k <= extra; ++k)
            if (! isContinuation(i + static_cast<size_t>(k)))
                return false;
        const unsigned second = byteAt(i + 1);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90)
            || (lead == 0xF4 && second > 0x8F))
            return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// The text as JUCE reads it: up to the first NUL, which ends a saved block's text.
std::string_view upToTerminator(std::string_view text)
{
    return text.substr(0, std::min(text.find('\0'), text.size()));
}

// Position just past the first occurrence of the terminator at or after from, or the end.
size_t skipPast(std::string_view text, size_t from, std::string_view terminator)
{
    const auto at = text.find(terminator, from);
    return at == std::string_view::npos ? text.size() : at + terminator.size();
}

// Position of the '>' that ends the tag starting at from, skipping quoted attribute values.
size_t endOfTag(std::string_view text, size_t from)
{
    char quote = 0;
    for (size_t i = from; i < text.size(); ++i)
    {
        const char c = text[i];
        if (quote != 0)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return i;
    }
    return text.size();
}
// True when the element nesting never goes deeper than kMaxXmlNesting.
bool hasShallowXmlNesting(std::string_view text)
{
    // Comments, CDATA, declarations and processing instructions do not nest and may hold any
    // text, so they are skipped whole. Counting too deep can only refuse a text, never admit one.
    int depth = 0;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos)
    {
        const auto rest = text.substr(i);
        if (rest.starts_with("<!--"))
            i = skipPast(text, i + 4, "-->");
        else if (rest.starts_with("<![CDATA["))
            i = skipPast(text, i + 9, "]]>");
        else if (rest.starts_with("<?"))
            i = skipPast(text, i + 2, "?>");
        else if (rest.starts_with("<!"))
            i = skipPast(text, i + 2, ">");
        else if (rest.starts_with("</"))
        {
            depth = std::max(0, depth - 1);
            i = skipPast(text, i + 2, ">");
        }
        else
        {
            const auto end = endOfTag(text, i + 1);
            const bool selfClosing = end < text.size() && text[end - 1] == '/';
            if (! selfClosing && ++depth > kMaxXmlNesting)
                return false;
            i = end;
        }
    }
    return true;
}

// True when no processing instruction follows the leading declaration. JUCE's parser loops
// forever on one followed by text inside an element, and a tag's scanner here cannot tell
// reliably where JUCE thinks an element starts, so any later one refuses the text.
bool hasOnlyALeadingDeclaration(std::string_view text)
{
    auto start = text.find_first_not_of(" \t\r\n");
    if (start != std::string_view::npos && text.substr(start).starts_with("\xEF\xBB\xBF"))
        start = text.find_first_not_of(" \t\r\n", start + 3);
    if (start == std::string_view::npos)
        return true;
    const auto afterDeclaration = text.substr(start).starts_with("<?") ? skipPast(text, start + 2, "?>") : start;
    return text.find("<?", afterDeclaration) == std::string_view::npos;
}

// Length of the character or entity reference at text[at] ('&'), or 0 when it is not one of the
// well-formed kinds: &name; &#digits; &#xhex;. JUCE's parser steps over one more character after a
// broken reference, the end of the text included, and parses an unknown entity's name that starts
// with '<' as markup of its own, past whose end it then reads.
size_t referenceLength(std::string_view text, size_t at)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isHex = [&](char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    const auto isNameStart = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; };
    const auto isNameChar = [&](char c) { return isNameStart(c) || isDigit(c) || c == '.' || c == '-'; };

    size_t i = at + 1;
    const auto run = [&](auto accepts) {
        const auto start = i;
        while (i < text.size() && accepts(text[i]))
            ++i;
        return i - start;
    };
    bool wellFormed = false;
    if (i < text.size() && text[i] == '#')
    {
        ++i;
        if (i < text.size() && (text[i] == 'x' || text[i] == 'X'))
        {
            ++i;
            wellFormed = run(isHex) > 0;
        }
        else
            wellFormed = run(isDigit) > 0;
    }
    else if (i < text.size() && isNameStart(text[i]))
        wellFormed = run(isNameChar) > 0;
    return wellFormed && i < text.size() && text[i] == ';' ? i + 1 - at : 0;
}

// True when every '&' starts a well-formed reference. Comments and CDATA sections get no pass:
// JUCE only treats them as such between elements, not inside a tag, and our documents have none.
bool hasOnlyWellFormedReferences(std::string_view text)
{
    for (size_t i = text.find('&'); i != std::string_view::npos; i = text.find('&', i))
    {
        const auto length = referenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// True when the text declares no document type. JUCE's parser expands the entities of an internal
// subset recursively, so a few hundred bytes can grow into gigabytes; our documents never have one.
bool hasNoDocumentType(std::string_view text)
{
    return text.find("<!DOCTYPE") == std::string_view::npos;
}

} // namespace

bool isSafeXmlText(std::string_view utf8)
{
    const auto text = upToTerminator(utf8);
    return isStrictUtf8(text) && hasShallowXmlNesting(text) && hasOnlyALeadingDeclaration(text)
           && hasOnlyWellFormedReferences(text) && hasNoDocumentType(text);
}

std::unique_ptr<juce::XmlElement> parseGuardedXml(std::string_view utf8)
{
    if (! isSafeXmlText(utf8))
        return {};
    const auto text = upToTerminator(utf8);
    // JUCE's parser can step a character or two past the end of a text cut inside an entity or a
    // tag; trailing blanks, which XML ignores after the document, keep those reads inside the text.
    const auto padded = juce::String::fromUTF8(text.data(), static_cast<int>(text.size()))
                      + juce::String::repeatedString(" ", 16);
    return juce::parseXML(padded);
}
