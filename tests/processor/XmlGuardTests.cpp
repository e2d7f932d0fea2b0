/*
 * Checks the test that text must pass before JUCE's XML parser gets to see it. One table pairs
 * each text with the verdict expected of isSafeXmlText, covering UTF-8 encoding, nesting depth,
 * references, processing instructions and document types.
 */
#include "processor/XmlGuard.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace std::string_literals;

// Opens and closes the same number of elements, so depth is the only thing that can get the text
// refused: 2 gives <a><a></a></a>.
std::string nestedElements(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

TEST(XmlGuard, AdmitsWellFormedTextAndRefusesWhatTrapsJucesParser)
{
    struct Case
    {
        const char* name;
        std::string text;
        bool safe;
    };
    // The guard is stricter than XML itself: a processing instruction inside an element, or a bare
    // ampersand in a comment or CDATA, is legal there but refused here. Nesting of exactly
    // kMaxXmlNesting passes and one level more does not. Texts with a NUL need the s suffix,
    // because a plain literal would end at the NUL when turned into a std::string and the bytes
    // behind it would go untested.
    const Case cases[] = {
        { "plain state", R"(<?xml version="1.0" encoding="UTF-8"?> <PARAMS><PARAM id="a" value="1"/></PARAMS>)", true },
        { "two, three and four byte characters", "<P v=\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5\"/>", true },
        { "byte order mark before the declaration", "\xEF\xBB\xBF<?xml version=\"1.0\"?><P/>", true },
        { "text after a NUL is not read", "<P/>\0\xFF"s, true },
        { "nesting at the limit", nestedElements(kMaxXmlNesting), true },
        { "nesting beyond the limit", nestedElements(kMaxXmlNesting + 1), false },
        { "lead byte followed by a NUL", "<P v=\"\xCE\0\"/>"s, false },
        { "lead byte followed by lead bytes", "<P v=\"\xEE\xEE\xEE\"/>", false },
        { "lead byte at the end", "<P/>\xE2\x82", false },
        { "stray continuation byte", "<P v=\"\x80\"/>", false },
        { "overlong form", "<P v=\"\xC0\xAF\"/>", false },
        { "surrogate", "<P v=\"\xED\xA0\x80\"/>", false },
        { "beyond U+10FFFF", "<P v=\"\xF4\x90\x80\x80\"/>", false },
        { "processing instruction inside an element", "<P><?x?>text</P>", false },
        { "processing instruction inside a tag", "<P><Q a=\"1\"/<?x ?> b=\"2\"/></P>", false },
        { "well-formed references", "<P v=\"&amp;&lt;&#60;&#x3C;&name.x-1;\">&quot;&#1234;</P>", true },
        { "references inside a comment and CDATA", "<P><!-- &amp; --><![CDATA[&#x3C;]]></P>", true },
        { "bare ampersands inside a comment and CDATA", "<P><!-- & --><![CDATA[&&#x]]></P>", false },
        { "CDATA opened inside a tag hides nothing", "<P v=\"1\" w<![CDATA[=\"2\"/>&<Q/>;</P>", false },
        { "hex reference cut at the end", "<P>&#x", false },
        { "hex reference with a stray letter", "<P v=\"&#xFFm;\"/>", false },
        { "decimal reference without digits", "<P v=\"&#;\"/>", false },
        { "bare ampersand", "<P v=\"a & b\"/>", false },
        { "entity name that is markup", "<P>&<Q v=\"&#x75;\"/></P>", false },
        { "document type with entities that grow",
          "<!DOCTYPE P [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><P v=\"&b;&b;\"/>", false },
        { "document type in a comment", "<P><!-- <!DOCTYPE P> --></P>", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSafeXmlText(c.text), c.safe) << c.name;
}
} // namespace
