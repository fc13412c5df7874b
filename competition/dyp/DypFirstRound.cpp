/*
 * Forms teams straight from the order of the player list and pairs them into the opening round.
 * Without bye prevention, leftover players become an extra team or join the last one.
 */
#include <cstddef>

#include "competition/dyp/ByeFreeTeams.h"
#include "competition/dyp/DypTeamBuilder.h"
#include "competition/helpers/ApplyPairingStyle.h"

namespace qor {

std::vector<std::vector<EntryId>> DypTeamBuilder::createTeamsFromPlayerList(const std::vector<EntryId>& players,
                                                                            int teamSize, bool preventByes) {
    if (preventByes) return byeFreeTeams(players, teamSize);
    // The division needs a teamSize of at least 1. Nine players in teams of two give four teams
    // and one set aside, who becomes a fifth team; eleven give five teams, and the last one grows
    // to three.
    const std::size_t teamCount = players.size() / static_cast<std::size_t>(teamSize);
    const auto full = players.begin() + static_cast<std::ptrdiff_t>(teamCount * static_cast<std::size_t>(teamSize));
    std::vector<std::vector<EntryId>> teams = dealRoundRobin(std::vector<EntryId>(players.begin(), full), teamCount);
    const std::vector<EntryId> setAside(full, players.end());
    if (setAside.empty()) return teams;
    // An even count of teams gets the set-aside players as one more team, so
    // that the odd one rests; an odd count keeps its resting team.
    if (teamCount % 2 == 0) {
        teams.push_back(setAside);
    } else {
        // An odd count is at least one, so there is a last team to extend.
        teams.back().insert(teams.back().end(), setAside.begin(), setAside.end());
    }
    return teams;
}

ModeRound DypTeamBuilder::firstRound(RandomSource& random, const std::vector<EntryId>& players, int teamSize,
                                     bool preventByes) {
    const std::vector<std::vector<EntryId>> teams = createTeamsFromPlayerList(players, teamSize, preventByes);
    const PairingStyle style = preventByes ? PairingStyle::FirstWithSecond : PairingStyle::FirstWithMiddle;
    std::vector<std::vector<EntryId>> ordered;
    // The pairs are flattened in their order, because createMatches takes a single list of teams.
    for (const auto& match : applyPairingStyle(teams, style, 2, true, random)) {
        ordered.insert(ordered.end(), match.begin(), match.end());
    }
    return createMatches(ordered, {});
}

}  // namespace qor
