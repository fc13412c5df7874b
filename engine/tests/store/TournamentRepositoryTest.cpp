/*
 * Exercises the repository that holds a single tournament and is built without a document store.
 * Adding replaces the held record, lookups and updates must name its id, and changes are announced
 * by id. The tests cover the states with and without a record, since error texts and clearing
 * differ between the two.
 */
#include <gtest/gtest.h>

#include "engine/records/RecordFormatError.h"
#include "engine/store/repositories/TournamentRepository.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::idTexts;
using testing::notFoundText;

Tournament tournament(const std::string& id) {
    return Tournament::create(TournamentId(id), "table_soccer", "2024-04-27T14:20:00.772Z");
}

TEST(TournamentRepository, HoldsOneRecordThatAddReplaces) {
    TournamentRepository tournaments(true);
    EXPECT_TRUE(tournaments.findAll().empty());
    EXPECT_FALSE(tournaments.getTournamentId());

    tournaments.add(tournament("t1"));
    // The second add neither fails nor leaves t1 behind.
    tournaments.add(tournament("t2"));
    ASSERT_EQ(tournaments.findAll().size(), 1u);
    EXPECT_EQ(tournaments.findAll().front().id.str(), "t2");
    EXPECT_EQ(tournaments.getTournamentId()->str(), "t2");
    EXPECT_EQ(tournaments.findById(TournamentId("t2")).sport, "table_soccer");
}

TEST(TournamentRepository, ALookupOfAnotherIdNamesTheHeldOne) {
    TournamentRepository tournaments(true);
    // The text in parentheses is the id held, not the one asked for, and is blank while nothing is
    // held.
    EXPECT_EQ(notFoundText([&] { tournaments.findById(TournamentId("t1")); }), "Tournament not found ()");
    tournaments.add(tournament("t1"));
    EXPECT_EQ(notFoundText([&] { tournaments.findById(TournamentId("t9")); }), "Tournament not found (t1)");
    EXPECT_EQ(notFoundText([&] {
                  tournaments.update(TournamentId("t9"), {{"name", "x"}});
              }),
              "Tournament not found (t1)");
}

TEST(TournamentRepository, UpdateMergesAndAnnouncesTheId) {
    TournamentRepository tournaments(true);
    tournaments.add(tournament("t1"));
    Announcements<TournamentId> announced(tournaments.changes);

    // The returned record and the stored one must both carry the merged name, and the one update
    // gives one announcement.
    const auto updated = tournaments.update(TournamentId("t1"), {{"name", "Spring Cup"}, {"code", nullptr}});
    EXPECT_EQ(updated.name, "Spring Cup");
    EXPECT_EQ(tournaments.findById(TournamentId("t1")).name, "Spring Cup");
    EXPECT_EQ(tournaments.findById(TournamentId("t1")).toJson()["code"], nullptr);
    EXPECT_EQ(idTexts(announced.values()), (std::vector<std::string>{"t1"}));
}

TEST(TournamentRepository, AnUpdateThatBreaksTheRecordKeepsTheOldOne) {
    TournamentRepository tournaments(true);
    tournaments.add(tournament("t1"));
    // Each update is refused without replacing the held record: first a state that is not known,
    // then a change that is an array and not an object.
    EXPECT_THROW(tournaments.update(TournamentId("t1"), {{"state", "unknown"}}), RecordFormatError);
    EXPECT_THROW(tournaments.update(TournamentId("t1"), Json::array()), RecordFormatError);
    EXPECT_EQ(tournaments.findById(TournamentId("t1")).state, TournamentState::Planned);
}

TEST(TournamentRepository, ClearAnnouncesTheIdBeforeForgettingIt) {
    TournamentRepository tournaments(true);
    tournaments.add(tournament("t1"));
    // The callback asks the repository for its id during the announcement, so an entry of true
    // means that the record was still held then.
    std::vector<bool> heldWhenAnnounced;
    auto subscription = tournaments.changes.subscribe(
        [&](const TournamentId&) { heldWhenAnnounced.push_back(tournaments.getTournamentId().has_value()); });

    tournaments.clear();
    EXPECT_EQ(heldWhenAnnounced, (std::vector<bool>{true}));
    EXPECT_TRUE(tournaments.findAll().empty());
    // With nothing held there is no id to announce, so the count stays at 1.
    tournaments.clear();
    EXPECT_EQ(heldWhenAnnounced.size(), 1u);
}

TEST(TournamentRepository, NothingIsAnnouncedWhileStreamsAreOff) {
    TournamentRepository tournaments(false);
    Announcements<TournamentId> announced(tournaments.changes);
    tournaments.add(tournament("t1"));
    tournaments.update(TournamentId("t1"), {{"name", "x"}});
    // Even the explicit announceAll respects the flag.
    tournaments.announceAll();
    tournaments.clear();
    EXPECT_TRUE(announced.values().empty());
}

}  // namespace
}  // namespace qor
