/*
 * Builds a group's stats table in two passes. The rounds are counted in the order given, filling
 * the table and a list of rated matches; then derived values and the two opponent-based tie-breaks
 * are worked out from them.
 */
#include "competition/standings/GroupStats.h"

#include "competition/standings/Buchholz.h"
#include "competition/standings/MatchRating.h"
#include "competition/standings/SonnebornBerger.h"

namespace qor::standings {
namespace {

bool isRateable(const Match& match) {
    // A side without stats keys has nobody to count for, and the match is then left out for both
    // sides.
    return match.state == MatchState::Played && match.entries.size() == 2 && !statsKeys(match.entries[0]).empty() &&
           !statsKeys(match.entries[1]).empty();
}

}  // namespace

StatsTable computeGroupStats(const GroupRounds& rounds, const std::vector<EntryId>& entryIds,
                             const StandingsRules& rules) {
    StatsTable table;
    for (const EntryId& entryId : entryIds) table[entryId.str()];
    std::vector<RatedMatch> played;
    for (const GroupRound& round : rounds) {
        const int roundNumber = round.round.index + 1;
        for (const Match& match : round.matches) {
            if (!isRateable(match)) continue;
            played.push_back({{match.entries[0], match.entries[1]}, tallyMatch(match.encounters, rules)});
            rateMatch(table, played.back(), roundNumber, rules);
        }
        for (const Match& match : round.matches) {
            // Byes do not join the played list, so even a rated one is no pairing for the
            // tie-breaks.
            if (match.state != MatchState::Bye) continue;
            for (const MatchSide& side : match.entries) {
                if (!statsKeys(side).empty()) rateBye(table, side, roundNumber, rules);
            }
        }
    }
    for (auto& entry : table) entry.second.updateDerivedValues();
    // Both must follow the whole round loop, since an opponent's points can still change in later
    // rounds.
    addBuchholz(table, played);
    addSonnebornBerger(table, played);
    return table;
}

}  // namespace qor::standings
