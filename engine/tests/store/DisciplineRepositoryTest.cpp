/*
 * Checks how disciplines are stored, looked up, changed and removed through the repository, and
 * which ids it announces along the way. Each test gets a new fixture whose recorder listens to the
 * repository's change stream, so a test can compare the stored records with the announcements they
 * caused. Tests that set up data first clear the recorder before the call they are about.
 */
#include <gtest/gtest.h>

#include "engine/records/RecordFormatError.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/DuplicateKeyError.h"
#include "engine/store/repositories/DisciplineRepository.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::idTexts;
using testing::notFoundText;
using testing::recordIdTexts;
using Texts = std::vector<std::string>;

// The name is derived from the id, so "d1" is called "Discipline d1"; a later test relies on that
// text to see that a failed update left the name alone.
Discipline discipline(const std::string& id, int order, const std::string& tournamentId = "t1") {
    Discipline discipline;
    discipline.id = DisciplineId(id);
    discipline.tournamentId = TournamentId(tournamentId);
    discipline.order = order;
    discipline.name = "Discipline " + id;
    discipline.shortName = id;
    return discipline;
}

class DisciplineRepositoryTest : public ::testing::Test {
protected:
    // Declaration order matters: the repository is built on the store and the recorder on the
    // repository's stream, so each must exist before the next.
    store::DocumentStore store{"t1.db"};
    DisciplineRepository disciplines{store, true};
    Announcements<DisciplineId> announced{disciplines.changes};
};

TEST_F(DisciplineRepositoryTest, ListsATournamentsDisciplinesByOrder) {
    // Ids are added out of order, and x1 belongs to t2, so the listing below has to both sort by
    // order and filter by tournament.
    disciplines.addAll({discipline("d2", 1), discipline("x1", 0, "t2"), discipline("d1", 0)});
    disciplines.add(discipline("d3", 2));

    EXPECT_EQ(recordIdTexts(disciplines.findAll(TournamentId("t1"))), (Texts{"d1", "d2", "d3"}));
    // With orders 0, 1 and 2 in t1 the result is 3, one past the highest; a tournament without
    // disciplines gives 0.
    EXPECT_EQ(disciplines.getCurrentOrder(TournamentId("t1")), 3);
    EXPECT_EQ(disciplines.getCurrentOrder(TournamentId("t9")), 0);
    // The unknown d9 is dropped without an error, and the result does not follow the order of the
    // requested ids.
    EXPECT_EQ(recordIdTexts(disciplines.findByIds({DisciplineId("d3"), DisciplineId("d9"), DisciplineId("d1")})),
              (Texts{"d1", "d3"}));
    EXPECT_EQ(idTexts(announced.values()), (Texts{"d2", "x1", "d1", "d3"}));
}

TEST_F(DisciplineRepositoryTest, ABatchWithAKnownIdAddsAndAnnouncesNothing) {
    disciplines.add(discipline("d1", 0));
    announced.clear();
    // The new d2 stands before the known d1, so a batch that inserted records until the first
    // failure would leave d2 behind.
    EXPECT_THROW(disciplines.addAll({discipline("d2", 1), discipline("d1", 0)}), store::DuplicateKeyError);
    EXPECT_FALSE(disciplines.findById(DisciplineId("d2")));
    EXPECT_TRUE(announced.values().empty());
}

TEST_F(DisciplineRepositoryTest, UpdateMergesAndAnUnknownIdFails) {
    auto finished = discipline("d1", 0);
    finished.finished = true;
    disciplines.add(finished);

    // A null for a flag is accepted by the merge and reads back as false.
    const auto updated = disciplines.update(DisciplineId("d1"), {{"name", "Open Singles"}, {"finished", nullptr}});
    EXPECT_EQ(updated.name, "Open Singles");
    EXPECT_FALSE(disciplines.findById(DisciplineId("d1"))->finished);
    EXPECT_EQ(notFoundText([&] { disciplines.update(DisciplineId("d9"), {{"name", "x"}}); }), "Discipline not found");
    // One announcement comes from the add and one from the update; the failed update of d9 adds
    // none.
    EXPECT_EQ(idTexts(announced.values()), (Texts{"d1", "d1"}));
}

TEST_F(DisciplineRepositoryTest, AnUpdateThatBreaksTheRecordChangesNothing) {
    disciplines.add(discipline("d1", 0));
    announced.clear();
    // The new name is valid by itself and only the entry type is rejected, so the old name below
    // shows that no part of the change was written.
    EXPECT_THROW(disciplines.update(DisciplineId("d1"), {{"name", "Doubles"}, {"entryType", "quartet"}}),
                 RecordFormatError);
    EXPECT_EQ(disciplines.findById(DisciplineId("d1"))->name, "Discipline d1");
    EXPECT_TRUE(announced.values().empty());
}

TEST_F(DisciplineRepositoryTest, RemoveAnnouncesOnlyWhatItRemoved) {
    disciplines.add(discipline("d1", 0));
    announced.clear();
    // Removing an unknown id neither throws nor announces.
    disciplines.remove(DisciplineId("d9"));
    disciplines.remove(DisciplineId("d1"));
    EXPECT_FALSE(disciplines.findById(DisciplineId("d1")));
    EXPECT_EQ(idTexts(announced.values()), (Texts{"d1"}));
}

}  // namespace
}  // namespace qor
