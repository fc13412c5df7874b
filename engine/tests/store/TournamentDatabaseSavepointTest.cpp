/*
 * Compares a whole tournament database before and after savepoints are rolled back or released. A
 * tournament, a discipline and an entry are stored first; each test then opens a savepoint, writes
 * through the repositories and ends it. The state is checked as one text or by single names, and
 * the announcements through recorders on the change subjects.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonText.h"
#include "engine/records/Discipline.h"
#include "engine/records/Tournament.h"
#include "engine/store/TournamentDatabase.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::playerEntry;

Discipline discipline(const std::string& id, const std::string& name) {
    return Discipline::fromJson(
        {{"_id", id}, {"tournamentId", "t1"}, {"order", 0}, {"name", name}, {"shortName", "D1"}, {"entryType", "single"}});
}

// The whole visible state of a database as text, to compare before and after.
std::string stateOf(TournamentDatabase& database) {
    Json state = Json::object();
    // Records go in as each collection lists them, so a rollback that restored them in another
    // order would show as a difference.
    for (const auto* collection : database.getInternalStore().collections()) {
        Json records = Json::array();
        for (const auto* document : collection->documents()) records.push_back(document->value);
        state[collection->name()] = records;
    }
    // The tournament repository keeps its record outside the store's collections, so it is added
    // separately, as null when nothing is held.
    const auto& tournament = database.tournaments.heldRecord();
    state["tournament"] = tournament ? *tournament : Json();
    return toJsonText(state);
}

class SavepointTest : public ::testing::Test {
protected:
    SavepointTest() : database(asTournamentId("t1"), true) {
        database.tournaments.add(Tournament::create(asTournamentId("t1"), "table_soccer", "2024-01-01T00:00:00.000Z"));
        database.disciplines.add(discipline("d1", "Singles"));
        database.entries.add(playerEntry("p1"));
    }
    TournamentDatabase database;
};

TEST_F(SavepointTest, RollbackRestoresEveryRepositoryAndAnnouncesTheRestoredRecords) {
    const std::string before = stateOf(database);
    Announcements<DisciplineId> disciplineChanges(database.disciplines.changes);
    Announcements<EntryId> entryChanges(database.entries.changes);
    Announcements<TournamentId> tournamentChanges(database.tournaments.changes);

    const auto savepoint = database.beginSavepoint();
    database.disciplines.update(asDisciplineId("d1"), {{"name", "Doubles"}});
    database.disciplines.add(discipline("d2", "Mixed"));
    database.entries.removeById(asEntryId("p1"));
    database.tournaments.update(asTournamentId("t1"), {{"name", "Changed"}});
    // Drops what the writes themselves announced, so the counts below come from the rollback
    // alone.
    disciplineChanges.clear();
    entryChanges.clear();
    tournamentChanges.clear();
    database.rollbackTo(savepoint);

    EXPECT_EQ(stateOf(database), before);
    EXPECT_EQ(database.disciplines.findById(asDisciplineId("d1"))->name, "Singles");
    EXPECT_FALSE(database.disciplines.findById(asDisciplineId("d2")).has_value());
    // Two changes: d1 gets its old name back, and d2, added after the savepoint, disappears.
    EXPECT_EQ(disciplineChanges.values().size(), 2u);
    EXPECT_EQ(entryChanges.values(), std::vector<EntryId>{asEntryId("p1")});
    EXPECT_EQ(tournamentChanges.values(), std::vector<TournamentId>{asTournamentId("t1")});
}

TEST_F(SavepointTest, InnerRollbackKeepsTheOuterChangesAndReleaseKeepsEverything) {
    const auto outer = database.beginSavepoint();
    database.disciplines.update(asDisciplineId("d1"), {{"name", "Outer"}});
    const auto inner = database.beginSavepoint();
    database.disciplines.update(asDisciplineId("d1"), {{"name", "Inner"}});
    // Undoes just the second rename, back to the name written between the two savepoints.
    database.rollbackTo(inner);
    EXPECT_EQ(database.disciplines.findById(asDisciplineId("d1"))->name, "Outer");
    database.releaseSavepoint(outer);
    EXPECT_EQ(database.disciplines.findById(asDisciplineId("d1"))->name, "Outer");
    // The inner savepoint was rolled back and not released by name, yet none is left open.
    EXPECT_EQ(database.getInternalStore().openSavepoints(), 0u);
}

TEST_F(SavepointTest, NothingIsAnnouncedWhileStreamsAreOff) {
    database.setStreamsEnabled(false);
    Announcements<DisciplineId> disciplineChanges(database.disciplines.changes);
    const auto savepoint = database.beginSavepoint();
    database.disciplines.update(asDisciplineId("d1"), {{"name", "Silent"}});
    // The rollback still restores the records when streams are off; it just does not announce
    // them.
    database.rollbackTo(savepoint);
    EXPECT_TRUE(disciplineChanges.values().empty());
    EXPECT_EQ(database.disciplines.findById(asDisciplineId("d1"))->name, "Singles");
}

}  // namespace
}  // namespace qor
