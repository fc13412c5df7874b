#pragma once

#include <cstddef>
#include <vector>

#include "competition/modes/Schedule.h"
#include "engine/ids/IdKinds.h"
#include "engine/ids/RandomSource.h"
#include "engine/records/StandingsRow.h"

namespace qor {

// Rounds and lives of last one standing.
class LastOneStandingRounds {
public:
    LastOneStandingRounds() = delete;

    // Two or three drawn-partner players: round `roundIndex` of the rotation,
    // each player a team of one, the unpaired player resting.
    static ModeRound createOneOnOneRound(const std::vector<EntryId>& players, std::size_t roundIndex);

    // Drawn partners: from 4 players on, teams of 2 with byes allowed; 2 or 3
    // players one on one; fewer play no round.
    static ModeRound calculateMonsterDypRound(RandomSource& random, const std::vector<EntryId>& players,
                                              const Schedule& rounds);

    // The maxLostMatchesOffset that starts a joining entry with the rounded
    // average lives of the entries still in the field (none when nobody has
    // lives), never with more than maxLostMatches.
    static int calculateLivesOffset(const std::vector<StandingsRow>& standings, int maxLostMatches);

    // Every two-sided match of the last round has a result; false without rounds.
    static bool lastRoundComplete(const Schedule& rounds, const Winners& winners);
};

}  // namespace qor
