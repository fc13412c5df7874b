/*
 * Checks the entries themselves: adding, merging changes, marking, pausing, removing and looking
 * them up by kind. Errors are handled in two ways, as a single add or change throws while a batch
 * falls back to adding one by one and writes the failures to the log. The fixture therefore keeps
 * the console lines at hand beside the stored JSON and a recorder of announced ids. Tests that
 * also care about assignments attach a second recorder, often only after their preparation, so
 * that it sees just the later changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/store/AlreadyExistsError.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/NotFoundError.h"
#include "engine/store/repositories/EntryRepository.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::playerEntry;
using testing::teamEntry;

class EntryRepositoryTest : public ::testing::Test {
protected:
    // The log scope uses the clock, and the recorder uses a stream of the repository, which in
    // turn uses the store; members are built in this order and destroyed in reverse.
    testing::FakeScheduler clock;
    testing::LoggerFactoryScope logs{clock};
    store::DocumentStore store{"t1.db"};
    EntryRepository entries{store, true};
    Announcements<EntryId> announced{entries.changes};
    const TournamentId tournament{"t1"};
    const DisciplineId discipline{"d1"};
    const StageId stage{"s1"};

    // The entry must exist, as the result of the lookup is dereferenced unchecked. Use findById to
    // show that an entry is gone.
    const Json& stored(const std::string& id) { return *store.collection("entries")->findByKey(id); }

    // Looks for a part of a line, so the tests do not depend on what the logger puts around the
    // message.
    bool consoleHas(const std::string& text) const {
        for (const auto& line : logs.consoleLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(EntryRepositoryTest, AddingAKnownIdFailsAndKeepsTheStoredEntry) {
    entries.add(playerEntry("p1"));
    Entry other = playerEntry("p1");
    other.firstName = "Other";
    // Caught by hand and not with EXPECT_THROW, because the message with the entry's id is checked
    // too.
    try {
        entries.add(other);
        FAIL() << "no error";
    } catch (const store::AlreadyExistsError& error) {
        EXPECT_STREQ(error.what(), "Entry (p1) already exists");
    }
    EXPECT_EQ(stored("p1").at("firstName"), "First p1");
    // The only announcement is that of the first add; the failed one gives none.
    EXPECT_EQ(announced.values(), std::vector<EntryId>{EntryId("p1")});
}

TEST_F(EntryRepositoryTest, AddAllInsertsAtOnceWithoutNotes) {
    entries.addAll({playerEntry("p1"), playerEntry("p2")});
    EXPECT_EQ(entries.findAll().size(), 2u);
    EXPECT_EQ(announced.values(), (std::vector<EntryId>{EntryId("p1"), EntryId("p2")}));
    EXPECT_TRUE(logs.consoleLines().empty());
}

TEST_F(EntryRepositoryTest, AddAllFallsBackToOneByOneAndAnnouncesEveryGivenId) {
    entries.add(playerEntry("p2"));
    announced.clear();
    // The batch fails for two reasons: p2 is already stored and p1 is given twice. One by one, p1
    // and p3 go in, while p2 and the second p1 are logged as errors.
    entries.addAll({playerEntry("p1"), playerEntry("p2"), playerEntry("p3"), playerEntry("p1")});

    EXPECT_TRUE(consoleHas("Error adding entries, trying one by one"));
    EXPECT_TRUE(consoleHas("Error adding entry p2"));
    EXPECT_TRUE(consoleHas("Error adding entry p1"));
    EXPECT_FALSE(consoleHas("Error adding entry p3"));
    EXPECT_EQ(testing::recordIdTexts(entries.findAll()), (std::vector<std::string>{"p2", "p1", "p3"}));
    // The announcements follow the given list and not what was inserted, so p2 and the repeated p1
    // are included despite their errors.
    EXPECT_EQ(announced.values(), (std::vector<EntryId>{EntryId("p1"), EntryId("p2"), EntryId("p3"), EntryId("p1")}));
}

TEST_F(EntryRepositoryTest, ChangesOfAnUnknownEntryFailWithItsId) {
    // Each call looks for the entry before doing its work. That matters for the last one: a known
    // entry without an assignment is passed over silently, but an unknown entry is an error.
    const std::vector<std::function<void()>> calls = {
        [&] { entries.update(EntryId("x"), Json::object()); },
        [&] { entries.mark(EntryId("x"), "red", true, true); },
        [&] { entries.pause(EntryId("x")); },
        [&] { entries.unpause(EntryId("x")); },
        [&] { entries.assign(EntryId("x"), tournament, discipline, stage); },
        [&] { entries.updateAssignment(EntryId("x"), stage, std::nullopt); },
    };
    for (const auto& call : calls) EXPECT_EQ(testing::notFoundText(call), "Entry (x) not found");
    EXPECT_TRUE(announced.values().empty());
}

TEST_F(EntryRepositoryTest, UpdateMergesKeepsExplicitNullsAndAnnounces) {
    entries.add(playerEntry("p1"));
    announced.clear();
    const Entry updated = entries.update(EntryId("p1"), {{"lastName", nullptr}, {"firstName", "Ann"}});
    EXPECT_EQ(updated.firstName, "Ann");
    EXPECT_EQ(updated.lastName, std::nullopt);
    // A null in the change is written as null and does not remove the member, though it reads back
    // as no last name.
    EXPECT_EQ(toJsonText(stored("p1")), R"({"_id":"p1","type":"player","firstName":"Ann","lastName":null})");
    EXPECT_EQ(announced.values(), std::vector<EntryId>{EntryId("p1")});
}

TEST_F(EntryRepositoryTest, MarkKeepsPublicAndGlowOnlyWithAColour) {
    entries.add(playerEntry("p1"));
    entries.mark(EntryId("p1"), "red", true, false);
    EXPECT_EQ(stored("p1").at("color"), "red");
    EXPECT_EQ(stored("p1").at("colorPublic"), true);
    // A flag that is false is left out of the record instead of being stored as false.
    EXPECT_FALSE(stored("p1").contains("colorGlow"));

    // Both flags are passed as true, yet without a colour neither is stored, and the ones from the
    // earlier call are removed with the colour.
    entries.mark(EntryId("p1"), std::nullopt, true, true);
    EXPECT_FALSE(stored("p1").contains("color"));
    EXPECT_FALSE(stored("p1").contains("colorPublic"));
    EXPECT_FALSE(stored("p1").contains("colorGlow"));
}

TEST_F(EntryRepositoryTest, PauseAndUnpauseSetTheFlag) {
    entries.add(playerEntry("p1"));
    entries.pause(EntryId("p1"));
    // One paused entry among the given ids is enough.
    EXPECT_TRUE(entries.isPaused({EntryId(""), EntryId("p1")}));
    EXPECT_EQ(entries.findPausedByTournament().size(), 1u);
    entries.unpause(EntryId("p1"));
    // Unpausing stores false and keeps the member, unlike the flags of a mark.
    EXPECT_EQ(stored("p1").at("paused"), false);
    EXPECT_FALSE(entries.isPaused({EntryId("p1")}));
}

TEST_F(EntryRepositoryTest, RemoveByIdTakesTheAssignmentsAlongAndIgnoresUnknownIds) {
    entries.addAll({playerEntry("p1"), playerEntry("p2")});
    entries.assign(EntryId("p1"), tournament, discipline, stage);
    entries.assign(EntryId("p2"), tournament, discipline, stage);
    // Attached after the two assignments were made, so it sees only what the removal causes.
    Announcements<EntryAssignment> assignments(entries.assignmentChanges);
    announced.clear();

    // An unknown id is ignored here, whereas updates and pauses of one throw.
    entries.removeById(EntryId("unknown"));
    EXPECT_TRUE(announced.values().empty());

    entries.removeById(EntryId("p1"));
    EXPECT_EQ(entries.findById(EntryId("p1")), std::nullopt);
    EXPECT_EQ(announced.values(), std::vector<EntryId>{EntryId("p1")});
    // The assignment of p1 is removed and announced with the entry, while that of p2 stays in the
    // same discipline.
    ASSERT_EQ(assignments.values().size(), 1u);
    EXPECT_EQ(assignments.values()[0].entryId, EntryId("p1"));
    EXPECT_EQ(entries.findIdsByDiscipline(discipline), std::vector<EntryId>{EntryId("p2")});
}

TEST_F(EntryRepositoryTest, NothingIsAnnouncedWhileStreamsAreOff) {
    Announcements<EntryAssignment> assignments(entries.assignmentChanges);
    // One switch covers both streams, which is why adding, pausing, assigning and removing are all
    // tried before looking at the two recorders.
    entries.setStreamsEnabled(false);
    entries.addAll({playerEntry("p1")});
    entries.pause(EntryId("p1"));
    entries.assign(EntryId("p1"), tournament, discipline, stage);
    entries.removeById(EntryId("p1"));
    EXPECT_TRUE(announced.values().empty());
    EXPECT_TRUE(assignments.values().empty());
}

TEST_F(EntryRepositoryTest, AnnounceAllGivesEveryEntryAndAssignmentOnce) {
    entries.addAll({playerEntry("p1"), playerEntry("p2")});
    entries.assign(EntryId("p2"), tournament, discipline, stage);
    Announcements<EntryAssignment> assignments(entries.assignmentChanges);
    announced.clear();
    // Nothing changes in the store; the current contents are sent to both streams again, here two
    // entries and one assignment.
    entries.announceAll();
    EXPECT_EQ(announced.values(), (std::vector<EntryId>{EntryId("p1"), EntryId("p2")}));
    ASSERT_EQ(assignments.values().size(), 1u);
    // Clearing empties the assignments together with the entries.
    entries.clear();
    EXPECT_TRUE(entries.findAll().empty());
    EXPECT_TRUE(entries.findAllRelations(tournament).empty());
}

TEST_F(EntryRepositoryTest, LooksUpEntriesByKind) {
    entries.addAll({playerEntry("p1"), testing::playerNameEntry("n1"),
                    teamEntry("p1_p2", {EntryId("p1"), EntryId("p2")}), testing::teamNameEntry("tn")});
    // The ids are mixed up and x is not stored. Players come back in the order they were added,
    // not as asked for, and x counts neither as a team nor as a player.
    const std::vector<EntryId> all = {EntryId("tn"), EntryId("p1_p2"), EntryId("n1"), EntryId("p1"), EntryId("x")};
    EXPECT_EQ(testing::recordIdTexts(entries.findPlayersByIds(all)), (std::vector<std::string>{"p1", "n1"}));
    EXPECT_EQ(entries.countOnlyTeams(all), 2u);
    EXPECT_EQ(entries.countOnlyPlayers(all), 2u);
    // p2 was not added as an entry here; the team is found through its own list of members.
    ASSERT_EQ(entries.findTeamsByPlayerId(EntryId("p2")).size(), 1u);
    EXPECT_EQ(entries.findTeamsByPlayerId(EntryId("p2"))[0].id, EntryId("p1_p2"));
}

}  // namespace
}  // namespace qor
