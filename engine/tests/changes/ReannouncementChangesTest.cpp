/*
 * Follows the record of repeated calls for an entry that is missing at its match, from the first
 * call through clearing to a further call. There is one record per match and entry, with an id
 * such as m1_a, and the calls pile up in its list. The tests compare the full JSON of that record,
 * or the whole store where a change must have no effect.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/changes/ChangeBuilders.h"
#include "engine/json/JsonText.h"
#include "engine/tests/changes/ChangeTestRecords.h"

namespace qor {
namespace {

using testing::SampleDatabase;

const std::string kFirstCall = "2024-05-01T10:40:00.000Z";
const std::string kSecondCall = "2024-05-01T10:45:00.000Z";

// Gives "none" when there is no record, so a missing one shows up as a plain text difference.
std::string reannouncementText(const TournamentDatabase& database, const std::string& matchId,
                               const std::string& entryId) {
    const auto found = database.reannouncements.findOne(MatchId(matchId), EntryId(entryId));
    return found ? toJsonText(found->toJson()) : "none";
}

TEST(ReannouncementChanges, TheFirstCallTakesStageAndGroupFromTheMatchsCourt) {
    SampleDatabase sample;
    // The change carries only entry, match and time; tournament, stage and group in the stored
    // record have to be looked up.
    sample.apply(changes::addReannouncement(EntryId("a"), MatchId("m1"), kFirstCall));
    EXPECT_EQ(reannouncementText(sample.database, "m1", "a"),
              R"({"_id":"m1_a","tournamentId":"t1","stageId":"s1","groupId":"g1","matchId":"m1","entryId":"a",)"
              R"("active":true,"reannouncements":[{"time":"2024-05-01T10:40:00.000Z","cleared":false}]})");
}

TEST(ReannouncementChanges, AMatchOnNoCourtIsNotCalled) {
    SampleDatabase sample;
    const Json before = testing::storeContents(sample.database);
    // With neither a court nor an earlier record there is nowhere to take stage and group from,
    // and the change passes without an error.
    sample.apply(changes::addReannouncement(EntryId("a"), MatchId("m3"), kFirstCall));
    EXPECT_EQ(testing::storeContents(sample.database), before);
}

TEST(ReannouncementChanges, ClearingEndsTheCallsAndANewCallIsAppended) {
    SampleDatabase sample;
    sample.apply(changes::addReannouncement(EntryId("a"), MatchId("m1"), kFirstCall));
    // Clearing keeps the record and its call, and marks both as ended: active becomes false and
    // cleared becomes true.
    sample.apply(changes::clearReannouncements(EntryId("a"), MatchId("m1")));
    EXPECT_EQ(reannouncementText(sample.database, "m1", "a"),
              R"({"_id":"m1_a","tournamentId":"t1","stageId":"s1","groupId":"g1","matchId":"m1","entryId":"a",)"
              R"("active":false,"reannouncements":[{"time":"2024-05-01T10:40:00.000Z","cleared":true}]})");

    // A record that exists is called again even when its match has left the court.
    sample.apply(changes::removeActiveMatches({CourtId("c1")}));
    // The stored record already has its stage and group, so no court is needed. The new call makes
    // the record active again, while the earlier call stays cleared.
    sample.apply(changes::addReannouncement(EntryId("a"), MatchId("m1"), kSecondCall));
    EXPECT_EQ(reannouncementText(sample.database, "m1", "a"),
              R"({"_id":"m1_a","tournamentId":"t1","stageId":"s1","groupId":"g1","matchId":"m1","entryId":"a",)"
              R"("active":true,"reannouncements":[{"time":"2024-05-01T10:40:00.000Z","cleared":true},)"
              R"({"time":"2024-05-01T10:45:00.000Z","cleared":false}]})");
}

TEST(ReannouncementChanges, ClearingWithoutARecordChangesNothing) {
    SampleDatabase sample;
    const Json before = testing::storeContents(sample.database);
    // Entry b was never called for m1, and clearing must neither fail nor create an empty record.
    sample.apply(changes::clearReannouncements(EntryId("b"), MatchId("m1")));
    EXPECT_EQ(testing::storeContents(sample.database), before);
}

}  // namespace
}  // namespace qor
