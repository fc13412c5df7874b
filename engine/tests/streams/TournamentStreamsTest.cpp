/*
 * Subscribes to live answers about a tournament database and checks what arrives when the data
 * changes. The fixture stores a small tournament, the tests change it through the builder or the
 * repositories, and recorders keep the values and errors delivered. Apart from the court stream,
 * which waits on the fake scheduler, the tests expect answers immediately, inside the call that
 * makes the change. Bad requests throw when the stream is asked for, while failed answers reach
 * the observer's error callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/streams/StreamRequestError.h"
#include "engine/streams/TournamentStreams.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor {
namespace {

// Everything a stream emitted, and how it ended.
template <class T>
struct Recorder {
    std::vector<T> values;
    std::optional<std::string> error;
    bool completed = false;

    // The callbacks write into this recorder through its address, so a recorder must neither move
    // nor be destroyed while its subscription can still deliver. The tests declare it ahead of the
    // subscription.
    StreamObserver<T> observer() {
        return {[this](const T& value) { values.push_back(value); },
                [this](const std::string& message) { error = message; }, [this] { completed = true; }};
    }
};

class TournamentStreamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        build.tournament()
            .discipline("d1")
            .stage("s1", {"d1"}, StageState::Running, "swiss")
            .group("g1", "s1")
            .round("r1", "g1", 0)
            .entry(testing::playerEntry("p1"))
            .entry(testing::playerEntry("p2"))
            .match("m1", "r1", {EntryId("p1"), EntryId("p2")});
    }

    Match storedMatch(const std::string& id) { return *db.matches.findById(MatchId(id)); }

    void addMatch(const std::string& id) { build.match(id, "r1", {EntryId("p1"), EntryId("p2")}); }

    // Members are built in this order and destroyed in reverse: the database and the reader must
    // exist before the streams that are made from them, and t1 before the database that takes it.
    testing::FakeScheduler scheduler;
    testing::LoggerFactoryScope logs{scheduler};
    const TournamentId t1{"t1"};
    TournamentDatabase db{t1, true};
    testing::TournamentBuilder build{db};
    TournamentReader reader{db};
    Subject<Transaction> transactions;
    TournamentStreams streams{db, reader, scheduler, transactions};
};

TEST_F(TournamentStreamsTest, RecordStreamEmitsAtOnceAndOnlyForItsRecord) {
    Recorder<Match> m1;
    auto s1 = streams.matchById(MatchId("m1")).subscribe(m1.observer());
    ASSERT_EQ(m1.values.size(), 1u);
    EXPECT_EQ(m1.values[0].id.str(), "m1");

    addMatch("m2");
    EXPECT_EQ(m1.values.size(), 1u) << "another match's change does not concern m1";
    db.matches.updateAll({MatchId("m1")}, {{"state", "running"}});
    ASSERT_EQ(m1.values.size(), 2u);
    EXPECT_EQ(m1.values[1].state, MatchState::Running);
}

TEST_F(TournamentStreamsTest, FoundOnlyStreamWaitsForItsRecord) {
    Recorder<Match> m3;
    auto subscription = streams.matchById(MatchId("m3")).subscribe(m3.observer());
    // No value arrives while m3 is missing, and no error either; the add then gives the first
    // value.
    EXPECT_TRUE(m3.values.empty());
    addMatch("m3");
    ASSERT_EQ(m3.values.size(), 1u);
    EXPECT_FALSE(m3.error);
}

TEST_F(TournamentStreamsTest, ListStreamAnswersAgainOnEveryChangeOfItsKind) {
    Recorder<std::vector<MatchId>> ids;
    auto subscription = streams.matchIdsByRound(RoundId("r1"), false).subscribe(ids.observer());
    addMatch("m2");
    db.matches.updateAll({MatchId("m2")}, {{"state", "skipped"}});
    // One value for the start, one for adding m2 and one for skipping it. The false in the request
    // leaves skipped matches out, which is why m2 is gone from the third.
    ASSERT_EQ(ids.values.size(), 3u);
    EXPECT_EQ(ids.values[1], (std::vector<MatchId>{MatchId("m1"), MatchId("m2")}));
    EXPECT_EQ(ids.values[2], (std::vector<MatchId>{MatchId("m1")})) << "skipped matches left out on request";
}

TEST_F(TournamentStreamsTest, EmptyIdsFailWhenRequested) {
    struct Case {
        std::function<void()> request;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[&] { (void)streams.groupById(GroupId("")); }, "Group id is "},
        {[&] { (void)streams.lastRoundNumByGroup(GroupId("")); }, "groupId is "},
        {[&] { (void)streams.entry(EntryId("")); }, "Entry id is "},
        {[&] { (void)streams.player(EntryId("")); }, "Player id is "},
        {[&] { (void)streams.roundIdsByStage(StageId("")); }, "stage id is "},
        {[&] { (void)streams.stageById(StageId("")); }, "Stage id is "},
        {[&] { (void)streams.disciplines(TournamentId("")); }, "Tournament id is "},
        {[&] { (void)streams.matchesByRound(RoundId("")); }, "Round id is "},
        {[&] { (void)streams.courtsByMatch(MatchId("")); }, "Match id is "},
        {[&] { (void)streams.activeMatchByCourt(t1, CourtId("")); }, "Court id is "},
        {[&] { (void)streams.courtsByIds({}); }, "Court ids are "},
        {[&] { (void)streams.isDisciplineUnpaid(EntryId("p1"), DisciplineId("")); }, "Discipline id is "},
    };
    // The request throws on its own, with no subscribe involved. The whole message is compared, so
    // a differing label such as groupId instead of Group id counts. Another exception type is not
    // caught here and fails the test.
    for (const auto& c : cases) {
        try {
            c.request();
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const StreamRequestError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST_F(TournamentStreamsTest, PreRegistrationCountFollowsNewPreRegistrations) {
    Recorder<std::size_t> count;
    auto subscription = streams.simplePreregisteredPlayerCount(t1).subscribe(count.observer());
    build.entry(testing::playerEntry("p3")).preRegister("p3", "d1");
    // The builder writes an entry and then a pre-registration; how many values that gives is left
    // open, and the first and last are checked.
    ASSERT_GE(count.values.size(), 2u);
    EXPECT_EQ(count.values.front(), 0u);
    EXPECT_EQ(count.values.back(), 1u);
}

TEST_F(TournamentStreamsTest, CourtStreamWaitsUntilTheCourtIsQuiet) {
    build.court("c1").court("c2");
    Recorder<std::optional<ActiveMatch>> onCourt;
    auto subscription = streams.activeMatchByCourt(t1, CourtId("c1")).subscribe(onCourt.observer());
    // The first answer comes without a wait, and it is empty because no match is on the court yet.
    ASSERT_EQ(onCourt.values.size(), 1u);
    EXPECT_FALSE(onCourt.values[0]);

    build.activeMatch("c1", "m1", false);
    // Each change on c1 starts a new wait of 10 units. The last one is made at 5, so nothing
    // arrives by 14 and the answer comes at 15. It is a single value with the match back on court,
    // and the removal in between is not seen.
    scheduler.advanceBy(5);
    db.activeMatches.removeByCourtIds({CourtId("c1")});
    build.activeMatch("c1", "m1", true);
    build.activeMatch("c2", "m1", true);  // another court: not waited for
    scheduler.advanceBy(9);
    EXPECT_EQ(onCourt.values.size(), 1u);
    scheduler.advanceBy(1);
    ASSERT_EQ(onCourt.values.size(), 2u);
    ASSERT_TRUE(onCourt.values[1]);
    EXPECT_TRUE(onCourt.values[1]->announced);

    // After unsubscribing, a change on the court gives no further value even when the wait has
    // long passed.
    subscription.unsubscribe();
    db.activeMatches.removeByCourtIds({CourtId("c1")});
    scheduler.advanceBy(20);
    EXPECT_EQ(onCourt.values.size(), 2u);
}

TEST_F(TournamentStreamsTest, SilentWhileStreamsAreDisabled) {
    Recorder<std::vector<Match>> matches;
    auto before = streams.matchesByRound(RoundId("r1")).subscribe(matches.observer());
    db.setStreamsEnabled(false);
    Recorder<std::vector<Match>> whileDisabled;
    // Subscribing while streams are off does not even give the starting value, and the earlier
    // subscription gets nothing for m2.
    auto during = streams.matchesByRound(RoundId("r1")).subscribe(whileDisabled.observer());
    addMatch("m2");
    EXPECT_EQ(matches.values.size(), 1u);
    EXPECT_TRUE(whileDisabled.values.empty());

    db.setStreamsEnabled(true);
    Recorder<std::vector<Match>> after;
    auto late = streams.matchesByRound(RoundId("r1")).subscribe(after.observer());
    ASSERT_EQ(after.values.size(), 1u);
    EXPECT_EQ(after.values[0].size(), 2u);
    db.notifyAllChanged();
    EXPECT_EQ(whileDisabled.values.back().size(), 2u) << "catches up with the next change";
}

TEST_F(TournamentStreamsTest, AllEntriesAreSharedAndFilteredByKind) {
    build.entry(testing::teamNameEntry("tn1")).entry(testing::teamEntry("p1_p2", {EntryId("p1"), EntryId("p2")}));
    Recorder<std::vector<Entry>> all;
    Recorder<std::vector<Entry>> teams;
    Recorder<std::vector<Entry>> teamNames;
    auto a = streams.allEntriesForTournament().subscribe(all.observer());
    auto b = streams.allTeams().subscribe(teams.observer());
    auto c = streams.allTeamNames().subscribe(teamNames.observer());
    ASSERT_EQ(teams.values.size(), 1u);
    EXPECT_EQ(all.values[0].size(), 4u);
    ASSERT_EQ(teams.values[0].size(), 1u);
    EXPECT_EQ(teams.values[0][0].id.str(), "p1_p2");
    ASSERT_EQ(teamNames.values[0].size(), 1u);

    // One of the three subscribers leaving must not stop the source for the others. The new player
    // changes neither filtered list, yet both are emitted again.
    a.unsubscribe();
    build.entry(testing::playerEntry("p3"));
    EXPECT_EQ(all.values.size(), 1u);
    ASSERT_EQ(teams.values.size(), 2u);
    EXPECT_EQ(teamNames.values.size(), 2u);
}

TEST_F(TournamentStreamsTest, AssignmentStreamsPassOnlyChangesThatConcernThem) {
    build.entry(testing::playerEntry("p3")).discipline("d2");
    Recorder<std::vector<EntryId>> withoutGroup;
    Recorder<std::vector<EntryId>> ofGroup;
    Recorder<bool> p3CheckedIn;
    auto a = streams.entriesWithoutGroup(DisciplineId("d1")).subscribe(withoutGroup.observer());
    auto b = streams.entriesByGroupId(GroupId("g1")).subscribe(ofGroup.observer());
    auto c = streams.isEntryCheckedIn(t1, EntryId("p3")).subscribe(p3CheckedIn.observer());

    // p1 is checked in to d1 without a group: the list without a group gains it, while the streams
    // of g1 and of p3 do not emit.
    build.checkIn("p1", "d1", "s1");
    EXPECT_EQ(withoutGroup.values.back(), std::vector<EntryId>{EntryId("p1")});
    EXPECT_EQ(ofGroup.values.size(), 1u);
    EXPECT_EQ(p3CheckedIn.values.size(), 1u);

    db.entries.updateAssignment(EntryId("p1"), StageId("s1"), GroupId("g1"));
    EXPECT_TRUE(withoutGroup.values.back().empty()) << "the old value without a group is announced too";
    EXPECT_EQ(ofGroup.values.back(), std::vector<EntryId>{EntryId("p1")});

    // The flag of p3 turns true for a check-in to d2, since this stream was asked for by
    // tournament and entry, not by discipline.
    build.checkIn("p3", "d2", "s1");
    EXPECT_EQ(p3CheckedIn.values, (std::vector<bool>{false, true}));
}

TEST_F(TournamentStreamsTest, FailedAnswerEndsOnlyThatStream) {
    Recorder<DisciplineNames> names;
    // The missing stage is reported through the error callback during subscribe, not thrown.
    auto a = streams.disciplineNameByStage(StageId("missing")).subscribe(names.observer());
    EXPECT_EQ(names.error, "Stage not found: missing");

    // A subscriber that throws is logged; the change it observes goes on.
    auto b = streams.matchById(MatchId("m1")).subscribe([](const Match&) {});
    // Throws for two or more matches, so the first delivery with m1 alone passes and the failure
    // happens inside addMatch, where it is logged and the match stays stored.
    auto c = streams.matchesByRound(RoundId("r1")).subscribe([](const std::vector<Match>& matches) {
        if (matches.size() > 1) throw std::runtime_error("view broke");
    });
    EXPECT_NO_THROW(addMatch("m2"));
    EXPECT_TRUE(db.matches.findById(MatchId("m2")));
    ASSERT_FALSE(logs.consoleLines().empty());
    EXPECT_NE(logs.consoleLines().back().find("view broke"), std::string::npos);
}

TEST_F(TournamentStreamsTest, AnswersAsJsonAndTriggersWithoutStart) {
    std::vector<std::string> texts;
    auto a = streams.tournamentState(t1).asJson().subscribe(
        [&texts](const Json& value) { texts.push_back(toJsonText(value)); });
    // An unknown entry is answered with null, unlike the match stream, which waits for its record.
    auto b = streams.entry(EntryId("nobody")).asJson().subscribe([&texts](const Json& value) {
        texts.push_back(toJsonText(value));
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"\"planned\"", "null"}));

    std::vector<MatchId> announced;
    // A trigger passes on changes and has no starting value.
    auto c = streams.anyMatchTrigger().subscribe([&announced](const MatchId& id) { announced.push_back(id); });
    EXPECT_TRUE(announced.empty());
    addMatch("m2");
    EXPECT_EQ(announced, std::vector<MatchId>{MatchId("m2")});
}

TEST(TournamentStreamsLifetime, SubscriptionOutlivingTheStreamsDoesNothing) {
    testing::FakeScheduler scheduler;
    TournamentDatabase db{TournamentId("t1"), true};
    TournamentReader reader{db};
    Subject<Transaction> transactions;
    testing::TournamentBuilder(db).tournament().court("c1");
    int emitted = 0;
    // Declared outside the block, so the subscription is still held when the streams are
    // destroyed.
    Subscription subscription;
    {
        TournamentStreams streams{db, reader, scheduler, transactions};
        subscription = streams.courtsByTournament(TournamentId("t1")).subscribe([&emitted](const auto&) { ++emitted; });
        // The subject passed in is handed out itself, not a copy.
        EXPECT_EQ(&streams.transactionStream(), &transactions);
    }
    // The database lives on and changes, but the count stays at the one value from subscribing.
    testing::TournamentBuilder(db).court("c2");
    EXPECT_EQ(emitted, 1);
}

}  // namespace
}  // namespace qor
