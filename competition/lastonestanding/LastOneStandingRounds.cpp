/*
 * Creates the next round for the players still given to it, works out the lives of a late joiner
 * and tells whether the latest round is finished. The number of players chooses between drawn
 * teams and a one-on-one rotation.
 */
#include "competition/lastonestanding/LastOneStandingRounds.h"

#include "competition/dyp/DypTeamBuilder.h"
#include "competition/elimination/WinnerValue.h"
#include "competition/lastonestanding/RowLives.h"
#include "competition/roundrobin/RoundRobinRounds.h"
#include "competition/standings/Rounding.h"

namespace qor {
namespace {

constexpr int kTeamSize = 2;
constexpr std::size_t kFewestTeamPlayers = 4;
constexpr std::size_t kFewestPlayers = 2;

MatchSide teamOfOne(const MatchSide& side) {
    // Wraps a single player so that small rounds also hold team sides; a side of another kind
    // passes through unchanged.
    if (const auto* player = std::get_if<EntryId>(&side)) return std::vector<EntrySlot>{*player};
    return side;
}

}  // namespace

ModeRound LastOneStandingRounds::createOneOnOneRound(const std::vector<EntryId>& players, std::size_t roundIndex) {
    ModeRound round = RoundRobinRounds::calculateRound(players, roundIndex);
    for (ModeMatch& match : round) {
        for (MatchSide& side : match) side = teamOfOne(side);
    }
    return round;
}

ModeRound LastOneStandingRounds::calculateMonsterDypRound(RandomSource& random, const std::vector<EntryId>& players,
                                                          const Schedule& rounds) {
    if (players.size() >= kFewestTeamPlayers)
        return DypTeamBuilder::calculateRound(random, players, rounds, kTeamSize, false);
    // The number of rounds so far serves as the rotation index, so each added round moves the
    // pairing on by one.
    if (players.size() >= kFewestPlayers) return createOneOnOneRound(players, rounds.size());
    return {};
}

int LastOneStandingRounds::calculateLivesOffset(const std::vector<StandingsRow>& standings, int maxLostMatches) {
    int living = 0;
    int lives = 0;
    for (const StandingsRow& row : standings) {
        const std::optional<int> left = livesOf(row);
        // Rows without lives left are out of the field and would pull the average down.
        if (!left || *left <= 0) continue;
        ++living;
        lives += *left;
    }
    // The test for nobody living avoids dividing by zero.
    const int average = living == 0 ? 0 : static_cast<int>(standings::roundHalfUp(static_cast<double>(lives) / living));
    // The result is zero or negative. Lives of 3, 2 and 0 average 2.5, rounded to 3: with
    // maxLostMatches 4 the offset is -1, with 3 it is 0.
    return maxLostMatches <= average ? 0 : average - maxLostMatches;
}

bool LastOneStandingRounds::lastRoundComplete(const Schedule& rounds, const Winners& winners) {
    if (rounds.empty()) return false;
    const std::size_t last = rounds.size() - 1;
    for (std::size_t index = 0; index < rounds[last].size(); ++index) {
        // A match with a single side is a bye and needs no result. Any stored value counts here, a
        // draw included, since winnerAt does not ask which side won.
        if (rounds[last][index].size() == 2 && !winnerAt(winners, last, index)) return false;
    }
    return true;
}

}  // namespace qor
