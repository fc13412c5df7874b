/*
 * Checks the progress counts, durations and expected end times computed for a tournament, its
 * stages, groups and rounds. The fixture fills a database through a builder and reads it back
 * through a reader on the same database. Most tests call the calculation directly with a fixed
 * time; the last one subscribes to the service and watches new statistics arrive as records
 * change. A Progress lists total, finished and left, in that order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "competition/standings/statistics/StatisticsCalculation.h"
#include "competition/standings/statistics/TournamentStatisticsService.h"
#include "engine/streams/TournamentStreams.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor {
namespace {

constexpr std::int64_t kMinute = 60 * 1000;
const std::int64_t kNow = 1700000000000;

// Minutes count from two hours before kNow, so at(0) is 120 minutes ago and at(120) is kNow
// itself.
std::string at(int minute) {
    return toIsoString(kNow - 120 * kMinute + minute * kMinute);
}

// A side passed as nullopt leaves that time unset on the match, which is how a finished match
// without a measurable duration is made.
testing::TournamentBuilder::Change<Match> timed(std::optional<int> start, std::optional<int> end) {
    return [start, end](Match& match) {
        if (start) match.startTime = at(*start);
        if (end) match.endTime = at(*end);
    };
}

class TournamentStatisticsTest : public ::testing::Test {
protected:
    // Stage s1 with g1 (rounds r1 and r2) and g2 "B" (round r3); stage s2 without groups.
    void buildTournament() {
        build.tournament().discipline("d1").stage("s1", {"d1"}, StageState::Running);
        build.group("g1", "s1", GroupState::Running).group("g2", "s1", GroupState::Running, [](Group& group) {
            group.name = "B";
        });
        // Has no group, and so no rounds or matches, to cover the empty stage.
        build.stage("s2", {"d1"});
        for (const char* id : {"p1", "p2", "p3", "p4", "p5"})
            build.entry(testing::playerEntry(id)).checkIn(id, "d1", "s1", "g1");
        const std::vector<MatchSide> pair{EntryId("p1"), EntryId("p2")};
        // m1 lasts 20 minutes and m2 30, overlapping from minute 5 to 20. m3 has a single side and
        // is therefore a bye.
        build.round("r1", "g1", 0)
            .match("m1", "r1", pair, MatchState::Played, timed(0, 20))
            .match("m2", "r1", pair, MatchState::Played, timed(5, 35))
            .match("m3", "r1", {EntryId("p5")});
        // m4 is still to be played. m5 is finished but has no start time, so it counts as played
        // while adding nothing to any duration.
        build.round("r2", "g1", 1)
            .match("m4", "r2", pair)
            .match("m5", "r2", pair, MatchState::Played, timed(std::nullopt, 50));
        // Neither match has times, which leaves this group without an average of its own.
        build
            .round("r3", "g2", 0,
                   [](Round& round) {
                       round.name = RoundName::Finals;
                       round.nameParams = Json{{"denominator", 1}};
                   })
            .match("m6", "r3", pair, MatchState::Skipped)
            .match("m7", "r3", pair);
    }

    testing::FakeScheduler scheduler{kNow};
    // Declared before the builder and the reader, which are both constructed from it; members are
    // initialised in declaration order.
    TournamentDatabase db{TournamentId("t1"), true};
    testing::TournamentBuilder build{db};
    TournamentReader reader{db};
};

TEST_F(TournamentStatisticsTest, CountsDurationsAndExpectedEnds) {
    buildTournament();
    const TournamentStatistics statistics = computeTournamentStatistics(reader, TournamentId("t1"), kNow);
    EXPECT_EQ(statistics.stages, (Progress{2, 1, 1}));  // a stage without matches counts as finished
    EXPECT_EQ(statistics.groups, (Progress{2, 0, 2}));
    EXPECT_EQ(statistics.rounds, (Progress{2, 0, 2}));
    EXPECT_EQ(statistics.matches, (Progress{5, 3, 2}));
    // Only m1 and m2 have both times: (20 + 30) / 2 = 25.
    EXPECT_EQ(statistics.averageMatchDuration, 25 * kMinute);
    // r1 runs from the first start at minute 0 to the last end at minute 35. r2 has no duration
    // and is left out of the average, which would otherwise drop to 17.5.
    EXPECT_EQ(statistics.averageRoundDuration, 35 * kMinute);
    EXPECT_EQ(statistics.expectedEndTime, toIsoString(kNow + 2 * 25 * kMinute));

    const StageStatistics& stage = statistics.stageStatistics.at(0);
    EXPECT_EQ(stage.rounds, (Progress{2, 0, 2}));  // the most rounds of a group, the fewest finished
    ASSERT_EQ(stage.disciplines.size(), 1u);
    EXPECT_EQ(stage.disciplines[0].shortName, "d1");

    const GroupStatistics& first = stage.groupStatistics.at(0);
    // g1 was given no name, so it is named by its position; g2 below keeps its own.
    EXPECT_EQ(first.name, "Group 1");
    EXPECT_EQ(first.matches, (Progress{4, 3, 1}));
    // r1 is finished, while r2 still waits for m4.
    EXPECT_EQ(first.rounds, (Progress{2, 1, 1}));
    EXPECT_EQ(first.expectedEndTime, toIsoString(kNow + 25 * kMinute));
    const RoundStatistics& r1 = first.roundStatistics.at(0);
    EXPECT_EQ(r1.matches, (Progress{2, 2, 0}));  // the bye is not counted
    EXPECT_EQ(r1.duration, 35 * kMinute);
    EXPECT_FALSE(r1.expectedEndTime.has_value());  // everything finished
    const RoundStatistics& r2 = first.roundStatistics.at(1);
    EXPECT_EQ(r2.matches, (Progress{2, 1, 1}));
    // Without a start time in the round there is nothing to measure, and the result is 0.
    EXPECT_EQ(r2.duration, 0);
    EXPECT_EQ(r2.averageMatchDuration, 0);

    const GroupStatistics& second = stage.groupStatistics.at(1);
    EXPECT_EQ(second.name, "B");
    EXPECT_EQ(second.matches, (Progress{1, 0, 1}));  // the skipped match is not counted
    // A match is left here, but no timed match exists in the group to estimate from.
    EXPECT_FALSE(second.expectedEndTime.has_value());
    // The named round is reported by the text form of its RoundName.
    EXPECT_EQ(second.roundStatistics.at(0).name, "FINALS");
}

// Pins the member names and nesting of the JSON. An unknown end time is left out of the object
// altogether, which is why its absence is tested with contains.
TEST_F(TournamentStatisticsTest, JsonMembers) {
    buildTournament();
    const Json json = computeTournamentStatistics(reader, TournamentId("t1"), kNow).toJson();
    EXPECT_EQ(json.at("tournamentId"), "t1");
    EXPECT_EQ(json.at("numStages"), 2);
    EXPECT_EQ(json.at("numMatchesFinished"), 3);
    EXPECT_EQ(json.at("numRoundsLeft"), 2);
    const Json& stage = json.at("stages").at(0);
    EXPECT_EQ(stage.at("stageId"), "s1");
    EXPECT_EQ(stage.at("numGroupsFinished"), 0);
    EXPECT_EQ(stage.at("disciplines"), Json::parse(R"([{"_id":"d1","name":"Discipline d1","shortName":"d1"}])"));
    const Json& round = stage.at("groups").at(1).at("rounds").at(0);
    EXPECT_EQ(round.at("roundId"), "r3");
    EXPECT_EQ(round.at("nameParams"), Json({{"denominator", 1}}));
    EXPECT_EQ(round.at("numMatchesLeft"), 1);
    EXPECT_FALSE(round.contains("expectedEndTime"));
    EXPECT_FALSE(json.at("stages").at(1).contains("expectedEndTime"));
}

// With preDrawMatches set, the totals come from the entries and the planned rounds, not from the
// matches drawn so far. Each group here has just one round with one match, far fewer than
// expected.
TEST_F(TournamentStatisticsTest, PreDrawnRoundsCountTheExpectedMatches) {
    build.tournament().discipline("d1", EntryType::MonsterDyp);
    build.stage("s1", {"d1"}, StageState::Running, "swiss", [](Stage& stage) {
        stage.options.preDrawMatches = true;
        stage.options.numRoundsPlanned = 5;
    });
    build.stage("s2", {"d1"}, StageState::Running, "monster_dyp", [](Stage& stage) {
        stage.options.preDrawMatches = true;
        // Two players a team make four a match, so eight players fill two matches. No number of
        // rounds is planned for this stage, so its total stays at the one round that exists.
        stage.options.numPlayersPerTeam = 2;
    });
    build.group("g1", "s1").group("g2", "s2");
    for (int n = 1; n <= 9; ++n) {
        const std::string id = "p" + std::to_string(n);
        build.entry(testing::playerEntry(id)).checkIn(id, "d1", "s1", "g1").checkIn(id, "d1", "s2", "g2");
    }
    build.deactivate("p9", "d1");
    build.round("r1", "g1", 0).match("m1", "r1", {EntryId("p1"), EntryId("p2")});
    build.round("r2", "g2", 0).match("m2", "r2", {EntryId("p1"), EntryId("p2")});
    const TournamentStatistics statistics = computeTournamentStatistics(reader, TournamentId("t1"), kNow);
    const GroupStatistics& swiss = statistics.stageStatistics.at(0).groupStatistics.at(0);
    EXPECT_EQ(swiss.matches, (Progress{4, 0, 4}));  // 8 active entries, 2 a match
    EXPECT_EQ(swiss.rounds, (Progress{5, 0, 5}));
    const GroupStatistics& monster = statistics.stageStatistics.at(1).groupStatistics.at(0);
    EXPECT_EQ(monster.matches, (Progress{2, 0, 2}));  // 8 active players, 4 a match
    EXPECT_EQ(monster.rounds, (Progress{1, 0, 1}));
}

// With no finished match the average is 0, and the end time stays empty; it must not come out as
// kNow.
TEST_F(TournamentStatisticsTest, NoPlayedMatchNoExpectedEnd) {
    build.tournament().discipline("d1").stage("s1", {"d1"}).group("g1", "s1");
    build.round("r1", "g1", 0).match("m1", "r1", {EntryId("a"), EntryId("b")});
    const TournamentStatistics statistics = computeTournamentStatistics(reader, TournamentId("t1"), kNow);
    EXPECT_EQ(statistics.matches, (Progress{1, 0, 1}));
    EXPECT_FALSE(statistics.expectedEndTime.has_value());
    EXPECT_EQ(statistics.averageMatchDuration, 0);
}

// The service is subscribed to before any data exists, then the data is changed step by step. The
// scheduler is never advanced, so each update has to arrive within the call that caused it.
TEST_F(TournamentStatisticsTest, TheServiceFollowsMatchStageAndGroupChanges) {
    testing::LoggerFactoryScope logs{scheduler};
    Subject<Transaction> transactions;
    TournamentStreams streams(db, reader, scheduler, transactions);
    TournamentStatisticsService service(streams, reader, scheduler);
    // The vector and the flag are declared ahead of the subscription because its callbacks refer
    // to them; the subscription is then destroyed first.
    std::vector<TournamentStatistics> seen;
    bool completed = false;
    Subscription watching = service.statistics().subscribe(StreamObserver<TournamentStatistics>{
        [&seen](const TournamentStatistics& value) { seen.push_back(value); }, {}, [&completed] { completed = true; }});
    EXPECT_TRUE(seen.empty());  // no tournament yet: nothing to show

    buildTournament();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().matches, (Progress{5, 3, 2}));

    // Finishing m4 moves one match from left to finished and leaves m7 as the last.
    db.matches.update(MatchId("m4"), {{"state", "played"}, {"startTime", at(40)}, {"endTime", at(60)}});
    EXPECT_EQ(seen.back().matches, (Progress{5, 4, 1}));

    // Taken before the second subscription, so the final size check also shows that a late
    // subscriber causes no repeat for the first one.
    const std::size_t before = seen.size();
    std::optional<TournamentStatistics> late;
    Subscription lateWatch =
        service.statistics().subscribe([&late](const TournamentStatistics& value) { late = value; });
    // A late subscriber gets the current statistics at once, without waiting for the next change.
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ(late->matches, seen.back().matches);

    service.destroy();
    EXPECT_TRUE(completed);
    // After destroy the stream has completed, so this change must not reach the first subscriber.
    db.matches.update(MatchId("m7"), {{"state", "played"}});
    EXPECT_EQ(seen.size(), before);
}

}  // namespace
}  // namespace qor
