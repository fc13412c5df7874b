/*
 * Drives a tournament manager into its corner cases and checks what ends up in the store. Each
 * test builds its own ManagedTournament, awaits manager operations on that object's test bed and
 * reads the outcome back through the reader. Where an operation must change nothing, a text dump
 * taken before it is compared with one taken after it, and the transaction or change log is
 * checked as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "competition/tests/manager/ManagedTournament.h"
#include "engine/errors/CoreErrors.h"

namespace qor {
namespace {

using testing::kTestTournament;
using testing::players;

TEST(TournamentManagerEdgeTest, ANewTournamentPlansAtLeastOneTable) {
    struct Case {
        Json data;
        int stored;
    };
    // A missing table count and an explicit 0 both end up as 1, while 3 is kept, so the lower
    // bound does not overwrite a valid number.
    for (const Case& given :
         {Case{Json::object(), 1}, Case{{{"numTablesPlanned", 0}}, 1}, Case{{{"numTablesPlanned", 3}}, 3}}) {
        SCOPED_TRACE(toJsonText(given.data));
        testing::ManagedTournament t;
        t.bed.await(t.manager.createTournament("table_soccer", given.data));
        EXPECT_EQ(t.reader().tournamentById(kTestTournament).numTablesPlanned, given.stored);
    }
}

TEST(TournamentManagerEdgeTest, OnlyAFinishedTournamentResumes) {
    testing::ManagedTournament t;
    t.start(t.open("swiss", players(4), 1));
    // Caught by hand rather than with EXPECT_THROW because the message text is part of what is
    // checked.
    try {
        t.bed.await(t.manager.resumeTournament());
        ADD_FAILURE() << "a running tournament resumed";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Cannot Resume: Tournament is not finished");
    }
    t.bed.await(t.manager.endTournament());
    t.bed.await(t.manager.resumeTournament());
    EXPECT_EQ(t.reader().tournamentState(kTestTournament), TournamentState::Running);
}

TEST(TournamentManagerEdgeTest, CheckingInEntriesAlreadyThereWritesNothingButNamesTheTransaction) {
    testing::ManagedTournament t;
    t.open("swiss", players(4), 1);
    const std::string before = t.dumpText();
    // Opening the tournament must leave no declared name behind, otherwise the name found below
    // could stem from the setup instead of the second check-in.
    ASSERT_FALSE(t.bed.persistence.changeHandler.declaredName().has_value());

    t.bed.await(t.manager.addEntriesToDiscipline(players(4), t.disciplineId));

    EXPECT_TRUE(t.bed.persistence.changeHandler.changeLog().empty());
    EXPECT_EQ(t.bed.persistence.changeHandler.declaredName(), std::optional<std::string>("ADD_ENTRIES_TO_DISCIPLINE"));
    EXPECT_EQ(t.dumpText(), before);
}

TEST(TournamentManagerEdgeTest, AStageStartThatFailsAfterEndingThePreviousStageLeavesEverythingAsItWas) {
    testing::ManagedTournament t;
    const StageId first = t.open("swiss", players(8), 2);
    t.start(first);
    // Eight entries in one poule cannot be drawn.
    const Stage poules = t.bed.await(t.manager.addStage("Poules", "poules", StandingsConfig{}.toJson(),
                                                        StageOptions::defaults().toJson(), {t.disciplineId}));
    // The entries are assigned through the writer, not the manager, and before the snapshot, so
    // the dump already holds them and only the effects of the failing start could make it differ.
    t.bed.persistence.writer.assignEntries(t.reader().entryIdsByDiscipline(t.disciplineId), kTestTournament,
                                           t.disciplineId, poules.id, std::nullopt, false);
    const std::string before = t.dumpText();
    const std::size_t logged = t.bed.persistence.changeHandler.getTransactionLog().size();

    EXPECT_THROW(t.bed.await(t.manager.startStages({poules.id}, {.skipGroupCreation = true})), InvalidPouleSizeError);

    EXPECT_EQ(t.dumpText(), before);
    EXPECT_EQ(t.bed.persistence.changeHandler.getTransactionLog().size(), logged);
    // The failed start had already ended the first stage, so finding it Running, with its two
    // matches still active, shows that this step was taken back too.
    EXPECT_EQ(t.reader().stageById(first).state, StageState::Running);
    EXPECT_TRUE(t.reader().groupsByStage(poules.id).empty());
    EXPECT_EQ(t.reader().activeMatchesByTournament(kTestTournament).size(), 2u);
}

}  // namespace
}  // namespace qor
