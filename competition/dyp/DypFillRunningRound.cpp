/*
 * Draws extra matches into the running round from players who rest or have just joined. Matches
 * with two sides stay as they are, their players and those of a partly drawn round are set aside,
 * and the remaining pool gets a normal round draw. The result is a changed copy of the schedule;
 * when nothing can be added, the schedule comes back unchanged.
 */
#include <algorithm>

#include "competition/dyp/DrawnSides.h"
#include "competition/dyp/DypTeamBuilder.h"
#include "competition/dyp/MonsterDypPreDraw.h"
#include "competition/dyp/RoundSlices.h"
#include "competition/helpers/IdSets.h"

namespace qor {

Schedule MonsterDypPreDraw::fillRunningRound(RandomSource& random, const std::vector<EntryId>& players,
                                             const Schedule& rounds, const std::vector<EntryId>& newPlayers,
                                             const Winners& winners, const DypDrawOptions& options) {
    const DypRoundState state = getRoundState(players, rounds);
    if (state.running < 0) return rounds;
    const ModeRound& running = rounds[static_cast<std::size_t>(state.running)];
    if (roundComplete(running, roundWinners(winners, state.running))) return rounds;

    std::vector<std::vector<EntryId>> busy;
    std::vector<EntryId> oldRest;
    ModeRound kept;
    for (const ModeMatch& match : running) {
        if (isTwoSidedMatch(match)) {
            busy.push_back(matchPlayers(match));
            kept.push_back(match);
        } else {
            oldRest = unionOf(std::vector<std::vector<EntryId>>{oldRest, matchPlayers(match)});
        }
    }
    // Players already drawn in the partial round are kept out of the pool.
    if (state.partial) busy.push_back(playersInRound(rounds[static_cast<std::size_t>(*state.partial)]));
    const std::vector<EntryId> pool =
        difference(unionOf(std::vector<std::vector<EntryId>>{players, newPlayers}), unionOf(busy));
    // Two full teams are needed: with teams of two, a pool of three changes nothing.
    if (static_cast<int>(pool.size()) < 2 * options.teamSize) return rounds;

    const ModeRound drawn = DypTeamBuilder::calculateRound(random, pool, roundsUpTo(rounds, state.running),
                                                           options.teamSize, options.preventByes);
    std::vector<std::vector<EntryId>> nowPlaying;
    std::vector<EntryId> newRest;
    for (const ModeMatch& match : drawn) {
        if (isTwoSidedMatch(match)) {
            kept.push_back(match);
            nowPlaying.push_back(matchPlayers(match));
        } else {
            newRest = matchPlayers(match);
        }
    }
    if (nowPlaying.empty()) return rounds;
    // Those who rested before stay listed unless they play now. This includes players kept out of
    // the pool by the partial round, who would otherwise vanish from the running round.
    const std::vector<EntryId> rest =
        unionOf(std::vector<std::vector<EntryId>>{difference(oldRest, unionOf(nowPlaying)), newRest});
    if (!rest.empty()) kept.push_back({drawnSide(rest)});

    Schedule filled = rounds;
    filled[static_cast<std::size_t>(state.running)] = std::move(kept);
    return filled;
}

}  // namespace qor
