/*
 * Checks what the reader does when a record is missing, which depends on the kind of query.
 * Lookups by id throw a not-found error whose text names the kind and the id, their OrNull
 * counterparts give an empty optional, and list queries give an empty list. The fixture stores one
 * small tournament, and the tests ask for its ids as well as for ids ending in 9, which it does
 * not have. Two further tests cover the tournament's own id and the reader's use as a name lookup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/reader/TournamentReader.h"
#include "engine/store/NotFoundError.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor {
namespace {

using testing::notFoundText;

// One tournament with one record of every kind the lookups name.
class ReaderLookupsTest : public ::testing::Test {
protected:
    // p2 has an entry and plays in the match but is not checked in. The missing-assignment case
    // depends on that, so a check-in for p2 would break it.
    void SetUp() override {
        build.tournament()
            .discipline("d1")
            .stage("s1", {"d1"})
            .group("g1", "s1")
            .round("r1", "g1", 0)
            .entry(testing::playerEntry("p1"))
            .entry(testing::playerEntry("p2"))
            .match("m1", "r1", {EntryId("p1"), EntryId("p2")})
            .checkIn("p1", "d1", "s1", "g1");
    }

    TournamentDatabase db{TournamentId("t1"), true};
    testing::TournamentBuilder build{db};
    TournamentReader reader{db};
};

TEST_F(ReaderLookupsTest, ByIdLookupsNameTheKindAndTheMissingId) {
    // A row pairs a lookup with the error text it should produce. The lookup's result is thrown
    // away, since only the error matters, and the first field labels the row when a check fails.
    struct Case {
        std::string what;
        std::function<void()> lookup;
        std::string expected;
    };
    // Lookups that start from another record report the one that is missing: disciplinesByStage
    // complains about the stage, not about disciplines. The assignment row differs, as p2 and s1
    // both exist and only their pairing does not, so its text names both ids. The rows called
    // found run the same kinds of lookup on stored ids.
    const std::vector<Case> cases{
        {"discipline", [&] { reader.disciplineById(DisciplineId("d9")); }, "Discipline not found: d9"},
        {"stage", [&] { reader.stageById(StageId("s9")); }, "Stage not found: s9"},
        {"group", [&] { reader.groupById(GroupId("g9")); }, "Group not found: g9"},
        {"entry", [&] { reader.entryById(EntryId("p9")); }, "Entry not found: p9"},
        {"match", [&] { reader.matchById(MatchId("m9")); }, "Match not found: m9"},
        {"round", [&] { reader.roundById(RoundId("r9")); }, "Round not found: r9"},
        {"stage of disciplines", [&] { reader.disciplinesByStage(StageId("s9")); }, "Stage not found: s9"},
        {"name of a stage", [&] { reader.disciplineNameByStage(StageId("s9")); }, "Stage not found: s9"},
        {"latest stage", [&] { reader.latestStageByDiscipline(DisciplineId("d9")); },
         "No stage found for discipline d9"},
        {"assignment", [&] { reader.assignmentByEntryAndStageId(EntryId("p2"), StageId("s1")); },
         "Assignment not found: p2 s1"},
        {"all assignments of an entry", [&] { reader.allAssignmentsByEntryId(TournamentId("t1"), EntryId("p9")); },
         "Entry not found: p9"},
        {"entry type", [&] { reader.entryTypeByDisciplineId(DisciplineId("d9")); }, "Discipline not found: d9"},
        {"found discipline", [&] { reader.disciplineById(DisciplineId("d1")); }, ""},
        {"found stage", [&] { reader.stageById(StageId("s1")); }, ""},
        {"found group", [&] { reader.groupById(GroupId("g1")); }, ""},
        {"found entry", [&] { reader.entryById(EntryId("p1")); }, ""},
        {"found match", [&] { reader.matchById(MatchId("m1")); }, ""},
        {"found round", [&] { reader.roundById(RoundId("r1")); }, ""},
        {"found assignment", [&] { reader.assignmentByEntryAndStageId(EntryId("p1"), StageId("s1")); }, ""},
    };
    for (const auto& each : cases) EXPECT_EQ(notFoundText(each.lookup), each.expected) << each.what;
}

// Compares with the throwing lookups above: the same unknown ids are no error here, so callers
// have to test the result before they use it.
TEST_F(ReaderLookupsTest, OrNullLookupsGiveNoneInsteadOfFailing) {
    EXPECT_FALSE(reader.disciplineOrNullById(DisciplineId("d9")));
    EXPECT_FALSE(reader.disciplineOrNullById(DisciplineId("")));
    EXPECT_FALSE(reader.stageOrNullById(StageId("s9")));
    EXPECT_FALSE(reader.groupOrNullById(GroupId("g9")));
    EXPECT_FALSE(reader.entryOrNullById(EntryId("p9")));
    EXPECT_FALSE(reader.matchOrNullById(MatchId("m9")));
    EXPECT_FALSE(reader.roundOrNullById(RoundId("r9")));
    EXPECT_FALSE(reader.latestStageOrNullByDiscipline(DisciplineId("d9")));
    // d1 is stored by the fixture, so the optional has content and can be read directly.
    EXPECT_EQ(reader.disciplineOrNullById(DisciplineId("d1"))->name, "Discipline d1");
}

// An unknown parent id is treated like a parent without children. Callers can loop over the answer
// at once but cannot tell the two situations apart.
TEST_F(ReaderLookupsTest, ListQueriesAnswerEmptyForUnknownIds) {
    EXPECT_TRUE(reader.disciplineIdsByStage(StageId("s9")).empty());
    EXPECT_TRUE(reader.groupsByStage(StageId("s9")).empty());
    EXPECT_TRUE(reader.entriesByGroup(GroupId("g9")).empty());
    EXPECT_TRUE(reader.roundIdsByStage(StageId("s9")).empty());
    EXPECT_TRUE(reader.roundIdsByGroup(GroupId("g9")).empty());
    EXPECT_TRUE(reader.standingsByGroup(GroupId("g9")).empty());
    EXPECT_TRUE(reader.matchesByDiscipline(DisciplineId("d9")).empty());
}

TEST_F(ReaderLookupsTest, TheTournamentIdIsTheStoresOrFailsWhenThereIsNone) {
    EXPECT_EQ(reader.tournamentId().str(), "t1");
    EXPECT_EQ(reader.tournamentState(TournamentId("t1")), TournamentState::Planned);

    // The database is given the id t2, but no tournament record is written to it. The lookup still
    // fails, which shows that the reader takes the id from the stored tournament and not from the
    // database's own id.
    TournamentDatabase empty{TournamentId("t2"), false};
    // Being const, this reader also shows that asking for the tournament id needs no write access.
    const TournamentReader emptyReader{empty};
    EXPECT_EQ(notFoundText([&] { emptyReader.tournamentId(); }), "No tournaments found");
}

TEST_F(ReaderLookupsTest, AnswersTheDisplayNameLookupOfEntries) {
    build.entry(testing::teamEntry("p1_p2", {EntryId("p1"), EntryId("p2")}));
    // The reader is passed on through the EntryLookup interface. The team entry holds only the ids
    // of its players, so entryDisplayName has to fetch p1 and p2 through that interface before it
    // can join their names.
    const EntryLookup& lookup = reader;
    EXPECT_EQ(entryDisplayName(reader.entryById(EntryId("p1_p2")), lookup), "First p1 Last p1 / First p2 Last p2");
}

}  // namespace
}  // namespace qor
