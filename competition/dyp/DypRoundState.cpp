/*
 * Works out where a schedule stands: which round is running, whether the round after it has been
 * drawn only in part, and which players can be drawn now. getRoundState tells the two cases apart
 * through isPartialRound, and getFreeEntries takes that state as input, so both need the same
 * schedule. Rounds are counted from 0, and an empty schedule has -1 as its running round.
 */
#include <algorithm>
#include <unordered_set>

#include "competition/dyp/DrawnSides.h"
#include "competition/dyp/RoundSlices.h"
#include "competition/dyp/MonsterDypPreDraw.h"
#include "competition/helpers/IdSets.h"

namespace qor {
namespace {

bool holdsByeMatch(const ModeRound& round) {
    return std::any_of(round.begin(), round.end(), [](const ModeMatch& match) { return match.size() == 1; });
}

// Leaves out the one-side matches, whereas playersInRound goes through every match.
std::unordered_set<EntryId> playingIn(const ModeRound& round) {
    std::unordered_set<EntryId> playing;
    for (const ModeMatch& match : round) {
        if (!isTwoSidedMatch(match)) continue;
        for (EntryId& player : matchPlayers(match)) playing.insert(std::move(player));
    }
    return playing;
}

}  // namespace

std::vector<EntryId> MonsterDypPreDraw::playersInRound(const ModeRound& round) {
    std::vector<std::vector<EntryId>> matches;
    for (const ModeMatch& match : round) matches.push_back(matchPlayers(match));
    return unionOf(matches);
}

std::vector<EntryId> MonsterDypPreDraw::getEntriesNotInRound(const std::vector<EntryId>& players,
                                                             const ModeRound& round) {
    return difference(players, playersInRound(round));
}

bool MonsterDypPreDraw::roundComplete(const ModeRound& round, const std::vector<std::optional<int>>& winners) {
    for (std::size_t number = 0; number < round.size(); ++number) {
        // A one-side match needs no winner, so it cannot hold the round open.
        if (!isTwoSidedMatch(round[number])) continue;
        // The winner list may be shorter than the round; a missing entry counts as no result.
        if (number >= winners.size() || !winners[number].has_value()) return false;
    }
    return true;
}

// A round drawn ahead holds no resting players yet, and lacks some of those
// who played the round before.
bool MonsterDypPreDraw::isPartialRound(const std::vector<EntryId>& players, const Schedule& rounds) {
    if (rounds.size() < 2 || holdsByeMatch(rounds.back())) return false;
    const std::vector<EntryId> placed = playersInRound(rounds.back());
    const std::unordered_set<EntryId> inLast(placed.begin(), placed.end());
    const std::unordered_set<EntryId> playedBefore = playingIn(rounds[rounds.size() - 2]);
    // A player absent from both rounds says nothing. Only one who played the round before and is
    // absent now marks the last round as partial.
    return std::any_of(players.begin(), players.end(), [&inLast, &playedBefore](const EntryId& player) {
        return !inLast.contains(player) && playedBefore.contains(player);
    });
}

DypRoundState MonsterDypPreDraw::getRoundState(const std::vector<EntryId>& players, const Schedule& rounds) {
    const int last = static_cast<int>(rounds.size()) - 1;
    // With three rounds, a partial last one gives running 1 and partial 2; otherwise round 2 is
    // running, nothing is partial and the third value is 3.
    if (isPartialRound(players, rounds)) return {last - 1, last, last};
    return {last, std::nullopt, last + 1};
}

std::vector<EntryId> MonsterDypPreDraw::getFreeEntries(const std::vector<EntryId>& players, const Schedule& rounds,
                                                       const Winners& winners, const DypRoundState& state) {
    std::vector<std::vector<EntryId>> busy;
    // Anyone already placed in the partial round is busy, even when their match in the running
    // round is over.
    if (state.partial) busy.push_back(playersInRound(rounds[static_cast<std::size_t>(*state.partial)]));
    if (state.running >= 0) {
        const ModeRound& running = rounds[static_cast<std::size_t>(state.running)];
        const std::vector<std::optional<int>> results = roundWinners(winners, state.running);
        for (std::size_t number = 0; number < running.size(); ++number) {
            const bool unfinished = number >= results.size() || !results[number].has_value();
            // Only open matches hold their players back; those who rest, or whose match has a
            // winner, are not made busy by the running round.
            if (isTwoSidedMatch(running[number]) && unfinished) busy.push_back(matchPlayers(running[number]));
        }
    }
    return difference(players, unionOf(busy));
}

}  // namespace qor
