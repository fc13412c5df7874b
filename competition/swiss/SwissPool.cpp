/*
 * Turns a list of entries and their history into the tables from which pairs are searched, with
 * each entry known by its position in that list. The constructor takes scores, byes and meetings
 * from the history and sorts each entry's unmet partners once. Later calls only read these tables,
 * so windowGraph can cut a score window out of the lists without sorting again.
 */
#include "competition/swiss/SwissPool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace qor::swiss {
namespace {

std::vector<int> positionsOf(std::size_t count) {
    std::vector<int> positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

std::vector<int> halfPointsOf(const std::vector<EntryId>& entries, const RoundHistory& history) {
    std::vector<int> halfPoints;
    halfPoints.reserve(entries.size());
    for (const EntryId& entry : entries) {
        // Doubling makes half points whole, so 1.5 points become 3 and later comparisons are
        // exact.
        halfPoints.push_back(static_cast<int>(std::lround(history.pointsOf(entry) * 2)));
    }
    return halfPoints;
}

}  // namespace

// scoreGroups_ is built from halfPoints_, so halfPoints_ must stay declared before it: members are
// initialised in declaration order.
SwissPool::SwissPool(const std::vector<EntryId>& entries, const RoundHistory& history, SwissStyle style)
    : entries_(entries),
      style_(style),
      halfPoints_(halfPointsOf(entries, history)),
      met_(entries.size() * entries.size(), 0),
      scoreGroups_(halfPoints_, positionsOf(entries.size())),
      partners_(entries.size()) {
    const std::size_t count = entries_.size();
    std::vector<int> places;
    places.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        const EntryRoundStats& stats = history.statsOf(entries_[index]);
        byeCounts_.push_back(stats.byeCount);
        previousMatches_.push_back(stats.numMatches + stats.byeCount);
        highestHalfPoints_ = std::max(highestHalfPoints_, halfPoints_[index]);
        places.push_back(history.place(entries_[index]));
    }
    for (std::size_t a = 0; a < count; ++a) {
        const std::span<const int> meetings = history.meetings(entries_[a]);
        // The history numbers entries by its own places and may hold more of them than this pool,
        // so column b is read through places[b].
        for (std::size_t b = 0; b < count; ++b) met_[a * count + b] = meetings[places[b]] > 0 ? 1 : 0;
    }

    // One key per partner: score first, then the list order, so that ties keep the standings order.
    const auto size = static_cast<std::int64_t>(count);
    std::vector<std::int64_t> keys;
    for (int a = 0; a < size; ++a) {
        keys.clear();
        for (int b = 0; b < size; ++b) {
            // With 4 entries, score 5 and partner 2 give the key 5 * 4 + 2 = 22, and 22 % 4 gives
            // the partner back. neverMet reads met_, which must be filled by now.
            if (neverMet(a, b)) keys.push_back(partnerScore(a, b) * size + b);
        }
        std::sort(keys.begin(), keys.end());
        partners_[a].reserve(keys.size());
        for (const std::int64_t key : keys) partners_[a].push_back(static_cast<int>(key % size));
    }
}

int SwissPool::halfPointDifference(int a, int b) const {
    return std::abs(halfPoints_[a] - halfPoints_[b]);
}

std::int64_t SwissPool::partnerScore(int a, int b) const {
    const std::int64_t count = size();
    const std::int64_t difference = halfPointDifference(a, b);
    if (style_ == SwissStyle::Dutch) return difference * (2 * count + 1) + scoreGroups_.dutchDeviation(a, b);
    // The place gap stays below count, so a half-point outweighs it: among 4 entries a difference
    // of 1 scores at most 4 + 3 = 7, a difference of 2 at least 8 + 1 = 9.
    return difference * count + std::abs(a - b);
}

std::int64_t SwissPool::closeness(int a, int b) const {
    const std::int64_t distance = style_ == SwissStyle::Dutch ? scoreGroups_.dutchDeviation(a, b) : a - b;
    // Squaring favours even gaps: 2 and 2 cost 8 together, while 1 and 3 cost 10.
    return distance * distance;
}

bool SwissPool::withinWindow(int a, int b, int window) const {
    return neverMet(a, b) && halfPointDifference(a, b) <= window;
}

// The partner score grows with the half-point difference first, so a window's
// partners are a prefix of each sorted list.
MatchingGraph SwissPool::windowGraph(int window) const {
    MatchingGraph graph;
    graph.neighbours.reserve(partners_.size());
    for (int a = 0; a < size(); ++a) {
        const std::vector<int>& partners = partners_[a];
        // For sorted differences of 0, 0, 1, 3 and a window of 1, the binary search ends after the
        // third partner.
        const auto end = std::partition_point(partners.begin(), partners.end(),
                                              [this, a, window](int b) { return halfPointDifference(a, b) <= window; });
        graph.neighbours.emplace_back(partners.data(), static_cast<std::size_t>(end - partners.begin()));
    }
    return graph;
}

}  // namespace qor::swiss
