/*
 * Compares the output of toJsonText, toJsonTextWithout and numberToJsText character by character
 * with fixed strings, so a change in digits, escapes or member order shows up even if the text
 * would still parse. Tables of value and expected text drive the number and string tests. Finite
 * numbers go through both the bare number function and the Json writer, which agree on them and
 * part on NaN and the infinities. The later tests look at whole structures: member order, leaving
 * out one member, and values that have no JSON form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/json/JsonTextError.h"

namespace qor {
namespace {

struct NumberCase {
    double value;
    const char* text;
};

// Expected texts are what JSON.stringify writes for the same double.
TEST(JsonText, NumbersAsJavaScriptWritesThem) {
    // The rows stand on both sides of the points where JavaScript changes notation: 0.000001 stays
    // decimal but 1e-7 takes an exponent, and 1e20 is written out in full but 1e21 becomes
    // "1e+21". The digits are the fewest that read back as the same double, so 0.1 + 0.2 needs
    // seventeen of them, while 1152921504606846976 stops at sixteen and is filled up with zeros.
    // Negative zero loses its sign.
    const std::vector<NumberCase> cases = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1, "-1"},
        {100, "100"},
        {1.5, "1.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {4.35, "4.35"},
        {-123.456, "-123.456"},
        {1234.5678, "1234.5678"},
        {1e-7, "1e-7"},
        {-1e-7, "-1e-7"},
        {1.5e-7, "1.5e-7"},
        {1e-6 * 0.999, "9.989999999999999e-7"},
        {9.5367431640625e-7, "9.5367431640625e-7"},
        {0.000001, "0.000001"},
        {0.000001234, "0.000001234"},
        {0.00001, "0.00001"},
        {123e-20, "1.23e-18"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1e23, "1e+23"},
        {1.5e300, "1.5e+300"},
        {5e-324, "5e-324"},
        {2.2250738585072014e-308, "2.2250738585072014e-308"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {9007199254740992.0, "9007199254740992"},
        {9007199254740994.0, "9007199254740994"},
        {1152921504606846976.0, "1152921504606847000"},
        // Exact powers of two: the shortest digits lie above the nearest ones.
        {std::ldexp(1.0, -1017), "7.120236347223045e-307"},
        {std::ldexp(1.0, -1007), "7.291122019556398e-304"},
    };
    for (const auto& [value, text] : cases) {
        // Both checks below serve every row, so the trace is what names the row that failed.
        SCOPED_TRACE(text);
        EXPECT_EQ(numberToJsText(value), text);
        EXPECT_EQ(toJsonText(Json(value)), text);
    }
}

// JSON has no notation for these values, so the Json writer puts null where the number function
// gives a name. Using the number function alone inside the writer would produce text that no JSON
// parser accepts.
TEST(JsonText, NonFiniteNumbersAreNullInJsonButNamedAsNumbers) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(numberToJsText(std::nan("")), "NaN");
    EXPECT_EQ(numberToJsText(infinity), "Infinity");
    EXPECT_EQ(numberToJsText(-infinity), "-Infinity");
    EXPECT_EQ(toJsonText(Json::array({std::nan(""), infinity, -infinity})), "[null,null,null]");
}

// JavaScript keeps numbers as doubles, so a 64-bit integer is rounded before its digits are
// chosen. 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one,
// ...992. The largest int64 rounds up to 2^63, whose shortest digits are 9223372036854776000.
TEST(JsonText, IntegersAreWrittenAsTheNearestDouble) {
    EXPECT_EQ(toJsonText(Json(std::int64_t{42})), "42");
    EXPECT_EQ(toJsonText(Json(std::int64_t{-42})), "-42");
    EXPECT_EQ(toJsonText(Json(std::int64_t{9007199254740993})), "9007199254740992");
    EXPECT_EQ(toJsonText(Json(std::int64_t{10000000000000000})), "10000000000000000");
    EXPECT_EQ(toJsonText(Json(std::numeric_limits<std::int64_t>::max())), "9223372036854776000");
    EXPECT_EQ(toJsonText(Json(std::numeric_limits<std::int64_t>::min())), "-9223372036854776000");
    EXPECT_EQ(toJsonText(Json(std::numeric_limits<std::uint64_t>::max())), "18446744073709552000");
    // The product 10^19 fits in uint64 but not in int64, so a writer that passed unsigned values
    // through a signed type would get this one wrong.
    EXPECT_EQ(toJsonText(Json(std::uint64_t{1000000000000000000} * 10)), "10000000000000000000");
}

// The value is a std::string because one row contains a NUL byte, which would end a C string
// early.
struct StringCase {
    std::string value;
    std::string text;
};

// Quotes, backslashes and characters below U+0020 are escaped, with the short form where one
// exists and lower-case hex otherwise. The slash, 0x7f and valid UTF-8 pass through unchanged,
// including a U+FFFD that was already in the input.
TEST(JsonText, StringsEscapedAsJavaScriptEscapesThem) {
    const std::vector<StringCase> cases = {
        {"", R"("")"},
        {"plain / text", R"("plain / text")"},
        {"quote \" backslash \\", R"("quote \" backslash \\")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"\x0b\x1b", R"("\u000b\u001b")"},
        {"\x7f", "\"\x7f\""},
        {"é € 😀", "\"é € 😀\""},
        {"\xef\xbf\xbd", "\"\xef\xbf\xbd\""},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(toJsonText(Json(value)), text);
    }
}

// A JavaScript string cannot hold such bytes; a text decoder reading them gives U+FFFD per broken sequence.
TEST(JsonText, IllFormedUtf8BecomesReplacementCharacters) {
    const std::string r = "\xef\xbf\xbd";
    // The number of replacements follows how far a sequence stays valid. E2 82 is a correct
    // beginning, so the cut prefix gives one replacement. In E0 80 80 the first 80 may not follow
    // E0, so E0 is broken by itself and both 80 bytes are strays, which makes three.
    const std::vector<StringCase> cases = {
        {"a\x80z", "\"a" + r + "z\""},                      // stray continuation byte
        {"\xc3", "\"" + r + "\""},                          // cut short at the end
        {"\xc3(", "\"" + r + "(\""},                        // cut short before ASCII, which is kept
        {"\xc0\xaf", "\"" + r + r + "\""},                  // overlong form
        {"\xe0\x80\x80", "\"" + r + r + r + "\""},          // overlong three-byte form
        {"\xed\xa0\x80", "\"" + r + r + r + "\""},          // encoded surrogate
        {"\xf4\x90\x80\x80", "\"" + r + r + r + r + "\""},  // beyond U+10FFFF
        {"\xe2\x82", "\"" + r + "\""},                      // one replacement for a valid but cut prefix
        {"\xf0\x9f\x98", "\"" + r + "\""},
        {"\xff\xfe", "\"" + r + r + "\""},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(toJsonText(Json(value)), text);
    }
}

// Sorted keys would put "alpha" before "zeta" and "a" before "b", so the expected text proves
// insertion order at both levels. It also shows that keys are escaped like string values and that
// a nested -0.0 becomes 0.
TEST(JsonText, StructuresKeepInsertionOrderWithoutWhitespace) {
    Json record = Json::object();
    record["zeta"] = 1;
    record["alpha"] = Json::array({true, false, nullptr, "x", Json::object(), Json::array()});
    record["mid\n"] = Json::object({{"b", 0.5}, {"a", -0.0}});
    EXPECT_EQ(toJsonText(record), R"({"zeta":1,"alpha":[true,false,null,"x",{},[]],"mid\n":{"b":0.5,"a":0}})");
}

TEST(JsonText, WithoutLeavesOutOnlyTheNamedTopLevelMember) {
    const Json record = {{"hash", "old"}, {"a", 1}, {"inner", {{"hash", "kept"}}}, {"b", 2}};
    // The left-out member comes first here, so commas have to depend on what has been written
    // already, not on a member's position; otherwise the text would begin with "{,".
    EXPECT_EQ(toJsonTextWithout(record, "hash"), R"({"a":1,"inner":{"hash":"kept"},"b":2})");
    EXPECT_EQ(toJsonTextWithout(Json::object({{"hash", 1}}), "hash"), "{}");
    // A value that is not an object has no members to leave out and is written as usual.
    EXPECT_EQ(toJsonTextWithout(Json::array({1}), "hash"), "[1]");
}

TEST(JsonText, BinaryValuesHaveNoText) {
    // The binary value sits inside an object, so the error has to come out of the nested write and
    // not just from a check of the outermost value.
    const Json record = {{"data", Json::binary({1, 2, 3})}};
    EXPECT_THROW(toJsonText(record), JsonTextError);
}

}  // namespace
}  // namespace qor
