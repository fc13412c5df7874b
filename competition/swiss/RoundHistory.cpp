/*
 * Turns a schedule and its winners into records per entry: meetings against and alongside others,
 * points, and counts of matches and byes. The constructor gives each id a place, sets up the
 * tables, replays the rounds in order and finally evens out the byes of late entries. The order
 * matters, since counting a round updates existing records and the last step needs the final
 * totals of the entries present from the first round.
 */
#include "competition/swiss/RoundHistory.h"

#include <cmath>
#include <variant>

#include "engine/records/EntrySlot.h"

namespace qor::swiss {
namespace {

// Stands for a missing result, so it must differ from 0 (left won), 1 (right won) and -1 (draw).
constexpr int kNotPlayed = 2;

std::vector<EntryId> sideIds(const MatchSide& side) {
    if (const auto* id = std::get_if<EntryId>(&side)) {
        if (id->empty()) return {};
        return {*id};
    }
    if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) return filledIds(*players);
    return {};
}

}  // namespace

RoundHistory::RoundHistory(const std::vector<EntryId>& entryIds, const Schedule& rounds, const Winners& winners) {
    for (const EntryId& id : entryIds) {
        // The place is the number of ids before it, so the given entries keep their standings
        // order; a repeated id keeps its first place.
        if (places_.try_emplace(id, static_cast<int>(ids_.size())).second) ids_.push_back(id);
    }
    // Ids found in the schedule alone are added after the given ones, so that countRound has a
    // record to update for them.
    for (const ModeRound& round : rounds) {
        for (const ModeMatch& match : round) {
            for (const MatchSide& side : match) {
                for (const EntryId& id : sideIds(side)) {
                    if (places_.try_emplace(id, static_cast<int>(ids_.size())).second) ids_.push_back(id);
                }
            }
        }
    }
    againstMatrix.clear(ids_);
    withMatrix.clear(ids_);
    points.clear(ids_);
    for (const EntryId& id : ids_) entryStats.emplace(id, EntryRoundStats{});

    static const std::vector<std::optional<int>> kNoWinners;
    for (std::size_t index = 0; index < rounds.size(); ++index) {
        countRound(static_cast<int>(index), rounds[index], index < winners.size() ? winners[index] : kNoWinners);
    }
    settleLateEntries(static_cast<int>(rounds.size()));
}

void RoundHistory::countRound(int roundIndex, const ModeRound& round,
                              const std::vector<std::optional<int>>& roundWinners) {
    std::unordered_map<EntryId, bool> playedThisRound;  // true for a match, false for a bye
    for (std::size_t number = 0; number < round.size(); ++number) {
        const ModeMatch& match = round[number];
        const int winner = number < roundWinners.size() ? roundWinners[number].value_or(kNotPlayed) : kNotPlayed;
        // A match with a single side is a bye, worth a full point to each entry on it.
        if (match.size() == 1) {
            for (const EntryId& id : sideIds(match[0])) {
                points.increment(id);
                playedThisRound.emplace(id, false);
            }
            continue;
        }
        if (match.size() != 2) continue;
        const std::vector<EntryId> left = sideIds(match[0]);
        const std::vector<EntryId> right = sideIds(match[1]);
        if (left.empty() || right.empty()) continue;
        for (const std::vector<EntryId>* side : {&left, &right}) {
            for (std::size_t a = 0; a < side->size(); ++a) {
                playedThisRound.emplace((*side)[a], true);
                for (std::size_t b = a + 1; b < side->size(); ++b) withMatrix.increment((*side)[a], (*side)[b]);
            }
        }
        // Meetings are counted before the result is looked at, so a match without one already
        // counts as met. Two players against two add four meetings.
        for (const EntryId& a : left) {
            for (const EntryId& b : right) againstMatrix.increment(a, b);
        }
        if (winner == 0 || winner == 1) {
            for (const EntryId& id : winner == 0 ? left : right) points.increment(id);
        } else if (winner == -1) {
            for (const std::vector<EntryId>* side : {&left, &right}) {
                for (const EntryId& id : *side) points.increment(id, 0.5);
            }
        }
    }
    for (auto& [id, stats] : entryStats) {
        const auto played = playedThisRound.find(id);
        if (played == playedThisRound.end()) {
            stats.consecutiveMatches = 0;
            continue;
        }
        if (stats.firstRound < 0) stats.firstRound = roundIndex;
        if (played->second) {
            ++stats.numMatches;
            ++stats.consecutiveMatches;
        } else {
            ++stats.byeCount;
            stats.lastBye = roundIndex;
            stats.consecutiveMatches = 0;
        }
    }
}

// Entries that came later count as many byes as the entries from the start
// had on average, so that byes keep going to those who had fewest.
void RoundHistory::settleLateEntries(int roundCount) {
    int starters = 0;
    int starterByes = 0;
    for (const auto& [id, stats] : entryStats) {
        if (stats.firstRound != 0) continue;
        ++starters;
        starterByes += stats.byeCount;
    }
    // Without an entry from the first round there is nothing to average, and the division below
    // would be by zero.
    if (starters == 0) return;
    // Integer division rounds down: 3 byes among 4 starters give 0, and 5 give 1.
    const int averageByes = starterByes / starters;
    for (auto& [id, stats] : entryStats) {
        if (stats.firstRound > 0) {
            stats.byeCount = averageByes;
            // An entry first seen at round index 3 is treated as having rested at index 2, just
            // before it came.
            stats.lastBye = stats.firstRound - 1;
        } else if (stats.firstRound < 0) {
            stats.byeCount = averageByes;
            stats.lastBye = roundCount - 1;
        }
    }
}

}  // namespace qor::swiss
