/*
 * Checks which code points count as white space and what trimming and collapsing then make of
 * UTF-8 text. Two tests ask the predicate about single code points; the other two run both string
 * functions over the same kind of input, so the set of characters and the handling of bytes are
 * checked separately.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/names/WhiteSpace.h"

namespace qor::text {
namespace {

TEST(WhiteSpaceTest, KnowsTheSpacesAndLineBreaksJavaScriptTrims) {
    for (const char32_t codePoint : {0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x00A0, 0x1680, 0x2000, 0x2005,
                                     0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF})
        EXPECT_TRUE(isWhiteSpace(codePoint)) << std::hex << static_cast<int>(codePoint);
}

// The list also holds a control character, the replacement character and a plain letter, so a
// range check drawn too wide fails here.
TEST(WhiteSpaceTest, LeavesLookalikesThatJavaScriptKeeps) {
    // U+0085 and U+180E were or are white space in Unicode, but trim and \s keep them.
    for (const char32_t codePoint : {0x0085, 0x180E, 0x200B, 0x200D, 0x2060, 0x001F, 0xFFFD, 0x0041})
        EXPECT_FALSE(isWhiteSpace(codePoint)) << std::hex << static_cast<int>(codePoint);
}

struct WhiteSpaceCase {
    std::string text;
    std::string trimmed;
    std::string collapsed;
};

// Collapsing trims as well: a run inside the text, even a mixed one such as U+00A0 U+2003, becomes
// one plain space, while trimming leaves inner runs untouched.
TEST(WhiteSpaceTest, TrimsAndCollapsesEveryKindOfWhiteSpace) {
    const WhiteSpaceCase cases[] = {
        {"", "", ""},
        {" \t\n ", "", ""},
        {"Ann", "Ann", "Ann"},
        {"  Ann  Mary ", "Ann  Mary", "Ann Mary"},
        {"\tAnn\t\tMary\r\n", "Ann\t\tMary", "Ann Mary"},
        {"\u00A0Ann\u00A0\u2003Mary\u00A0", "Ann\u00A0\u2003Mary", "Ann Mary"},
        {"\u3000Ann\u3000Mary\u3000", "Ann\u3000Mary", "Ann Mary"},
        {"\uFEFFAnn\u2028Mary\uFEFF", "Ann\u2028Mary", "Ann Mary"},
        {"\u0085Ann\u0085", "\u0085Ann\u0085", "\u0085Ann\u0085"},
        {"Émile \u00A0 Zoë", "Émile \u00A0 Zoë", "Émile Zoë"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimWhiteSpace(c.text), c.trimmed) << c.text;
        EXPECT_EQ(collapseWhiteSpace(c.text), c.collapsed) << c.text;
    }
}

// The cut-off sequence E2 82 gives one U+FFFD, but C0 AF gives two, since C0 can't begin a
// sequence. U+FFFD isn't white space, so it also stops the trim.
TEST(WhiteSpaceTest, IllFormedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(trimWhiteSpace(std::string("\xFF Ann \xC3")), "\uFFFD Ann \uFFFD");
    EXPECT_EQ(collapseWhiteSpace(std::string(" \xE2\x82  Ann\xC0\xAF ")), "\uFFFD Ann\uFFFD\uFFFD");
}

}  // namespace
}  // namespace qor::text
