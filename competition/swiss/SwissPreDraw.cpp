/*
 * Draws a single match of the next round while matches of the last fully drawn round are still
 * running. predrawMatch collects the free entries, sets a score window from the number of rounds,
 * and lets getBestMatch pick a pair that still leaves the whole round drawable. Entries in running
 * matches cannot be picked, but they are passed to each completability check. An empty optional
 * means that no match can be drawn now. The order of the entry list carries through to the choice,
 * as earlier entries are tried first.
 */
#include "competition/swiss/SwissPreDraw.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "competition/swiss/PreDrawLimits.h"
#include "competition/swiss/ScoreGroups.h"

namespace qor::swiss {
namespace {

// An empty id counts as no entry, so callers skip such a side like one that holds none.
const EntryId* entryOf(const MatchSide& side) {
    const EntryId* entry = std::get_if<EntryId>(&side);
    return entry && !entry->empty() ? entry : nullptr;
}

// The winners may cover fewer rounds than the schedule; the static empty list then gives the
// returned reference something lasting to refer to. roundIndex must not be negative.
const std::vector<std::optional<int>>& winnersOfRound(const Winners& winners, int roundIndex) {
    static const std::vector<std::optional<int>> kNone;
    return roundIndex < static_cast<int>(winners.size()) ? winners[roundIndex] : kNone;
}

bool hasTwoSides(const ModeMatch& match) {
    return match.size() == 2 && isCompleteSide(match[0]) && isCompleteSide(match[1]);
}

// When the list is shorter than the round, the matches past its end count as still open.
bool hasResult(const std::vector<std::optional<int>>& roundWinners, std::size_t matchIndex) {
    return matchIndex < roundWinners.size() && roundWinners[matchIndex].has_value();
}

// Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
int roundHalf(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

// first and second are indexes into the free entries, with first below second; difference is in
// points, not half-points.
struct Candidate {
    int first;
    int second;
    double difference;
    int tieBreak;
};

}  // namespace

bool roundComplete(const Schedule& rounds, const Winners& winners, int roundIndex) {
    const ModeRound& round = rounds[roundIndex];
    const std::vector<std::optional<int>>& roundWinners = winnersOfRound(winners, roundIndex);
    for (std::size_t index = 0; index < round.size(); ++index) {
        // Byes and matches with an incomplete side do not hold the round open.
        if (hasTwoSides(round[index]) && !hasResult(roundWinners, index)) return false;
    }
    return true;
}

std::vector<EntryId> getMissingEntriesForCurrentRound(const std::vector<EntryId>& entryIds, const Schedule& rounds,
                                                      const RoundProgress& progress) {
    // Without a partly drawn round nobody is placed yet, and a negative current must not be used
    // as an index.
    if (progress.current < 0) return entryIds;
    std::unordered_set<EntryId> placed;
    for (const ModeMatch& match : rounds[progress.current]) {
        for (const MatchSide& side : match) {
            if (const EntryId* entry = entryOf(side)) placed.insert(*entry);
        }
    }
    std::vector<EntryId> missing;
    for (const EntryId& entry : entryIds) {
        if (!placed.contains(entry)) missing.push_back(entry);
    }
    return missing;
}

std::vector<PlayingMatch> getPlayingMatches(const Schedule& rounds, const Winners& winners,
                                            const RoundProgress& progress) {
    std::vector<PlayingMatch> playing;
    if (progress.last < 0) return playing;
    const ModeRound& round = rounds[progress.last];
    const std::vector<std::optional<int>>& roundWinners = winnersOfRound(winners, progress.last);
    for (std::size_t index = 0; index < round.size(); ++index) {
        const ModeMatch& match = round[index];
        if (!hasTwoSides(match) || hasResult(roundWinners, index)) continue;
        const EntryId* left = entryOf(match[0]);
        const EntryId* right = entryOf(match[1]);
        if (left && right) playing.push_back({*left, *right});
    }
    return playing;
}

std::vector<EntryId> getFreeEntries(const std::vector<EntryId>& entryIds, const Schedule& rounds,
                                    const Winners& winners, const RoundProgress& progress) {
    std::unordered_set<EntryId> busy;
    for (const PlayingMatch& match : getPlayingMatches(rounds, winners, progress)) {
        busy.insert(match.left);
        busy.insert(match.right);
    }
    std::vector<EntryId> free = getMissingEntriesForCurrentRound(entryIds, rounds, progress);
    // erase_if keeps the order of the remaining entries, which getBestMatch uses as their rank.
    std::erase_if(free, [&busy](const EntryId& entry) { return busy.contains(entry); });
    return free;
}

// First finds the narrowest window in which the round can be completed, then sorts the unmet pairs
// of free entries and returns the first one that keeps the round completable in that window. Two
// separate limits apply: the chosen pair must lie within the given window, while the rest of the
// round may use the wider one found here.
std::optional<EntryPair> getBestMatch(const std::vector<EntryId>& freeEntries,
                                      const std::vector<PlayingMatch>& playingMatches, const RoundHistory& history,
                                      double window, SwissStyle style) {
    std::vector<EntryId> pool = freeEntries;
    for (const PlayingMatch& match : playingMatches) {
        pool.push_back(match.left);
        pool.push_back(match.right);
    }
    if (pool.empty()) return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(
        pool.begin(), pool.end(),
        [&history](const EntryId& a, const EntryId& b) { return history.pointsOf(a) < history.pointsOf(b); });

    // The narrowest score window (in half-points) in which the rest of the round can be drawn at all.
    const int narrowest = std::max(roundHalf(2 * window), 1);
    // Scores from 0 to 3 points make (3 - 0 + 1) * 2 = 8 half-points the last window tried. The
    // outer max keeps the range from being empty when the given window is already wider.
    const int widest = std::max(narrowest, roundHalf((history.pointsOf(*highest) - history.pointsOf(*lowest) + 1) * 2));
    std::optional<double> completion;
    for (int halfPoints = narrowest; halfPoints <= widest && !completion; ++halfPoints) {
        if (isRoundCompletable(freeEntries, playingMatches, std::nullopt, halfPoints / 2.0, history)) {
            completion = halfPoints / 2.0;
        }
    }
    if (!completion) return std::nullopt;

    const int count = static_cast<int>(freeEntries.size());
    std::vector<int> halfPoints;
    std::vector<int> positions;
    for (int index = 0; index < count; ++index) {
        halfPoints.push_back(roundHalf(history.pointsOf(freeEntries[index]) * 2));
        positions.push_back(index);
    }
    const ScoreGroups scoreGroups(halfPoints, positions);
    std::vector<Candidate> candidates;
    for (int first = 0; first < count; ++first) {
        for (int second = first + 1; second < count; ++second) {
            if (history.metBefore(freeEntries[first], freeEntries[second])) continue;
            const double difference =
                std::abs(history.pointsOf(freeEntries[first]) - history.pointsOf(freeEntries[second]));
            if (difference > window) continue;
            // Under Monrad the partner earlier in the list wins when the point differences are
            // equal.
            const int tieBreak = style == SwissStyle::Dutch ? scoreGroups.dutchDeviation(first, second) : second;
            candidates.push_back({first, second, difference, tieBreak});
        }
    }
    // The partners of an earlier entry all come before those of a later one, so the first entry
    // with a workable partner is served even if a later pair is closer in points.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.first != b.first) return a.first < b.first;
        if (a.difference != b.difference) return a.difference < b.difference;
        return a.tieBreak < b.tieBreak;
    });
    for (const Candidate& candidate : candidates) {
        const EntryPair pair{freeEntries[candidate.first], freeEntries[candidate.second]};
        if (isRoundCompletable(freeEntries, playingMatches, pair, *completion, history)) return pair;
    }
    return std::nullopt;
}

std::optional<PreDrawProposal> predrawMatch(const std::vector<EntryId>& entryIds, const Schedule& rounds,
                                            const Winners& winners, SwissStyle style) {
    const RoundProgress progress = getLastAndCurrentRound(entryIds.size(), rounds);
    if (progress.last < 0) return std::nullopt;
    const std::vector<EntryId> free = getFreeEntries(entryIds, rounds, winners, progress);
    if (free.size() < MIN_FREE_ENTRIES_FOR_PREDRAW) return std::nullopt;

    const RoundHistory history(entryIds, rounds, winners);
    // The window widens with each round: last is a zero-based index, so a last of 2 gives three
    // times the step.
    const double window = PREDRAW_WINDOW_PER_ROUND * (progress.last + 1);
    const std::optional<EntryPair> pair =
        getBestMatch(free, getPlayingMatches(rounds, winners, progress), history, window, style);
    if (!pair) return std::nullopt;
    return PreDrawProposal{ModeRound{ModeMatch{MatchSide{pair->first}, MatchSide{pair->second}}},
                           progress.drawingIndex()};
}

}  // namespace qor::swiss
