/*
 * Tells whether a proposed pool round leaves the whole group a full round afterwards. The
 * constructor lists each entry's unmet opponents once. accepts() then tries the remembered further
 * round against the proposal and, if that clashes, runs a bounded matching search with the
 * proposed pairs shut out. Proposals use pool indices and the search uses group indices, with
 * groupIndexOf_ translating between them.
 */
#include "competition/swiss/LookAhead.h"

#include <unordered_map>

namespace qor::swiss {

LookAhead::LookAhead(const std::vector<EntryId>& groupEntries, const RoundHistory& history, const SwissPool& pool,
                     SearchStats* stats)
    : unmet_(groupEntries.size()), stats_(stats) {
    std::vector<int> places;
    std::unordered_map<EntryId, int> groupIndex;
    for (std::size_t index = 0; index < groupEntries.size(); ++index) {
        // Meetings are indexed by the history's places, not by group order, so the places are
        // looked up beforehand.
        places.push_back(history.place(groupEntries[index]));
        groupIndex.emplace(groupEntries[index], static_cast<int>(index));
    }
    for (std::size_t a = 0; a < groupEntries.size(); ++a) {
        const std::span<const int> meetings = history.meetings(groupEntries[a]);
        for (std::size_t b = 0; b < groupEntries.size(); ++b) {
            if (a != b && meetings[places[b]] == 0) unmet_[a].push_back(static_cast<int>(b));
        }
    }
    // at() throws if a pool entry is not in the group.
    for (int index = 0; index < pool.size(); ++index) groupIndexOf_.push_back(groupIndex.at(pool.entry(index)));
}

// Only a proof that no further round exists rejects; a capped search does not.
bool LookAhead::accepts(const std::vector<Pair>& pairs, int) {
    if (nextRoundAvoids(pairs)) return true;
    MatchingGraph graph;
    graph.neighbours.reserve(unmet_.size());
    for (const std::vector<int>& partners : unmet_) graph.neighbours.emplace_back(partners);
    // -1 excludes nobody, which is what entries outside the proposal keep. One slot each is
    // enough, as an entry has at most one proposed opponent.
    graph.excluded.assign(unmet_.size(), -1);
    for (const Pair& pair : pairs) {
        graph.excluded[groupIndexOf_[pair.first]] = groupIndexOf_[pair.second];
        graph.excluded[groupIndexOf_[pair.second]] = groupIndexOf_[pair.first];
    }
    MatchingOptions options;
    options.maxSteps = LOOK_AHEAD_MAX_STEPS;
    const MatchingResult result = findPerfectMatching(graph, options);
    if (stats_) stats_->lookAheads.add(result.steps);
    if (result.outcome == MatchingOutcome::Found) {
        // In a group of three, the pair (0, 2) is stored as 2, -1, 0. Other outcomes leave the
        // earlier round in place, which stays valid because unmet_ does not change.
        nextRoundMates_.assign(unmet_.size(), -1);
        for (const Pair& pair : result.pairs) {
            nextRoundMates_[pair.first] = pair.second;
            nextRoundMates_[pair.second] = pair.first;
        }
    }
    return result.outcome != MatchingOutcome::Infeasible;
}

// Proposals differ little from one another (a closeness swap changes two
// pairs), so the round last found usually still proves the next one exists.
bool LookAhead::nextRoundAvoids(const std::vector<Pair>& pairs) const {
    if (nextRoundMates_.empty()) return false;
    for (const Pair& pair : pairs) {
        // Checking one side is enough, since partners are stored both ways. A resting entry's -1
        // matches no group index.
        if (nextRoundMates_[groupIndexOf_[pair.first]] == groupIndexOf_[pair.second]) return false;
    }
    return true;
}

}  // namespace qor::swiss
