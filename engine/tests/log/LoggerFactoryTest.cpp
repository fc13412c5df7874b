/*
 * Tests the static LoggerFactory: how names are shaped, how levels map to numbers, and how
 * loggers, transports and timers share its settings. That state is global to the process, so tests
 * that change it open a LoggerFactoryScope, which puts in a fresh factory on a fake clock,
 * collects console lines and brings the previous factory back at the end. A logger obtained
 * earlier must follow later changes of level and transports just as a new one does, so several
 * tests hold one from before the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/LoggerFactory.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"

namespace qor {
namespace {

using testing::FakeScheduler;
using testing::LoggerFactoryScope;

// Names of up to twenty characters are kept whole; longer ones are cut to nineteen plus a dot.
// With the two brackets that makes at most 22, and blanks fill up the rest.
// "TwentyOneCharacterNam" has 21 characters, so its last two give way to the dot.
TEST(LoggerFactory, DisplayNamesAreBracketedAndPaddedToTwentyTwo) {
    struct Case {
        std::string name;
        std::string displayName;
    };
    const std::vector<Case> cases = {
        {"ChangeHandler", "[ChangeHandler]       "},
        {"TwentyCharacterName!", "[TwentyCharacterName!]"},
        {"TwentyOneCharacterNam", "[TwentyOneCharacterN.]"},
        {"PersistenceServiceForTournaments", "[PersistenceServiceF.]"},
        {"", "[]                    "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoggerFactory::toDisplayName(c.name), c.displayName);
        // Checks the table itself, since trailing blanks in the expected texts are easy to
        // miscount.
        EXPECT_EQ(c.displayName.size(), 22u);
    }
}

TEST(LoggerFactory, LevelNamesMapToTheirNumbers) {
    // The position of a name in this list is its expected number, so the order matters.
    const std::vector<std::string> names = {"silly", "trace", "debug", "info", "warn", "error", "fatal"};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(LoggerFactory::toMinLevel(names[i]), int(i));
    // An unknown name gives no number here; falling back to info is left to setLogLevel. Upper
    // case is not accepted either.
    EXPECT_EQ(LoggerFactory::toMinLevel("verbose"), std::nullopt);
    EXPECT_EQ(LoggerFactory::toMinLevel("INFO"), std::nullopt);
}

TEST(LoggerFactory, NamesThatCutAlikeShareOneLogger) {
    FakeScheduler clock;
    LoggerFactoryScope scope(clock);
    // Both names are cut to "TournamentManagerOp.", so the letter that tells them apart is lost
    // and the second call finds the first logger. Classes whose long names share their first
    // nineteen characters can't be told apart in the log.
    const auto first = LoggerFactory::get("TournamentManagerOperationsA");
    EXPECT_EQ(LoggerFactory::get("TournamentManagerOperationsB"), first);
    EXPECT_EQ(first->name(), "[TournamentManagerOp.]");
    EXPECT_NE(LoggerFactory::get("ChangeHandler"), first);
}

TEST(LoggerFactory, SetLogLevelReachesRootAndEverySubLoggerOldAndNew) {
    FakeScheduler clock;
    LoggerFactoryScope scope(clock);
    const auto before = LoggerFactory::get("Before");
    EXPECT_EQ(before->minLevel(), 3);
    // The return value is the number now in force. The logger fetched before the change must
    // report it as well, so a level copied once at creation would not do.
    EXPECT_EQ(LoggerFactory::setLogLevel("debug"), 2);
    EXPECT_EQ(LoggerFactory::root()->minLevel(), 2);
    EXPECT_EQ(before->minLevel(), 2);
    EXPECT_EQ(LoggerFactory::get("After")->minLevel(), 2);
    // Without an argument the level goes back to info, which is 3.
    EXPECT_EQ(LoggerFactory::setLogLevel(), 3);
    EXPECT_EQ(before->minLevel(), 3);
}

TEST(LoggerFactory, UnknownLevelNameWritesTheErrorThroughTheRootAndUsesInfo) {
    FakeScheduler clock;
    LoggerFactoryScope scope(clock);
    std::vector<LogRecord> records;
    LoggerFactory::attachTransport([&](const LogRecord& record) { records.push_back(record); });
    // At "fatal" (6) an error record (5) would be dropped. That the message below still arrives
    // shows that info is already in force when it is written.
    LoggerFactory::setLogLevel("fatal");
    EXPECT_EQ(LoggerFactory::setLogLevel("verbose"), 3);
    EXPECT_EQ(LoggerFactory::get("Any")->minLevel(), 3);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].arguments, std::vector<Json>{"Invalid log level verbose"});
    EXPECT_EQ(records[0].meta.logLevelName, "ERROR");
    // The root logger has an empty name, which identifies it as the writer.
    EXPECT_EQ(records[0].meta.name, "");
}

TEST(LoggerFactory, TransportsReachExistingAndLaterSubLoggers) {
    FakeScheduler clock;
    LoggerFactoryScope scope(clock);
    // Created before the transport is attached, so it must pick the transport up afterwards.
    const auto early = LoggerFactory::get("Early");
    std::vector<std::string> names;
    LoggerFactory::attachTransport([&](const LogRecord& record) { names.push_back(record.meta.name); });
    early->info("one");
    LoggerFactory::get("Late")->warn("two");
    LoggerFactory::root()->error("three");
    EXPECT_EQ(names, (std::vector<std::string>{LoggerFactory::toDisplayName("Early"),
                                               LoggerFactory::toDisplayName("Late"), ""}));
}

TEST(LoggerFactory, ConsoleTimersRunOnlyAtDebugOrBelow) {
    FakeScheduler clock;
    LoggerFactoryScope scope(clock);
    // At the default level, info, both calls do nothing, so no line appears although the clock has
    // moved.
    LoggerFactory::time("PersistenceService-loadTournament");
    clock.advanceBy(10);
    LoggerFactory::timeEnd("PersistenceService-loadTournament");
    EXPECT_TRUE(scope.consoleLines().empty());

    LoggerFactory::setLogLevel("debug");
    LoggerFactory::time("PersistenceService-loadTournament");
    clock.advanceBy(15);
    LoggerFactory::timeEnd("PersistenceService-loadTournament");
    // The first timeEnd used up the timer, so this second call finds none and prints nothing. The
    // one line shows 15ms, the time since the start made at debug level.
    LoggerFactory::timeEnd("PersistenceService-loadTournament");
    EXPECT_EQ(scope.consoleLines(), std::vector<std::string>{"PersistenceService-loadTournament: 15ms"});
}

TEST(LoggerFactory, ScopeGivesAFreshFactoryAndPutsThePreviousOneBack) {
    FakeScheduler clock;
    LoggerFactoryScope outer(clock);
    const auto outerLogger = LoggerFactory::get("Shared");
    LoggerFactory::setLogLevel("warn");
    {
        // The inner factory knows neither the outer loggers nor the level "warn": it makes its own
        // "Shared" and starts at 3.
        LoggerFactoryScope inner(clock);
        EXPECT_NE(LoggerFactory::get("Shared"), outerLogger);
        EXPECT_EQ(LoggerFactory::root()->minLevel(), 3);
    }
    // The same pointer and level 4 show that the outer factory itself came back, not a new one
    // with similar settings.
    EXPECT_EQ(LoggerFactory::get("Shared"), outerLogger);
    EXPECT_EQ(LoggerFactory::root()->minLevel(), 4);
}

}  // namespace
}  // namespace qor
