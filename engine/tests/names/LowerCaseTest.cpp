#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/names/LowerCase.h"

namespace qor::text {
namespace {

struct LowerCaseCase {
    std::string text;
    std::string lower;
};

TEST(LowerCaseTest, MapsAsJavaScriptDoes) {
    const LowerCaseCase cases[] = {
        {"", ""},
        {"Ann-Marie O'NEILL 42", "ann-marie o'neill 42"},
        {"ÀÉÎÕÜ Ÿ", "àéîõü ÿ"},
        {"ǅ ǈ", "ǆ ǉ"},                // title-case letters
        {"ẞ", "ß"},                    // capital sharp s
        {"Ⅻ", "ⅻ"},                    // roman numeral
        {"Ꭰ", "ꭰ"},                  // Cherokee lower case lives far from its capital
        {"\U00010400", "\U00010428"},  // beyond the basic plane
        {"Ａ", "ａ"},
        {"ß ﬀ ŉ", "ß ﬀ ŉ"},  // only upper case expands these; lower case keeps them
        {"İstanbul", "i\u0307stanbul"},
        {"\u212A\u212B", "kå"},  // Kelvin and Angstrom signs
    };
    for (const auto& c : cases) EXPECT_EQ(toLowerCase(c.text), c.lower) << c.text;
}

TEST(LowerCaseTest, CapitalSigmaEndingAWordTakesTheFinalForm) {
    const LowerCaseCase cases[] = {
        {"ΟΔΟΣ", "οδος"},
        {"ΟΔΟΣ ΟΔΟΣ", "οδος οδος"},
        {"ΟΔΟΣ.", "οδος."},          // the dot is skipped, the word ends
        {"ΑΣ\u0301", "ας\u0301"},    // so is a combining accent
        {"ΑΣ\u0301Α", "ασ\u0301α"},  // the word goes on behind the accent
        {"ΑΣ'Α", "ασ'α"},
        {"A'Σ", "a'ς"},
        {"Σ", "σ"},  // nothing cased before it
        {"1Σ", "1σ"},
        {"ΣΑ", "σα"},
    };
    for (const auto& c : cases) EXPECT_EQ(toLowerCase(c.text), c.lower) << c.text;
}

TEST(LowerCaseTest, TracksWhereEachLowerCaseCodePointCameFrom) {
    const TrackedLowerCase tracked = toTrackedLowerCase(U"\u0130\u212AB");
    EXPECT_EQ(tracked.text, U"i\u0307kb");
    EXPECT_EQ(tracked.sourceIndex, (std::vector<std::size_t>{0, 0, 1, 2}));
    EXPECT_EQ(toLowerCase(std::u32string_view(U"\u0130\u212AB")), tracked.text);
}

TEST(LowerCaseTest, IllFormedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(toLowerCase(std::string("A\xFF"
                                      "B\xED\xA0\x80"
                                      "C\xF0\x9F")),
              "a\uFFFDb\uFFFD\uFFFD\uFFFDc\uFFFD");
}

}  // namespace
}  // namespace qor::text
