/*
 * Checks which match goes on which court when a stage starts, a result comes in, or courts, pauses
 * and announcements change. Each test opens a stage with a mode, entries and a number of courts,
 * starts it, and keeps the first round as a list of ids to expect. Changes then go through the
 * manager, each awaited on the test bed before the next step, and the outcome is read back through
 * the reader. The round lists are snapshots, so the current state has to be looked up again by id.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "competition/tests/manager/ManagedTournament.h"

namespace qor {
namespace {

using testing::kTestTournament;
using testing::oneSet;
using testing::players;

// The match must have at least one entry, because front() on an empty list is undefined.
EntryId firstEntryOf(const Match& match) {
    return match.entryIds.front();
}

// Returning a set lets the tests compare which matches are on courts without depending on the
// order in which the reader lists them.
std::set<MatchId> activeMatchIds(const TournamentReader& reader) {
    std::set<MatchId> ids;
    for (const ActiveMatch& active : reader.activeMatchesByTournament(kTestTournament)) ids.insert(active.matchId);
    return ids;
}

// GoogleTest builds a new fixture object for each test, so no test sees the courts, pauses or
// results of another.
class CourtAssignmentTest : public ::testing::Test {
protected:
    // Reads the match afresh on each call. A Match copied before an awaited change still holds its
    // old state and start time, so checks made after a change go through here.
    Match match(const MatchId& id) const { return t.reader().matchById(id); }

    testing::ManagedTournament t;
};

// Six players give three matches for two courts: courts 1 and 2 take the first two matches in
// round order, and the third stays Open without a court.
TEST_F(CourtAssignmentTest, FreeCourtsTakeTheOpenMatchesInRoundOrder) {
    const StageId stage = t.open("swiss", players(6), 2);
    t.start(stage);
    const std::vector<Match> round = t.roundMatches(t.onlyGroup(stage), 0);
    ASSERT_EQ(round.size(), 3u);
    EXPECT_EQ(t.matchOnCourt(1), round[0].id);
    EXPECT_EQ(t.matchOnCourt(2), round[1].id);
    EXPECT_EQ(match(round[0].id).state, MatchState::Running);
    EXPECT_TRUE(match(round[0].id).startTime.has_value());
    EXPECT_EQ(match(round[2].id).state, MatchState::Open);
}

TEST_F(CourtAssignmentTest, AMatchWithAPausedEntryIsSkippedAndPausingTwiceChangesNothing) {
    // Opening with zero courts keeps the start from assigning anything, so the pause is in place
    // before the first court exists.
    const StageId stage = t.open("swiss", players(6), 0);
    t.start(stage);
    const std::vector<Match> round = t.roundMatches(t.onlyGroup(stage), 0);
    t.bed.await(t.manager.pauseEntry(firstEntryOf(round[0])));
    // The new court stays empty although round[1] and round[2] are open. The repeated pause below
    // depends on this: it needs a free court and a playable match to show that it assigns nothing.
    t.bed.await(t.manager.ensureCourts(1));
    EXPECT_EQ(t.matchOnCourt(1), std::nullopt);

    // The court is free and a match could go there, yet the repeated pause assigns nothing.
    const std::string before = t.dumpText();
    // The log size is compared as well as the dump, since a transaction that wrote the same values
    // again would leave the text unchanged but still lengthen the log.
    const std::size_t logged = t.bed.persistence.changeHandler.getTransactionLog().size();
    t.bed.await(t.manager.pauseEntry(firstEntryOf(round[0]), true));
    EXPECT_EQ(t.dumpText(), before);
    EXPECT_EQ(t.bed.persistence.changeHandler.getTransactionLog().size(), logged);
    EXPECT_EQ(t.matchOnCourt(1), std::nullopt);

    // Adding a court fills court 1, free until now, as well as the new court 2. The assignment
    // passes over round[0], whose entry is paused, and goes on with the next two matches in order.
    t.bed.await(t.manager.addCourts(1));
    EXPECT_EQ(t.matchOnCourt(1), round[1].id);
    EXPECT_EQ(t.matchOnCourt(2), round[2].id);
    EXPECT_EQ(match(round[0].id).state, MatchState::Open);
}

TEST_F(CourtAssignmentTest, AMatchWhoseEntryIsOnAnotherCourtWaitsUntilThatMatchEnds) {
    // A round robin has all its rounds drawn: every later match shares an entry with the first round.
    const StageId stage = t.open("round_robin", players(4), 3);
    // Four players make two matches a round, so the third court stays free although four later
    // matches are already drawn.
    t.start(stage);
    const GroupId group = t.onlyGroup(stage);
    const std::vector<Match> first = t.roundMatches(group, 0);
    const std::vector<Match> second = t.roundMatches(group, 1);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(activeMatchIds(t.reader()), (std::set<MatchId>{first[0].id, first[1].id}));
    EXPECT_EQ(t.matchOnCourt(3), std::nullopt);

    // This frees two of the four entries, but each second-round match pairs one of them with an
    // entry still playing in first[1]. With AB and CD first, for example, AC needs C and BD needs
    // D, so no court can be filled yet.
    t.bed.await(t.manager.saveMatchResult(first[0].id, oneSet(7, 3), true));
    EXPECT_EQ(activeMatchIds(t.reader()), std::set<MatchId>{first[1].id});

    // The last two entries become free here, so both second-round matches can start together, the
    // first of them on court 1.
    t.bed.await(t.manager.saveMatchResult(first[1].id, oneSet(7, 3), true));
    EXPECT_EQ(activeMatchIds(t.reader()), (std::set<MatchId>{second[0].id, second[1].id}));
    EXPECT_EQ(t.matchOnCourt(1), second[0].id);
}

// Under manual announcement a match gets its court but stays Planned with no start time.
// Announcing makes it Running and sets the time, and unannouncing takes both back.
TEST_F(CourtAssignmentTest, WithManualAnnouncementMatchesArePlannedUntilAnnounced) {
    const StageId stage =
        t.open("swiss", players(4), 2, EntryType::Single, Json::object(), {{"matchAnnouncement", "manual"}});
    t.start(stage);
    const std::vector<Match> round = t.roundMatches(t.onlyGroup(stage), 0);
    for (const Match& planned : round) {
        EXPECT_EQ(match(planned.id).state, MatchState::Planned);
        EXPECT_FALSE(match(planned.id).startTime.has_value());
    }
    EXPECT_EQ(t.reader().unannouncedActiveMatches(kTestTournament).size(), 2u);

    // Announcing the second match alone shows that the step works on a single match and leaves the
    // other one Planned.
    t.bed.await(t.manager.announceMatch(round[1].id));
    EXPECT_EQ(match(round[1].id).state, MatchState::Running);
    EXPECT_TRUE(match(round[1].id).startTime.has_value());
    EXPECT_EQ(match(round[0].id).state, MatchState::Planned);

    t.bed.await(t.manager.announceAllMatches());
    EXPECT_EQ(match(round[0].id).state, MatchState::Running);
    EXPECT_TRUE(t.reader().unannouncedActiveMatches(kTestTournament).empty());

    t.bed.await(t.manager.unannounceMatch(round[0].id));
    EXPECT_EQ(match(round[0].id).state, MatchState::Planned);
    EXPECT_FALSE(match(round[0].id).startTime.has_value());
}

TEST_F(CourtAssignmentTest, ACourtThatStopsServingTheGroupLosesItsUnannouncedMatchAndGetsNoOther) {
    // Each case changes one property of the court and leaves the other as it was, so a failure
    // points to the property responsible.
    struct Case {
        const char* name;
        bool active;
        bool keepsGroups;
    };
    for (const Case& change : {Case{"inactive", false, true}, Case{"without groups", true, false}}) {
        SCOPED_TRACE(change.name);
        // A venue of its own per case is needed because the saved change persists. With the shared
        // fixture, the second case would start from a court already switched off.
        testing::ManagedTournament venue;
        const StageId stage =
            venue.open("swiss", players(6), 2, EntryType::Single, Json::object(), {{"matchAnnouncement", "manual"}});
        venue.start(stage);
        const std::vector<Match> round = venue.roundMatches(venue.onlyGroup(stage), 0);
        const CourtId second = venue.court(2).id;
        // The current assignment is copied and edited, so everything except the property under
        // test is saved back as it was.
        CourtAssignment assignment = *venue.reader().courtAssignmentById(kTestTournament, second);
        assignment.active = change.active;
        if (!change.keepsGroups) assignment.groupIds.clear();

        venue.bed.await(venue.manager.saveCourtAssignments({assignment}));

        EXPECT_EQ(venue.matchOnCourt(1), round[0].id);
        EXPECT_EQ(venue.matchOnCourt(2), std::nullopt);
        // The match taken off court 2 is Open again and round[2] was never placed, which shows
        // that the emptied court got no replacement while court 1 kept its match.
        EXPECT_EQ(venue.reader().matchById(round[1].id).state, MatchState::Open);
        EXPECT_EQ(venue.reader().matchById(round[2].id).state, MatchState::Open);
    }
}

TEST_F(CourtAssignmentTest, ASwissGroupWithoutOpenMatchesDrawsOneAheadForAFreeCourt) {
    // Twelve players fill all six courts with the six matches of round one. No open match is then
    // left for a court that becomes free, which is what makes drawing ahead necessary.
    const StageId stage = t.open("swiss", players(12), 6, EntryType::Single, {{"preDrawMatches", true}});
    t.start(stage);
    const GroupId group = t.onlyGroup(stage);
    const std::vector<Match> round = t.roundMatches(group, 0);
    ASSERT_EQ(round.size(), 6u);
    // Until ten entries are free nothing is drawn ahead.
    for (std::size_t played = 0; played < 4; ++played)
        t.bed.await(t.manager.saveMatchResult(round[played].id, oneSet(7, 3), true));
    // Four finished matches free eight entries, still short of ten, so the second round is empty
    // and only the two unfinished matches are on courts.
    EXPECT_TRUE(t.roundMatches(group, 1).empty());
    EXPECT_EQ(activeMatchIds(t.reader()).size(), 2u);

    // The fifth result brings the free entries to ten. Five courts are free by now, yet just one
    // match is drawn ahead, and it starts at once on court 1.
    t.bed.await(t.manager.saveMatchResult(round[4].id, oneSet(7, 3), true));
    const std::vector<Match> ahead = t.roundMatches(group, 1);
    ASSERT_EQ(ahead.size(), 1u);
    EXPECT_EQ(t.matchOnCourt(1), ahead[0].id);
    EXPECT_EQ(match(ahead[0].id).state, MatchState::Running);
}

TEST_F(CourtAssignmentTest, WithEqualWaitingTimesEachCourtStartsWithItsOwnGroup) {
    const StageId stage =
        t.open("round_robin", players(8), 2, EntryType::Single, Json::object(), {{"matchAnnouncement", "manual"}});
    // The first start only takes the stage to GroupCreation, where groups can be added and filled.
    // The second call below starts play, so the groups must be complete before it.
    t.bed.await(t.manager.startStages({stage}));
    ASSERT_EQ(t.reader().stageById(stage).state, StageState::GroupCreation);
    const Group first = t.bed.await(t.manager.addGroup(t.disciplineId, stage, "A", Json::object(), std::nullopt));
    const Group second = t.bed.await(t.manager.addGroup(t.disciplineId, stage, "B", Json::object(), std::nullopt));
    const std::vector<EntryId> entries = t.reader().entryIdsByDiscipline(t.disciplineId);
    // The entry list is cut after the fourth id, so the two groups of four share no entry.
    t.bed.await(t.manager.assignEntriesToGroup({entries.begin(), entries.begin() + 4}, stage, first.id));
    t.bed.await(t.manager.assignEntriesToGroup({entries.begin() + 4, entries.end()}, stage, second.id));
    t.bed.await(t.manager.startStages({stage}));

    // Both optionals are checked first because the lines below dereference them. Each group has
    // two first-round matches, so filling the courts in plain group order would put group A on
    // both. The test wants one group per court.
    ASSERT_TRUE(t.matchOnCourt(1) && t.matchOnCourt(2));
    EXPECT_EQ(match(*t.matchOnCourt(1)).groupId, first.id);
    EXPECT_EQ(match(*t.matchOnCourt(2)).groupId, second.id);
}

TEST_F(CourtAssignmentTest, AManualAssignmentSwapsOrReplacesTheMatchOnTheCourt) {
    const StageId stage = t.open("swiss", players(6), 2);
    t.start(stage);
    const std::vector<Match> round = t.roundMatches(t.onlyGroup(stage), 0);

    // The requested match is already on court 1 and the target court is taken, so the two matches
    // trade courts and neither is dropped.
    t.bed.await(t.manager.assignMatch(round[0].id, t.court(2).id));
    EXPECT_EQ(t.matchOnCourt(1), round[1].id);
    EXPECT_EQ(t.matchOnCourt(2), round[0].id);

    // This match comes from no court, so there is nothing to trade: round[1] is pushed off, goes
    // back to Open and loses its start time.
    t.bed.await(t.manager.assignMatch(round[2].id, t.court(1).id));
    EXPECT_EQ(t.matchOnCourt(1), round[2].id);
    EXPECT_EQ(match(round[1].id).state, MatchState::Open);
    EXPECT_FALSE(match(round[1].id).startTime.has_value());
    EXPECT_EQ(match(round[2].id).state, MatchState::Running);
}

TEST_F(CourtAssignmentTest, ARemovedCourtsRunningMatchIsResetAndTakesAnotherFreeCourt) {
    // Two matches on three courts leave court 3 as the free place for the displaced match.
    const StageId stage = t.open("swiss", players(4), 3);
    t.start(stage);
    const std::vector<Match> round = t.roundMatches(t.onlyGroup(stage), 0);
    ASSERT_EQ(t.matchOnCourt(1), round[0].id);
    // The live score gives the match encounters and points, without which the later check that
    // they are gone would prove nothing.
    t.bed.await(t.manager.saveLiveMatchResult(round[0].id, oneSet(3, 2)));
    // Both ids are read while all three courts exist, so the later checks do not depend on how the
    // remaining courts are numbered.
    const CourtId removed = t.court(1).id;
    const CourtId free = t.court(3).id;

    t.bed.await(t.manager.removeCourts({removed}));

    const Match reset = match(round[0].id);
    EXPECT_TRUE(reset.encounters.empty());
    EXPECT_FALSE(reset.points.has_value());
    // The match is Running although its score was cleared, because it has already been placed on
    // the other free court.
    EXPECT_EQ(reset.state, MatchState::Running);
    const std::optional<ActiveMatch> moved = t.reader().activeMatchByCourt(kTestTournament, free);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->matchId, round[0].id);
    EXPECT_EQ(t.reader().courtsByTournament(kTestTournament).size(), 2u);
}

TEST_F(CourtAssignmentTest, AStartingStageJoinsTheCourtsWithoutTakingOtherDisciplinesMatchesOff) {
    // Four courts for two singles matches leave two free, exactly enough for the first round of
    // the second discipline.
    const StageId singles = t.open("swiss", players(4), 4);
    t.start(singles);
    const std::set<MatchId> playing = activeMatchIds(t.reader());
    ASSERT_EQ(playing.size(), 2u);
    const Discipline seniors =
        t.bed.await(t.manager.addDisciplineWithStage("Seniors", "Se", "Qualification", EntryType::Single, "swiss",
                                                     StageOptions::defaults().toJson(), StandingsConfig{}.toJson()));
    std::vector<Entry> others;
    for (int number = 1; number <= 4; ++number) others.push_back(testing::playerEntry("q" + std::to_string(number)));
    t.bed.await(t.manager.addEntriesToDiscipline(others, seniors.id));
    const StageId second = t.reader().stagesByDiscipline(seniors.id).front().id;

    t.start(second);

    for (const MatchId& id : playing) EXPECT_EQ(match(id).state, MatchState::Running);
    // The expected set is the earlier matches plus the newly drawn ones. Comparing whole sets
    // catches a singles match taken off as well as a new match left waiting.
    std::set<MatchId> expected = playing;
    for (const Match& drawn : t.roundMatches(t.onlyGroup(second), 0)) expected.insert(drawn.id);
    EXPECT_EQ(activeMatchIds(t.reader()), expected);
    const CourtAssignment assignment = *t.reader().courtAssignmentById(kTestTournament, t.court(1).id);
    // These are vectors, so the order counts too: the group and discipline that started later are
    // appended behind the ones already there.
    EXPECT_EQ(assignment.groupIds, (std::vector<GroupId>{t.onlyGroup(singles), t.onlyGroup(second)}));
    EXPECT_EQ(assignment.disciplineIds, (std::vector<DisciplineId>{t.disciplineId, seniors.id}));
}

}  // namespace
}  // namespace qor
