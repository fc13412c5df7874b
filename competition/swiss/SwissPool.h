#pragma once

#include <cstdint>
#include <vector>

#include "competition/swiss/PerfectMatching.h"
#include "competition/swiss/RoundHistory.h"
#include "competition/swiss/ScoreGroups.h"
#include "competition/swiss/SwissStyle.h"

namespace qor::swiss {

// The entries still to place in a round, in standings order (the index is the
// position), with what pairing them needs: half-points, byes, who met whom,
// and for each entry its unmet partners sorted by the style's partner score.
class SwissPool {
public:
    SwissPool(const std::vector<EntryId>& entries, const RoundHistory& history, SwissStyle style);

    int size() const { return static_cast<int>(entries_.size()); }
    const EntryId& entry(int index) const { return entries_[index]; }
    int halfPoints(int index) const { return halfPoints_[index]; }
    int byeCount(int index) const { return byeCounts_[index]; }
    int previousMatches(int index) const { return previousMatches_[index]; }
    int highestHalfPoints() const { return highestHalfPoints_; }
    bool neverMet(int a, int b) const { return a != b && !met_[static_cast<std::size_t>(a) * entries_.size() + b]; }

    // Sorts candidate partners: score groups first, then the style's nearness.
    std::int64_t partnerScore(int a, int b) const;
    // What the improvement sweeps lower among pairs of equal points.
    std::int64_t closeness(int a, int b) const;

    // Unmet partners differing by at most `window` half-points, best first.
    MatchingGraph windowGraph(int window) const;
    bool withinWindow(int a, int b, int window) const;

private:
    int halfPointDifference(int a, int b) const;

    std::vector<EntryId> entries_;
    SwissStyle style_;
    std::vector<int> halfPoints_;
    std::vector<int> byeCounts_;
    std::vector<int> previousMatches_;
    int highestHalfPoints_ = 0;
    std::vector<char> met_;
    ScoreGroups scoreGroups_;
    std::vector<std::vector<int>> partners_;
};

}  // namespace qor::swiss
