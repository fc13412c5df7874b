/*
 * Follows a log call from its arguments to the record that transports receive and to the line on
 * the console. The fixture opens its own factory scope on a clock fixed at one moment and attaches
 * a transport that copies the records it gets into a vector. Tests log something and then read
 * either that vector or the scope's console lines. Changes to the level, the production flag or
 * the transports stay within the scope and need no undoing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/log/LoggerFactory.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"

namespace qor {
namespace {

using testing::FakeScheduler;
using testing::LoggerFactoryScope;

class LoggerTest : public ::testing::Test {
protected:
    // The body runs after all members exist, so the transport is attached to the factory of this
    // fixture's scope and not to the one before it.
    LoggerTest() {
        LoggerFactory::attachTransport([this](const LogRecord& record) { records.push_back(record); });
    }

    // The clock comes first because the scope is built with it.
    FakeScheduler clock{1714227600772};  // 2024-04-27T14:20:00.772Z
    LoggerFactoryScope scope{clock};
    std::vector<LogRecord> records;
};

TEST_F(LoggerTest, RecordCarriesTheArgumentsInOrderAndTheMetadata) {
    LoggerFactory::get("ChangeHandler")
        ->info("cut", 3, 1.5, true, Json{{"a", 1}}, asTournamentId("qor:t1"), std::runtime_error("Stage not found"),
               std::make_exception_ptr(std::logic_error("thrown")));
    ASSERT_EQ(records.size(), 1u);
    // Each argument is turned into Json by its type: plain values stay as they are, an id becomes
    // its text, and an exception becomes its message, whether given as an object or as an
    // exception_ptr.
    EXPECT_EQ(records[0].arguments,
              (std::vector<Json>{"cut", 3, 1.5, true, Json{{"a", 1}}, "qor:t1", "Stage not found", "thrown"}));
    const LogMeta& meta = records[0].meta;
    EXPECT_EQ(meta.logLevelId, 3);
    EXPECT_EQ(meta.logLevelName, "INFO");
    EXPECT_EQ(meta.name, "[ChangeHandler]       ");
    EXPECT_EQ(meta.date, "2024-04-27T14:20:00.772Z");
#ifdef __EMSCRIPTEN__
    // The Emscripten compiler defines this macro itself, so the expected name depends on the build
    // and not on a setting.
    EXPECT_EQ(meta.runtime, "wasm");
#else
    EXPECT_EQ(meta.runtime, "native");
#endif
    EXPECT_FALSE(meta.position.has_value());
}

TEST_F(LoggerTest, EachLevelIsWrittenFromTheMinimumUp) {
    const auto log = LoggerFactory::get("Levels");
    log->silly("s");
    log->trace("t");
    log->debug("d");
    log->info("i");
    log->warn("w");
    log->error("e");
    log->fatal("f");
    // The level is info by default, so the first three calls leave no record and four names
    // remain.
    std::vector<std::string> names;
    for (const auto& record : records) names.push_back(record.meta.logLevelName);
    EXPECT_EQ(names, (std::vector<std::string>{"INFO", "WARN", "ERROR", "FATAL"}));

    records.clear();
    LoggerFactory::setLogLevel("silly");
    // A call without arguments still makes a record, with an empty argument list.
    log->silly();
    log->trace("t");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].meta.logLevelName, "SILLY");
    EXPECT_TRUE(records[0].arguments.empty());
}

TEST_F(LoggerTest, CodePositionOnlyOutsideProductionAndOnlyFromTheMacro) {
    const auto log = LoggerFactory::get("Positions");
    // A new factory counts as production, so even the macro records no position here.
    QOR_LOG_AT(*log).warn("in production");
    LoggerFactory::setProduction(false);
    // Must stay directly above the logging line, as it computes the number of the line that
    // follows.
    const int line = __LINE__ + 1;
    QOR_LOG_AT(*log).warn("in development");
    // A direct call has no way to know where it was made, so the position stays empty outside
    // production too.
    log->warn("no call site");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_FALSE(records[0].meta.position.has_value());
    ASSERT_TRUE(records[1].meta.position.has_value());
    EXPECT_EQ(records[1].meta.position->file, __FILE__);
    EXPECT_EQ(records[1].meta.position->line, line);
    EXPECT_FALSE(records[2].meta.position.has_value());
}

// A key is compared as a whole and without regard to case: "AccessToken" and "REFRESHTOKEN" are
// masked, while "tokens" and "passwordHint" are not. The kind of value makes no difference, so the
// object under "idToken" is replaced entirely and the null under "token" is masked as well.
TEST_F(LoggerTest, SecretsAreMaskedAtAnyDepthWithoutChangingTheCallersValue) {
    const Json login = {{"user", "anna"},
                        {"password", "hunter2"},
                        {"session", {{"AccessToken", "a"}, {"idToken", {{"raw", "b"}}}, {"tokens", 2}}},
                        {"headers", Json::array({{{"Authorization", "Bearer c"}}, {{"REFRESHTOKEN", "d"}}})},
                        {"token", nullptr},
                        {"passwordHint", "pet"}};
    // A copy to compare with at the end, which would show masking done in place on the caller's
    // value.
    const Json original = login;
    LoggerFactory::get("Auth")->info("login", login);
    ASSERT_EQ(records.size(), 1u);
    const Json expected = {{"user", "anna"},
                           {"password", "[***]"},
                           {"session", {{"AccessToken", "[***]"}, {"idToken", "[***]"}, {"tokens", 2}}},
                           {"headers", Json::array({{{"Authorization", "[***]"}}, {{"REFRESHTOKEN", "[***]"}}})},
                           {"token", "[***]"},
                           {"passwordHint", "pet"}};
    EXPECT_EQ(records[0].arguments[1], expected);
    EXPECT_EQ(login, original);
    // The console line must be built from the masked arguments too, not from the ones passed in.
    EXPECT_EQ(scope.consoleLines().back().find("hunter2"), std::string::npos);
}

TEST_F(LoggerTest, AFailingTransportStopsNeitherLoggingNorTheOtherTransports) {
    int calls = 0;
    // Attached between the fixture's transport and the counting one, so the exception must not
    // keep the record from those that come after it.
    LoggerFactory::attachTransport([](const LogRecord&) { throw std::runtime_error("disk full"); });
    LoggerFactory::attachTransport([&](const LogRecord&) { ++calls; });
    const auto log = LoggerFactory::get("Robust");
    log->info("first");
    log->info("second");
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(calls, 2);
    // The failure goes straight to the console; reported through the logger, it would reach the
    // same failing transport again.
    EXPECT_EQ(scope.consoleLines().back(), "Log transport failed: disk full");
}

// A line holds the clock's time of day, the level, the padded display name and the arguments,
// joined by blanks. "[ChangeHandler]" is padded with seven blanks and the separator adds one, so
// eight stand before "cut". Strings appear without quotes, objects as compact JSON. The root's
// empty name leaves no double blank.
TEST_F(LoggerTest, ConsoleLineFollowsTheTemplate) {
    LoggerFactory::get("ChangeHandler")->warn("cut", 42, Json{{"a", "b"}});
    LoggerFactory::root()->info("root");
    EXPECT_EQ(
        scope.consoleLines(),
        (std::vector<std::string>{R"(14:20:00 WARN [ChangeHandler]        cut 42 {"a":"b"})", "14:20:00 INFO root"}));
}

}  // namespace
}  // namespace qor
