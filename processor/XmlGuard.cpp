#include "processor/XmlGuard.h"

namespace
{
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

} // namespace

bool isSafeXmlText(std::string_view utf8)
{
    return juce::CharPointer_UTF8::isValidString(utf8.data(), static_cast<int>(utf8.size()))
        && hasShallowXmlNesting(utf8) && hasOnlyALeadingDeclaration(utf8);
}

std::unique_ptr<juce::XmlElement> parseGuardedXml(std::string_view utf8)
{
    if (! isSafeXmlText(utf8))
        return {};
    // JUCE's parser can step a character or two past the end of a text cut inside an entity or a
    // tag; trailing blanks, which XML ignores after the document, keep those reads inside the text.
    const auto padded = juce::String::fromUTF8(utf8.data(), static_cast<int>(utf8.size()))
                      + juce::String::repeatedString(" ", 16);
    return juce::parseXML(padded);
}
