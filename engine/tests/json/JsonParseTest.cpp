/*
 * Tests parseJson together with toJsonText: what survives a round trip, how numbers and repeated
 * keys are normalised, and how bad input is reported. Most tests compare text with text, so member
 * order and number format count too. The error tests look at the exception's message through
 * parseErrorOf, both for malformed text and for nesting beyond a limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonParseError.h"
#include "engine/json/JsonText.h"

namespace qor {
namespace {

// Returns "no error" when the text parses, which matches no expected message, so wrongly accepted
// text fails its check.
std::string parseErrorOf(std::string_view text, std::size_t maxDepth = kMaxJsonDepth) {
    try {
        parseJson(text, maxDepth);
    } catch (const JsonParseError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonParse, StoredRecordWithUnknownMembersRoundTripsByteForByte) {
    // The numbers are already in the form the writer produces, such as 1e-7 and 1e+21; otherwise
    // the text could not come back unchanged.
    const std::string text =
        R"({"id":"qor:abc","zMember":{"y":[1,2.5,-3,1e-7,1e+21,"é\n\u0001"],"x":null},"future":{"b":true,"a":{}},)"
        R"("name":"Ünïcödé \"q\" \\ /","list":[[],[{}],0.30000000000000004],"hash":"ab"})";
    EXPECT_EQ(toJsonText(parseJson(text)), text);
}

TEST(JsonParse, NumbersReadAsJavaScriptReadsThem) {
    // Numbers become doubles and are written with the fewest digits that identify them, so the
    // long integers end in zeros and -0.0 loses its sign.
    EXPECT_EQ(toJsonText(parseJson("[12345678901234567890,-9223372036854775809,1E2,1.0,-0.0,0.5e-6]")),
              "[12345678901234567000,-9223372036854776000,100,1,0,5e-7]");
}

TEST(JsonParse, DuplicateKeyKeepsFirstPositionWithLastValue) {
    EXPECT_EQ(toJsonText(parseJson(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
}

struct MalformedCase {
    std::string text;
    std::string messageStart;
};

TEST(JsonParse, MalformedTextNamesTheFaultAndItsPosition) {
    const std::vector<MalformedCase> cases = {
        {"", "Invalid JSON at position 0: "},
        {R"({"a":1)", "Invalid JSON at position 6: "},
        {"[1,", "Invalid JSON at position 3: "},
        {"[1,x]", "Invalid JSON at position 3: "},
        {"[1] [2]", "Invalid JSON at position 4: "},
        {"{} x", "Invalid JSON at position 3: "},
        {R"(["\q"])", "Invalid JSON at position 3: "},
        {R"(["\u12G4"])", "Invalid JSON at position 6: "},
        {R"(["\ud800"])", "Invalid JSON at position 8: "},
        {"[\"a\nb\"]", "Invalid JSON at position 3: "},
        {"[\"\xff\"]", "Invalid JSON at position 2: "},
        {"{'a':1}", "Invalid JSON at position 1: "},
        {"[01]", "Invalid JSON at position 2: "},
        {"[1,]", "Invalid JSON at position 3: "},
        {"1e400", "Invalid JSON: "},
    };
    for (const auto& [text, messageStart] : cases) {
        SCOPED_TRACE(text);
        const std::string message = parseErrorOf(text);
        EXPECT_TRUE(message.starts_with(messageStart)) << message;
        // Something must follow the position, so that the message also describes the fault.
        EXPECT_GT(message.size(), messageStart.size()) << message;
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
    }
}

TEST(JsonParse, RefusesNestingBeyondTheLimitWithoutBuildingIt) {
    // The brackets are never closed, so this text is malformed as well, but the depth limit is
    // reported first.
    EXPECT_EQ(parseErrorOf(std::string(100000, '[')), "JSON nested deeper than 200 levels");
    EXPECT_EQ(parseErrorOf(std::string(100000, '{')), "JSON nested deeper than 200 levels");
    EXPECT_EQ(parseErrorOf("[[[1]]]", 2), "JSON nested deeper than 2 levels");
    // Objects and arrays count alike: the inner list is the fourth level.
    EXPECT_EQ(parseErrorOf(R"({"a":[{"b":[]}]})", 3), "JSON nested deeper than 3 levels");
}

TEST(JsonParse, NestingAtTheLimitAndBracketsInStringsAreAccepted) {
    const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_EQ(toJsonText(parseJson(deepest)), deepest);
    // The real nesting is two. The escaped quote does not end the string, so the brackets on both
    // sides of it are plain text.
    EXPECT_EQ(toJsonText(parseJson(R"([["[[[{{{\"[["],[]])", 2)), R"([["[[[{{{\"[["],[]])");
    EXPECT_EQ(toJsonText(parseJson("[[1],[2],{}]", 2)), "[[1],[2],{}]");  // siblings do not add up
}

}  // namespace
}  // namespace qor
