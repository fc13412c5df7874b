/*
 * Checks how announcing, unannouncing, planning and unplanning move a match between states, and
 * what happens to its start time and to the announced flag on its court. The match and the active
 * match on a court are separate records, so the tests read both after applying a change. The
 * sample has m1 on court c1 and m2 on c2, while m3 is on no court and already played.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/changes/ChangeBuilders.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/tests/changes/ChangeTestRecords.h"

namespace qor {
namespace {

using testing::kTournament;
using testing::SampleDatabase;

const std::string kStart = "2024-05-01T10:30:00.000Z";

// Returns a copy, so a test has to call this again after each change to see the new state.
Match storedMatch(const TournamentDatabase& database, const std::string& id) {
    return *database.matches.findById(MatchId(id));
}

bool announcedOn(const TournamentDatabase& database, const std::string& courtId) {
    return database.activeMatches.findByCourtId(kTournament, CourtId(courtId))->announced;
}

TEST(MatchStateChanges, AnnouncingFlagsOnlyTheFirstCourtOfAMatch) {
    SampleDatabase sample;
    // m2 is placed on a second court as well.
    sample.apply(changes::addCourts({testing::courtRecord("c4", 4)}));
    sample.apply(
        changes::addActiveMatches({testing::activeMatchRecord("c4", storedMatch(sample.database, "m2"), false)}));

    // m2 is now on c2 and c4, but the change sets the announced flag on c2 alone.
    sample.apply(changes::announceMatches({MatchId("m2")}, kStart));

    const Match m2 = storedMatch(sample.database, "m2");
    EXPECT_EQ(m2.state, MatchState::Running);
    EXPECT_EQ(m2.startTime, kStart);
    EXPECT_TRUE(announcedOn(sample.database, "c2"));
    EXPECT_FALSE(announcedOn(sample.database, "c4"));
}

TEST(MatchStateChanges, AnnouncingAMatchOnNoCourtStillStartsIt) {
    SampleDatabase sample;
    // m3 goes from played straight to running, so neither a court nor a planned state is required.
    sample.apply(changes::announceMatches({MatchId("m3")}, kStart));
    EXPECT_EQ(storedMatch(sample.database, "m3").state, MatchState::Running);
}

TEST(MatchStateChanges, UnannouncingPlansTheMatchAgainWithoutStartTime) {
    SampleDatabase sample;
    // Announcing first gives m1 a start time and sets the flag on c1, so the checks below see both
    // being taken back.
    sample.apply(changes::announceMatches({MatchId("m1")}, kStart));
    sample.apply(changes::unannounceMatches({MatchId("m1")}));
    const Match m1 = storedMatch(sample.database, "m1");
    EXPECT_EQ(m1.state, MatchState::Planned);
    EXPECT_EQ(m1.startTime, std::nullopt);
    EXPECT_FALSE(announcedOn(sample.database, "c1"));
}

TEST(MatchStateChanges, PlanningAndUnplanningSetTheStates) {
    SampleDatabase sample;
    sample.apply(changes::planMatches({MatchId("m3")}));
    EXPECT_EQ(storedMatch(sample.database, "m3").state, MatchState::Planned);
    sample.apply(changes::unplanMatches({MatchId("m1"), MatchId("m3")}));
    for (const char* id : {"m1", "m3"}) {
        EXPECT_EQ(storedMatch(sample.database, id).state, MatchState::Open) << id;
        EXPECT_EQ(storedMatch(sample.database, id).startTime, std::nullopt) << id;
    }
}

TEST(MatchStateChanges, AnUnknownMatchChangesNoneOfTheOthers) {
    SampleDatabase sample;
    EXPECT_EQ(testing::notFoundText([&sample] {
                  // The known m3 comes before the unknown mx, so a change that wrote each match as
                  // it went would already have planned m3. That m3 is still played shows that the
                  // change applies to the whole list or to nothing.
                  sample.apply(changes::planMatches({MatchId("m3"), MatchId("mx")}));
              }),
              "Match mx not found");
    EXPECT_EQ(storedMatch(sample.database, "m3").state, MatchState::Played);
}

}  // namespace
}  // namespace qor
