#pragma once

#include <vector>

#include "competition/modes/Schedule.h"
#include "competition/swiss/RoundHistory.h"
#include "engine/ids/IdKinds.h"
#include "engine/ids/RandomSource.h"

namespace qor {

// Who plays a round of fixed entries and who rests.
struct RoundTeams {
    std::vector<EntryId> playing;
    std::vector<EntryId> resting;
};

// Last-one-standing rounds of fixed entries: the largest even number of
// entries play, in pairs that met as seldom as possible.
class TeamModeRounds {
public:
    TeamModeRounds() = delete;

    // Top half against bottom half (entry i against entry n / 2 + i); an odd
    // last entry rests.
    static ModeRound createFirstRound(const std::vector<EntryId>& entries);

    // The next round for the entries (standings order) after `rounds`; empty
    // when fewer than 2 entries can play.
    static ModeRound calculateTeamModeRound(RandomSource& random, const std::vector<EntryId>& entries,
                                            const Schedule& rounds);

    // The rest goes to those who rested least: an entry without matches plays
    // first, then those with more byes, a later last bye, fewer matches;
    // equal entries keep the standings order, so the lowest ranked rests.
    static RoundTeams getTeamsForRound(const std::vector<EntryId>& entries, const swiss::RoundHistory& history);

    // The playing order whose consecutive pairs met least, closer standings
    // deciding between equals: enumerations of shuffled orders, each cut short
    // once too many orders in a row brought no improvement.
    static std::vector<EntryId> findBestRoundCombination(RandomSource& random, const std::vector<EntryId>& playing,
                                                         const swiss::RoundHistory& history);

    // Consecutive entries of the order play each other; each resting entry gets a bye.
    static ModeRound createMatches(const std::vector<EntryId>& order, const std::vector<EntryId>& resting);

    // 5 for every earlier meeting of the consecutive pairs of the order.
    static int getRoundRating(const std::vector<EntryId>& order, const swiss::RoundHistory& history);
};

}  // namespace qor
