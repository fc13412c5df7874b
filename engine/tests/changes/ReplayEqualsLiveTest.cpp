/*
 * Checks that a tournament store can be rebuilt from the text of its changes. A list of changes,
 * the sample setup followed by later play, is applied in the same order to two databases: directly
 * to one, and to the other after a trip through JSON text. Both stores are then written out as
 * text and compared, so a value lost while a change is written or read shows up as a difference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/changes/ApplyChange.h"
#include "engine/changes/ChangeBuilders.h"
#include "engine/json/JsonText.h"
#include "engine/tests/changes/ChangeTestRecords.h"

namespace qor {
namespace {

using testing::kTournament;

// What happens to the sample tournament after it is set up, touching every applier.
std::vector<Change> playedChanges() {
    const std::string time = "2024-05-01T11:00:00.000Z";
    std::vector<Change> played = testing::sampleTournamentChanges();
    // The order matters, because some changes act on what earlier ones left: the row g1_b must be
    // stored by updateStandings before removeStandings names it.
    const std::vector<Change> more = {
        changes::announceMatches({MatchId("m2")}, time),
        changes::addReannouncement(EntryId("c"), MatchId("m2"), time),
        changes::updateMatch(MatchId("m1"), Json{{"state", "played"}, {"points", Json::array({7, 3})}}),
        changes::updateStandings({testing::standingsRowRecord("g1", "a", "s1", "d1", "h1"),
                                  testing::standingsRowRecord("g1", "b", "s1", "d1", "h2")}),
        changes::removeActiveMatches({CourtId("c1")}),
        changes::markDisciplinesPaid(EntryId("a"), {PaymentFlag{.disciplineId = DisciplineId("d1"), .paid = true}}),
        changes::addPreRegistration({EntryId("e")}, kTournament, DisciplineId("d1"), std::nullopt, std::nullopt),
        changes::updateDrawOrder(GroupId("g1"), {EntryId("d"), EntryId("c"), EntryId("b"), EntryId("a")}),
        changes::pauseEntry(EntryId("d")),
        changes::markEntry(EntryId("b"), "blue", true, std::nullopt),
        changes::removeStandings({"g1_b"}),
        changes::updateTournamentOptions(kTournament, Json{{"preRegistration", true}}),
        changes::updateStage(StageId("s1"), Json{{"state", "running"}}),
        changes::removeGroupData(GroupId("g2")),
        changes::removeGroup(GroupId("g2")),
        changes::moveEntryToDiscipline(EntryId("f"), DisciplineId("d2"), StageId("s2"), DisciplineId("d1"),
                                       StageId("s1"), GroupId("g1")),
        changes::removeActiveMatchesFromDiscipline(DisciplineId("d2")),
        changes::removeDiscipline(DisciplineId("d2")),
    };
    played.insert(played.end(), more.begin(), more.end());
    return played;
}

TEST(ReplayEqualsLive, ChangesReadBackFromTheirTextRebuildTheSameStore) {
    TournamentDatabase live(kTournament, true);
    // Replay loads with streams off.
    TournamentDatabase replayed(kTournament, false);
    for (const Change& change : playedChanges()) {
        applyChange(live, change);
        // The full trip through text, not just through a Json value, also covers how numbers and
        // strings are written and parsed.
        applyChange(replayed, Change::fromJson(parseJson(toJsonText(change.toJson()))));
    }
    EXPECT_EQ(toJsonText(testing::storeContents(replayed)), toJsonText(testing::storeContents(live)));
    // Two empty stores would also compare equal, so this makes sure the comparison had matches in
    // it.
    EXPECT_FALSE(live.matches.findAll(kTournament).empty());
}

}  // namespace
}  // namespace qor
