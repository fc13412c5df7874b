/*
 * Checks how values of many kinds are turned into one readable error message. JSON values are
 * covered first, then thrown exceptions, including ones that hold a JSON value, a string or
 * nothing at all.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/errors/CoreErrors.h"
#include "engine/errors/ErrorMessage.h"

namespace qor {
namespace {

TEST(ErrorMessage, JsonValuesByTheirKind) {
    struct Case {
        Json value;
        std::string message;
    };
    // Among an object's members, message wins over name, name over error, and errorMessage over
    // both name and error. Being present is enough: a null errorMessage gives "null" although a
    // name follows. Arrays are not searched, so one holding the text "message" is still "Array".
    const std::vector<Case> cases = {
        {"plain text", "plain text"},
        {Json{{"error", "x"}}, "x"},
        {Json{{"name", "TypeError"}, {"message", "bad"}}, "bad"},
        {Json{{"error", "e"}, {"errorMessage", "em"}}, "em"},
        {Json{{"error", "e"}, {"name", "n"}}, "n"},
        {Json{{"errorMessage", nullptr}, {"name", "n"}}, "null"},
        {Json{{"message", {{"a", 1}}}}, "{\"a\":1}"},
        {Json{{"name", 5}}, "5"},
        {Json::object(), "Object"},
        {Json{{"code", 3}}, "Object"},
        {Json::array(), "Array"},
        {Json::array({"message"}), "Array"},
        {42, "Unknown error: 42"},
        {1.5, "Unknown error: 1.5"},
        {1e21, "Unknown error: 1e+21"},
        {nullptr, "Unknown error: null"},
        {true, "Unknown error: true"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorToMessage(c.value), c.message) << c.value.dump();
}

TEST(ErrorMessage, ThrownValues) {
    EXPECT_EQ(errorToMessage(std::make_exception_ptr(std::runtime_error("Stage not found"))), "Stage not found");
    EXPECT_EQ(errorToMessage(std::make_exception_ptr(NoNewRoundPossibleError())), NoNewRoundPossibleError::kKey);
    EXPECT_EQ(errorToMessage(std::make_exception_ptr(Json{{"message", "from json"}})), "from json");
    EXPECT_EQ(errorToMessage(std::make_exception_ptr(std::string("a text"))), "a text");
    EXPECT_EQ(errorToMessage(std::make_exception_ptr(7)), "Unknown error: unknown exception");
    // An empty exception pointer reads as undefined, which keeps it apart from a JSON null,
    // reported as null.
    EXPECT_EQ(errorToMessage(std::exception_ptr()), "Unknown error: undefined");
    EXPECT_EQ(errorToMessage(std::logic_error("direct")), "direct");
}

}  // namespace
}  // namespace qor
