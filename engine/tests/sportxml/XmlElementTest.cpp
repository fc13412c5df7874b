/*
 * Pins how text and elements are turned into XML. A table of raw and expected strings goes through
 * escapedText() and covers markup, forbidden characters and broken UTF-8; small element trees go
 * through appendXml(), which appends to the caller's string. Results are compared in full, so
 * indentation and line ends count too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sportxml/XmlElement.h"
#include "engine/sportxml/XmlText.h"

namespace qor::xml {
namespace {

// raw is a std::string because one case holds a zero byte, which would end a C string. name is
// printed when its case fails.
struct TextCase {
    const char* name;
    std::string raw;
    std::string written;
};

TEST(XmlTextTest, EscapesMarkupAndDropsWhatXmlForbids) {
    // Letters right after a hex escape start at g, since the escape would swallow a following hex
    // digit. Bad bytes vanish without a replacement character, and their neighbours stay: g, C3, h
    // gives gh.
    const std::vector<TextCase> cases = {
        {"markup characters", "a & b < c > d ' e \" f", "a &amp; b &lt; c &gt; d &apos; e &quot; f"},
        {"an entity stays text", "&amp;", "&amp;amp;"},
        {"tab, line feed and carriage return stay", "g\th\ni\rj", "g\th\ni\rj"},
        {"other control characters go", "g\x01h\x1Fi\x7Fj", "ghi\x7Fj"},
        {"a zero byte goes", std::string("g\0h", 3), "gh"},
        {"multi-byte characters stay", "J\xC3\xB6rg \xE2\x82\xAC \xF0\x9F\x8E\xB2",
         "J\xC3\xB6rg \xE2\x82\xAC \xF0\x9F\x8E\xB2"},
        {"last characters before and first after the surrogates", "\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF",
         "\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF"},
        {"U+FFFE and U+FFFF go", "g\xEF\xBF\xBEh\xEF\xBF\xBFi", "ghi"},
        {"a written U+FFFD stays", "g\xEF\xBF\xBDh", "g\xEF\xBF\xBDh"},
        {"stray continuation byte", "g\x80h", "gh"},
        {"lead byte without its continuation", "g\xC3h", "gh"},
        {"sequence cut short at the end", "gh\xE2\x82", "gh"},
        {"overlong form", "g\xC0\xAFh", "gh"},
        {"encoded surrogate", "g\xED\xA0\x80h", "gh"},
        {"beyond U+10FFFF", "g\xF4\x90\x80\x80h", "gh"},
        {"bytes that never start UTF-8", "g\xFF\xFEh", "gh"},
        {"empty", "", ""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(escapedText(c.raw), c.written) << c.name;
}

// Attributes keep the order given, b before a, and each level adds two spaces.
TEST(XmlElementTest, WritesOneElementPerLineIndentedByLevel) {
    const XmlElement tree{"root",
                          {{"b", "2"}, {"a", "1"}},
                          {XmlElement{"leaf", {{"x", "1"}}},
                           XmlElement{"branch", {}, {XmlElement{"leaf", {{"y", "<&>"}}}}}, XmlElement{"empty"}}};
    std::string out;
    appendXml(out, tree);
    EXPECT_EQ(out,
              "<root b=\"2\" a=\"1\">\n"
              "  <leaf x=\"1\"></leaf>\n"
              "  <branch>\n"
              "    <leaf y=\"&lt;&amp;&gt;\"></leaf>\n"
              "  </branch>\n"
              "  <empty></empty>\n"
              "</root>\n");
}

TEST(XmlElementTest, LeavesOutAttributesWithoutValueButKeepsEmptyOnes) {
    std::string out;
    // The last argument is the starting level, so 2 gives four spaces.
    appendXml(out, XmlElement{"a", {{"first", std::nullopt}, {"second", ""}, {"third", "3"}}}, 2);
    EXPECT_EQ(out, "    <a second=\"\" third=\"3\"></a>\n");
}

}  // namespace
}  // namespace qor::xml
