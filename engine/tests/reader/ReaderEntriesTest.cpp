/*
 * Checks how the tournament reader answers questions about entries: their simple form, who is in a
 * discipline, stage or group, and how many players or teams there are. A builder writes
 * tournaments, check-ins and deactivations into a database, and the reader looks at that same
 * database, so a test can add data between two queries. Two distinctions run through the tests:
 * some queries give entries as they were checked in while others open teams into their players,
 * and deactivated entries are left out unless a second argument of true asks for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/reader/TournamentReader.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor {
namespace {

using testing::idTexts;
using testing::recordIdTexts;
using Texts = std::vector<std::string>;

class ReaderEntriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        build.tournament();
        for (const auto& id : {"p1", "p2", "p3", "p4", "p5"}) build.entry(testing::playerEntry(id));
        // Adds the less usual kinds: a player and a team known by name alone, the placeholder for
        // a missing partner, and a team with an unfilled slot between its two players.
        build.entry(testing::playerNameEntry("n1"))
            .entry(testing::teamNameEntry("tn1"))
            .entry(testing::noPartnerEntry())
            .entry(testing::teamEntry("p2_p3", {EntryId("p2"), std::nullopt, EntryId("p3")}));
    }

    const TournamentId t1{"t1"};
    // Built before the builder and the reader, which both work on it. What the builder writes is
    // therefore visible to the next query.
    TournamentDatabase db{t1, true};
    testing::TournamentBuilder build{db};
    TournamentReader reader{db};
};

TEST_F(ReaderEntriesTest, SimpleEntriesOfEveryKind) {
    // Two teams with one usable member each: the first has the placeholder as partner, the second
    // names p9, for whom no entry exists. Both are expected to shrink to the member that remains,
    // in the name as well as in the list.
    build.entry(testing::teamEntry("p4_nopartner", {EntryId("p4"), EntryId(NO_PARTNER_ID)}))
        .entry(testing::teamEntry("n1_p9", {EntryId("n1"), EntryId("p9")}));
    struct Case {
        std::string entryId;
        std::string expected;  // JSON text
    };
    const std::vector<Case> cases{
        {"p1", R"({"_id":"p1","name":"First p1 Last p1","entries":[{"_id":"p1","name":"First p1 Last p1"}]})"},
        {"n1", R"({"_id":"n1","name":"Name n1","entries":[{"_id":"n1","name":"Name n1"}]})"},
        {"tn1", R"({"_id":"tn1","name":"Team tn1","entries":[{"_id":"tn1","name":"Team tn1"}]})"},
        {NO_PARTNER_ID,
         R"({"_id":"<qor-no-partner>","name":"N.N.","entries":[{"_id":"<qor-no-partner>","name":"N.N."}]})"},
        {"p2_p3", R"({"_id":"p2_p3","name":"First p2 Last p2 / First p3 Last p3","entries":[)"
                  R"({"_id":"p2","name":"First p2 Last p2"},{"_id":"p3","name":"First p3 Last p3"}]})"},
        {"p4_nopartner",
         R"({"_id":"p4_nopartner","name":"First p4 Last p4","entries":[{"_id":"p4","name":"First p4 Last p4"}]})"},
        {"n1_p9", R"({"_id":"n1_p9","name":"Name n1","entries":[{"_id":"n1","name":"Name n1"}]})"},
    };
    for (const auto& each : cases) {
        const std::optional<SimpleEntry> simple = reader.simpleEntryById(EntryId(each.entryId));
        // Fatal, because the next line reads the optional's content.
        ASSERT_TRUE(simple) << each.entryId;
        EXPECT_EQ(toJsonText(simple->toJson()), each.expected) << each.entryId;
    }
    EXPECT_FALSE(reader.simpleEntryById(EntryId("")));
    EXPECT_FALSE(reader.simpleEntryById(EntryId("p9")));
    EXPECT_EQ(reader.simpleEntriesByTournament(t1).size(), reader.allPlayersAndTeams().size());
}

TEST_F(ReaderEntriesTest, PlayerIdsByDisciplineOpenTeamsAndSkipThePlaceholder) {
    build.discipline("d1").stage("s1", {"d1"});
    // Check-in order decides the order of the answers below. The team p2_p3 is opened in place,
    // giving p2 and p3 between p1 and p4, and the placeholder disappears.
    for (const auto& id : {"p1", "p2_p3", "p4", "n1", "tn1", NO_PARTNER_ID}) build.checkIn(id, "d1", "s1");
    build.deactivate("p4", "d1");
    EXPECT_EQ(idTexts(reader.playerIdsByDiscipline(DisciplineId("d1"))), (Texts{"p1", "p2", "p3", "n1", "tn1"}));
    EXPECT_EQ(idTexts(reader.playerIdsByDiscipline(DisciplineId("d1"), true)),
              (Texts{"p1", "p2", "p3", "p4", "n1", "tn1"}));
    // The team name tn1 counts as an id above but is left out here, where player records are asked
    // for.
    EXPECT_EQ(recordIdTexts(reader.playersByDiscipline(DisciplineId("d1"))), (Texts{"p1", "p2", "p3", "n1"}));

    build.discipline("d2").stage("s2", {"d2"}).checkIn("p5", "d2", "s2").checkIn("p1", "d2", "s2");
    // The disciplines are answered in the order asked for, d2 before d1, and the lists are simply
    // joined: p1 is in both and comes twice.
    EXPECT_EQ(idTexts(reader.playerIdsByDisciplines({DisciplineId("d2"), DisciplineId("d1")})),
              (Texts{"p5", "p1", "p1", "p2", "p3", "n1", "tn1"}));
}

TEST_F(ReaderEntriesTest, PreRegisteredPlayersFollowThePreRegistrationOrder) {
    build.discipline("d1").preRegister("tn1", "d1").preRegister("p2_p3", "d1").preRegister("p1", "d1");
    build.preRegister(NO_PARTNER_ID, "d1");
    // The players' view opens p2_p3 and drops the placeholder; the entry ids below keep both as
    // they were pre-registered.
    EXPECT_EQ(idTexts(reader.preRegisteredPlayersByDiscipline(DisciplineId("d1"))), (Texts{"tn1", "p2", "p3", "p1"}));
    EXPECT_EQ(idTexts(reader.preRegistrationEntryIdsByDiscipline(DisciplineId("d1"))),
              (Texts{"tn1", "p2_p3", "p1", NO_PARTNER_ID}));
}

TEST_F(ReaderEntriesTest, EntriesOfTheFirstStageOrOfTheDisciplineWithoutOne) {
    build.discipline("d1").stage("s1", {"d1"}).stage("s2", {"d1"});
    // p3 is checked in first but to the second stage, so it must not show up among the entries of
    // the first one. p2 is deactivated, yet the count further down still includes it and gives 2.
    build.checkIn("p3", "d1", "s2").checkIn("p1", "d1", "s1").checkIn("p2", "d1", "s1").deactivate("p2", "d1");
    EXPECT_EQ(idTexts(reader.entriesOfFirstStage(DisciplineId("d1"))), (Texts{"p1"}));
    EXPECT_EQ(idTexts(reader.entriesOfFirstStage(DisciplineId("d1"), true)), (Texts{"p1", "p2"}));
    EXPECT_EQ(reader.numberOfEntriesInFirstStage(DisciplineId("d1")), 2u);

    // Assignments left behind by a removed stage still count for the discipline.
    build.discipline("d2").checkIn("p4", "d2", "gone").checkIn("p5", "d2", "gone");
    EXPECT_EQ(idTexts(reader.entriesOfFirstStage(DisciplineId("d2"))), (Texts{"p4", "p5"}));
    EXPECT_EQ(reader.numberOfEntriesInFirstStage(DisciplineId("d2")), 2u);
}

TEST_F(ReaderEntriesTest, EntriesGroupedByDisciplinesThatHaveNotStartedPlaying) {
    build.discipline("d1").stage("s1", {"d1"}, StageState::Running).checkIn("p1", "d1", "s1");
    build.discipline("d2").stage("s2", {"d2"}, StageState::Ready).checkIn("p2", "d2", "s2").checkIn("p3", "d2", "s2");
    build.deactivate("p3", "d2");
    build.discipline("d3").checkIn("p4", "d3", "gone");
    // d1 is left out because its stage is running. d2 is ready and gives p2 without the
    // deactivated p3. d3 has no stage, so its leftover assignment of p4 is used.
    const auto grouped = reader.entriesGroupedByDisciplines(t1);
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ(grouped[0].disciplineId.str(), "d2");
    EXPECT_EQ(idTexts(grouped[0].entryIds), (Texts{"p2"}));
    EXPECT_EQ(grouped[1].disciplineId.str(), "d3");
    EXPECT_EQ(idTexts(grouped[1].entryIds), (Texts{"p4"}));

    // Now the stages are in group creation, finished and running, and all three disciplines are
    // listed. The list of d3 is empty because it now has a stage of its own, s3, where nobody is
    // checked in; p4's assignment still names the other stage.
    db.stages.update(StageId("s2"), {{"state", "group-creation"}});
    db.stages.update(StageId("s1"), {{"state", "finished"}});
    build.stage("s3", {"d3"}, StageState::Running);
    const auto all = reader.entriesGroupedByDisciplines(t1);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(idTexts(all[0].entryIds), (Texts{"p1"}));
    EXPECT_EQ(idTexts(all[2].entryIds), Texts{});
}

TEST_F(ReaderEntriesTest, GroupEntriesLeaveOutThoseDeactivatedInAnyOfItsDisciplines) {
    // One stage serves both disciplines, so the group g1 mixes entries from d1 and d2.
    build.discipline("d1").discipline("d2").stage("s1", {"d1", "d2"}).group("g1", "s1");
    build.checkIn("p1", "d1", "s1", "g1").checkIn("p2", "d2", "s1", "g1").checkIn("p3", "d1", "s1", "g1");
    // p2 is deactivated in d2 alone, which is enough to remove it from the group's entries and
    // assignments. As it is the only entry of d2, that discipline becomes empty too, until
    // deactivated ones are asked for.
    build.deactivate("p2", "d2");
    EXPECT_EQ(recordIdTexts(reader.entriesByGroup(GroupId("g1"))), (Texts{"p1", "p3"}));
    EXPECT_EQ(idTexts(reader.entryIdsByGroup(GroupId("g1"), true)), (Texts{"p1", "p2", "p3"}));
    EXPECT_EQ(reader.entryAssignmentsByGroup(GroupId("g1")).size(), 2u);
    EXPECT_EQ(idTexts(reader.entryIdsByDiscipline(DisciplineId("d2"))), Texts{});
    EXPECT_EQ(idTexts(reader.entryIdsByDiscipline(DisciplineId("d2"), true)), (Texts{"p2"}));
}

TEST_F(ReaderEntriesTest, EntriesOfTheTournamentComeOnceInCheckInOrder) {
    build.discipline("d1").discipline("d2").stage("s1", {"d1"}).stage("s2", {"d2"});
    // p3 is checked in to both disciplines. It is listed once, at the place of its first check-in,
    // ahead of p1.
    build.checkIn("p3", "d1", "s1").checkIn("p1", "d2", "s2").checkIn("p3", "d2", "s2");
    EXPECT_EQ(recordIdTexts(reader.entriesByTournament(t1)), (Texts{"p3", "p1"}));
}

TEST_F(ReaderEntriesTest, CountsPlayersOrTeamsByEntryType) {
    build.discipline("d1").stage("s1", {"d1"});
    for (const auto& id : {"p1", "n1", "p2_p3", "tn1", "p4"}) build.checkIn(id, "d1", "s1");
    struct Case {
        EntryType entryType;
        std::size_t expected;
    };
    // For the first two types the players p1, n1 and p4 are counted, giving 3. For the others it
    // is the teams p2_p3 and tn1, giving 2.
    const std::vector<Case> cases{{EntryType::Single, 3},
                                  {EntryType::MonsterDyp, 3},
                                  {EntryType::Dyp, 2},
                                  {EntryType::Byp, 2},
                                  {EntryType::TeamName, 2}};
    for (const auto& each : cases) {
        EXPECT_EQ(reader.numberOfEntriesByEntryType(DisciplineId("d1"), each.entryType), each.expected)
            << toString(each.entryType);
    }
    build.discipline("d2").stage("s2", {"d2"}).checkIn("tn1", "d2", "s2");
    // Teams are added up per discipline: two in d1 and one in d2, so tn1 counts twice.
    EXPECT_EQ(reader.numberOfTeams(t1), 3u);
}

}  // namespace
}  // namespace qor
