/*
 * Tests the state a match gets from its sides when it is first drawn and when it is drawn again.
 * Sides are written as JSON, where a string is one entry, an array a team of entries and null an
 * empty place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/records/Match.h"

namespace qor {
namespace {

// Runs the text through Match::fromJson, so the sides are parsed as in a stored match; the other
// fields only complete the record.
std::vector<MatchSide> sides(const char* text) {
    Json json{{"_id", "m"},
              {"tournamentId", "t"},
              {"stageId", "s"},
              {"groupId", "g"},
              {"roundId", "r"},
              {"roundOrder", 0},
              {"order", 0},
              {"entries", parseJson(text)},
              {"entryIds", Json::array()},
              {"state", "open"},
              {"encounters", Json::array()},
              {"confirmations", Json::array()},
              {"adminConfirmation", false}};
    return Match::fromJson(json).entries;
}

TEST(RecordsMatchState, ANewMatchIsAByeIncompleteOrOpen) {
    // The number of sides is decided first: a lone null is a bye, not incomplete. With two sides,
    // one gap is enough for Incomplete, even inside a team.
    const std::vector<std::pair<const char*, MatchState>> cases = {
        {R"([])", MatchState::Bye},
        {R"(["a"])", MatchState::Bye},
        {R"([null])", MatchState::Bye},
        {R"(["a","b"])", MatchState::Open},
        {R"([["p1","p2"],["p3","p4"]])", MatchState::Open},
        {R"(["a",null])", MatchState::Incomplete},
        {R"(["a",""])", MatchState::Incomplete},
        {R"(["a",["p1",null]])", MatchState::Incomplete},
        {R"(["a",["p1",""]])", MatchState::Incomplete},
        {R"(["a",[]])", MatchState::Incomplete},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.first);
        EXPECT_EQ(toString(initialMatchState(sides(each.first))), toString(each.second));
    }
}

TEST(RecordsMatchState, DrawingAgainKeepsPlannedRunningAndPlayed) {
    // The missing side would give Incomplete if the state were computed anew, so a kept state
    // shows.
    const std::vector<MatchSide> incomplete = sides(R"(["a",null])");
    for (MatchState kept : {MatchState::Planned, MatchState::Running, MatchState::Played}) {
        EXPECT_EQ(redrawnMatchState(kept, incomplete), kept);
    }
    // Both pairings are needed: Open would look kept with two full sides, and Incomplete with a
    // missing one.
    for (MatchState recomputed :
         {MatchState::Open, MatchState::Bye, MatchState::Incomplete, MatchState::Paused, MatchState::Skipped}) {
        EXPECT_EQ(redrawnMatchState(recomputed, incomplete), MatchState::Incomplete);
        EXPECT_EQ(redrawnMatchState(recomputed, sides(R"(["a","b"])")), MatchState::Open);
    }
}

}  // namespace
}  // namespace qor
