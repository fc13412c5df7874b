#include <gtest/gtest.h>

#include <string>

#include "engine/names/ToSlug.h"

namespace qor {
namespace {

struct SlugCase {
    std::string text;
    std::string slug;
};

TEST(ToSlugTest, LowerCasesAndReplacesWhiteSpace) {
    const SlugCase cases[] = {
        {"  Summer Cup 2024!  ", "summer_cup_2024!"}, {"Summer  Cup", "summer__cup"},  // every white-space character
                                                                                       // counts
        {"a\tb\u00A0c\u3000d\ne", "a_b_c_d_e"},       {"\uFEFF Cup \u2003", "cup"},   {"", ""}, {" \t ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(toSlug(c.text), c.slug) << c.text;
}

TEST(ToSlugTest, KeepsOnlyTheSlugAlphabet) {
    const SlugCase cases[] = {
        {"-._~!$&'*+,=:@", "-._~!$&'*+,=:@"},
        {"abcxyz0189", "abcxyz0189"},
        {"a/b?c#d%e\"f<g>h[i]j{k}l|m\\n^o`p;q(r)s", "abcdefghijklmnopqrs"},
        {"Émile Zoë", "mile_zo"},  // an accented capital is lost with its accent
        {"Straße", "strae"},
        {"\u212Aelvin", "kelvin"},  // the Kelvin sign lower-cases to k
        {"İzmir", "izmir"},         // U+0130 gives i and a combining dot, which is dropped
        {"Cup 🏆 2024", "cup__2024"},
    };
    for (const auto& c : cases) EXPECT_EQ(toSlug(c.text), c.slug) << c.text;
}

TEST(ToSlugTest, OnlyDotsGiveAnEmptySlug) {
    const SlugCase cases[] = {
        {"...", ""},    {".", ""}, {" . . ", "._."}, {"..é.", ""},  // what is left is dots
        {"..a", "..a"},
    };
    for (const auto& c : cases) EXPECT_EQ(toSlug(c.text), c.slug) << c.text;
}

TEST(ToSlugTest, DropsIllFormedBytes) {
    EXPECT_EQ(toSlug(std::string("Cup\xFF\xC3 20\xE2\x82"
                                 "24")),
              "cup_2024");
}

}  // namespace
}  // namespace qor
