/*
 * Tests taking a dump of a tournament database and putting it back, by creating a new database, by
 * loading into an existing one or by filling one. The fixture prepares a sample database, and
 * dumpOf gives each dump the same header values and clock, so two dump texts can differ only
 * through the records held. Further tests attach listeners to a target's change streams before
 * loading, to see what is announced and when. The failure cases compare the target with its
 * earlier state, because a refused dump must leave it unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/dump/ForeignDumpError.h"
#include "engine/dump/TournamentDump.h"
#include "engine/json/JsonText.h"
#include "engine/store/DuplicateKeyError.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/tests/changes/ChangeTestRecords.h"

namespace qor {
namespace {

using testing::kTournament;
using testing::recordIdTexts;
using Texts = std::vector<std::string>;

const std::string kTime = "2024-05-01T11:00:00.000Z";

// Comparing whole texts makes the order of members and records count, as well as their values.
std::string textOf(const TournamentDump& dump) {
    return toJsonText(dump.toJson());
}

// Keeps order and repeats, so a group announced twice would appear twice in the result.
Texts groupsOf(const std::vector<StandingsChange>& changes) {
    Texts groups;
    for (const auto& change : changes) groups.push_back(change.groupId.str());
    return groups;
}

// The sample tournament with standings rows, a call still open (m2, c) and
// one already answered (m1, a).
class DatabaseDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        sample.apply(changes::updateStandings({testing::standingsRowRecord("g1", "a", "s1", "d1", "h1"),
                                               testing::standingsRowRecord("g1", "b", "s1", "d1", "h2"),
                                               testing::standingsRowRecord("g3", "e", "s2", "d2", "h3")}));
        sample.apply(changes::addReannouncement(EntryId("c"), MatchId("m2"), kTime));
        // This call is added and then cleared, so a dump must leave it out while still listing the
        // open one.
        sample.apply(changes::addReannouncement(EntryId("a"), MatchId("m1"), kTime));
        sample.apply(changes::clearReannouncements(EntryId("a"), MatchId("m1")));
    }

    // The transaction time lies ten minutes (600000 ms) before the fixture clock, so mixing up the
    // two times would change the dump.
    TournamentDump dumpOf(const TournamentDatabase& database) const {
        return database.dump("3.0.0", "foosball", 4, 1714557000000, "chain-4", clock);
    }

    testing::FakeScheduler clock{1714557600000};
    testing::SampleDatabase sample;
};

TEST_F(DatabaseDumpTest, ListsTheTournamentsRecordsInTheirOrders) {
    const TournamentDump dump = dumpOf(sample.database);
    EXPECT_EQ(dump.tournamentId, kTournament);
    EXPECT_EQ(dump.transactionNumber, 4);
    EXPECT_EQ(dump.transactionInternalId, "chain-4");
    EXPECT_EQ(dump.appVersion, "3.0.0");
    EXPECT_EQ(dump.sport, "foosball");
    // The lists are optionals. Dereferencing them without a check relies on dump() having filled
    // them in.
    EXPECT_EQ(recordIdTexts(*dump.tournaments), (Texts{"t1"}));
    EXPECT_EQ(recordIdTexts(*dump.disciplines), (Texts{"d1", "d2"}));
    // By order: g3 (order 0 of s2) comes before g2 (order 1 of s1).
    EXPECT_EQ(recordIdTexts(*dump.groups), (Texts{"g1", "g3", "g2"}));
    EXPECT_EQ(recordIdTexts(*dump.entries), (Texts{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(dump.entryRelations->size(), 6u);
    EXPECT_EQ(dump.matches->size(), 4u);
    EXPECT_EQ(recordIdTexts(*dump.standings), (Texts{"g1_a", "g1_b", "g3_e"}));
    EXPECT_EQ(recordIdTexts(*dump.courts), (Texts{"c1", "c2", "c3"}));
    EXPECT_EQ(dump.courtAssignments->size(), 3u);
    EXPECT_EQ(dump.activeMatches->size(), 3u);
    EXPECT_EQ(recordIdTexts(*dump.reannouncements), (Texts{"m2_c"}));
    EXPECT_TRUE(dump.entryFeePayments->empty());
}

TEST_F(DatabaseDumpTest, RecordsAreWrittenAsTheStoreHoldsThem) {
    sample.apply(changes::updateMatch(MatchId("m3"), Json{{"futureMember", "kept"}, {"points", Json::array({7, 3})}}));
    const Json dumped = dumpOf(sample.database).toJson();
    const Json stored = testing::storeContents(sample.database);
    // Finds the match by its id, so its position in either list does not matter. The result is
    // empty when m3 is absent.
    const auto m3 = [](const Json& matches) {
        for (const Json& match : matches)
            if (match.at("_id") == "m3") return toJsonText(match);
        return std::string();
    };
    EXPECT_EQ(m3(dumped.at("matches")), m3(stored.at("matches")));
    // Also guards the comparison above: if m3 were missing from both lists, two empty texts would
    // be equal, but this search would fail.
    EXPECT_NE(m3(dumped.at("matches")).find("futureMember"), std::string::npos);
    EXPECT_EQ(toJsonText(dumped.at("entries")), toJsonText(stored.at("entries")));
    EXPECT_EQ(toJsonText(dumped.at("tournaments")), toJsonText(stored.at("tournaments")));
}

TEST_F(DatabaseDumpTest, OnlyClearedCallsGiveAnEmptyReannouncementList) {
    // With (m1, a) cleared in SetUp, this clears the last open call. The list must still be
    // present, just empty.
    sample.apply(changes::clearReannouncements(EntryId("c"), MatchId("m2")));
    EXPECT_TRUE(dumpOf(sample.database).reannouncements->empty());
}

TEST_F(DatabaseDumpTest, AStoreWithoutItsTournamentCannotBeDumped) {
    TournamentDatabase empty(kTournament, true);
    EXPECT_EQ(testing::notFoundText([&] { dumpOf(empty); }), "Tournament not found (t1)");
}

TEST_F(DatabaseDumpTest, ADatabaseCreatedFromTheDumpsTextDumpsTheSameText) {
    const std::string text = textOf(dumpOf(sample.database));
    // The stream setting belongs to the new database and not to the dump, so the same text has to
    // work with both values.
    for (const bool streamsEnabled : {true, false}) {
        const auto copy = TournamentDatabase::createFromDump(TournamentDump::fromJson(parseJson(text)), streamsEnabled);
        EXPECT_EQ(copy->getStreamsEnabled(), streamsEnabled);
        EXPECT_EQ(copy->tournamentId, kTournament);
        EXPECT_EQ(textOf(dumpOf(*copy)), text);
    }
}

TEST_F(DatabaseDumpTest, LoadingReplacesTheStoreAndThenAnnouncesEveryRecordOnce) {
    TournamentDatabase target(kTournament, true);
    // Not part of the dump, and added before the listeners attach. It must be gone after loading
    // and must not turn up among the announcements.
    target.disciplines.add(testing::disciplineRecord("old", 0));
    testing::Announcements<DisciplineId> disciplines(target.disciplines.changes);
    testing::Announcements<EntryAssignment> assignments(target.entries.assignmentChanges);
    testing::Announcements<StandingsChange> standings(target.standings.changes);

    target.loadFromDump(dumpOf(sample.database));

    EXPECT_EQ(testing::idTexts(disciplines.values()), (Texts{"d1", "d2"}));
    EXPECT_EQ(assignments.values().size(), 6u);
    // Standings are announced by group and not by row: g1_a and g1_b together give one g1, and
    // g3_e gives g3.
    EXPECT_EQ(groupsOf(standings.values()), (Texts{"g1", "g3"}));
    // Streams that were on before loading must be on again afterwards, or later changes would go
    // unannounced.
    EXPECT_TRUE(target.getStreamsEnabled());
    EXPECT_FALSE(target.disciplines.findById(DisciplineId("old")).has_value());
    EXPECT_EQ(textOf(dumpOf(target)), textOf(dumpOf(sample.database)));
}

TEST_F(DatabaseDumpTest, LoadingWithStreamsOffAnnouncesNothing) {
    TournamentDatabase target(kTournament, false);
    testing::Announcements<MatchId> matches(target.matches.changes);
    target.loadFromDump(dumpOf(sample.database));
    EXPECT_TRUE(matches.values().empty());
    EXPECT_FALSE(target.getStreamsEnabled());
    // The records are stored all the same; the setting affects the announcements and not the
    // loading.
    EXPECT_EQ(target.matches.findAll(kTournament).size(), 4u);
}

TEST_F(DatabaseDumpTest, AnEmptyTournamentListLeavesTheTournamentRepositoryEmpty) {
    TournamentDump dump = dumpOf(sample.database);
    // An empty list is not the same as an absent one. The dump's tournamentId is still t1, so the
    // dump is not refused as foreign.
    dump.tournaments = std::vector<Tournament>{};
    TournamentDatabase target(kTournament, true);
    target.loadFromDump(dump);
    EXPECT_TRUE(target.tournaments.findAll().empty());
    EXPECT_EQ(testing::notFoundText([&] { target.tournaments.findById(kTournament); }), "Tournament not found ()");
    // The other lists are loaded even though there is no tournament record to go with them.
    EXPECT_EQ(target.disciplines.findAll(kTournament).size(), 2u);
}

TEST_F(DatabaseDumpTest, FillingTakesTheFirstTournamentOnlyAndSkipsAbsentLists) {
    TournamentDump dump = dumpOf(sample.database);
    Tournament other = testing::tournamentRecord();
    // The name is the sole difference from the sample record, so it tells which of the two was
    // stored.
    other.name = "Second record";
    dump.tournaments->push_back(other);
    // Resetting makes the lists absent rather than empty. Filling must pass over them and still
    // store the lists that remain, such as the three courts.
    dump.matches.reset();
    dump.rounds.reset();
    TournamentDatabase target(kTournament, true);
    target.fillFromDump(dump);
    EXPECT_EQ(target.tournaments.findById(kTournament).name, testing::tournamentRecord().name);
    EXPECT_TRUE(target.matches.findAll(kTournament).empty());
    EXPECT_EQ(target.courts.findAll().size(), 3u);
}

// The dump is bad input: the tournament in the store must survive it.
TEST_F(DatabaseDumpTest, ADumpThatCannotBeFilledInLeavesTheStoreAsItWas) {
    TournamentDatabase target(kTournament, true);
    testing::applyAll(target, testing::sampleTournamentChanges());
    const std::string before = toJsonText(testing::storeContents(target));
    TournamentDump broken = dumpOf(sample.database);
    // Repeats the first match, so four matches become five with one id used twice. The clash shows
    // up only while records are being stored, not from the dump's header.
    broken.matches->push_back(broken.matches->front());
    // The listeners attach after the setup changes, so whatever they record comes from the failed
    // load.
    testing::Announcements<MatchId> matches(target.matches.changes);
    testing::Announcements<TournamentId> tournaments(target.tournaments.changes);

    EXPECT_THROW(target.loadFromDump(broken), store::DuplicateKeyError);

    EXPECT_EQ(toJsonText(testing::storeContents(target)), before);
    EXPECT_TRUE(target.getStreamsEnabled());
    // Announcing before the load has succeeded would tell listeners about records that were then
    // taken back.
    EXPECT_TRUE(matches.values().empty());
    EXPECT_TRUE(tournaments.values().empty());
}

TEST_F(DatabaseDumpTest, ADumpOfAnotherTournamentIsRefused) {
    TournamentDump foreign = dumpOf(sample.database);
    // Just the header changes; the records are still those of t1. The refusal therefore rests on
    // tournamentId alone.
    foreign.tournamentId = TournamentId("t2");
    TournamentDatabase target(kTournament, true);
    target.disciplines.add(testing::disciplineRecord("kept", 0));
    try {
        target.loadFromDump(foreign);
        // FAIL returns from the test, so the checks after the try block run only if the load
        // threw.
        FAIL() << "loaded a foreign dump";
    } catch (const ForeignDumpError& error) {
        EXPECT_STREQ(error.what(), "The dump of tournament t2 cannot be loaded into tournament t1");
    }
    EXPECT_THROW(target.fillFromDump(foreign), ForeignDumpError);
    // Shows that neither refused call cleared the store before comparing the tournament ids.
    EXPECT_TRUE(target.disciplines.findById(DisciplineId("kept")).has_value());
}

}  // namespace
}  // namespace qor
