/*
 * Splits stored rounds into two parallel lists, so that the same round and match index finds a
 * match's sides in one and its winner in the other.
 */
#include "competition/modes/StoredSchedule.h"

namespace qor {

StoredSchedule storedSchedule(const standings::GroupRounds& rounds) {
    StoredSchedule schedule;
    for (const standings::GroupRound& round : rounds) {
        // Both lists grow even for a round without matches, which keeps later indices aligned.
        ModeRound& matches = schedule.rounds.emplace_back();
        std::vector<std::optional<int>>& winners = schedule.winners.emplace_back();
        for (const Match& match : round.matches) {
            matches.push_back(match.entries);
            winners.push_back(match.winner);
        }
    }
    return schedule;
}

}  // namespace qor
