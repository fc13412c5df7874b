#pragma once

#include <unordered_map>
#include <vector>

#include "competition/modes/Schedule.h"
#include "competition/roundrobin/CounterMap.h"
#include "competition/roundrobin/PairMatrix.h"
#include "engine/ids/IdKinds.h"

namespace qor::swiss {

struct EntryRoundStats {
    int firstRound = -1;  // 0-based round of the first match or bye
    int numMatches = 0;
    int byeCount = 0;
    int lastBye = -1;
    int consecutiveMatches = 0;  // rounds played in a row; a bye resets it
};

// What the previous rounds say about the entries: who met whom, the match
// points (1 a win or a bye, 0.5 a draw) and each entry's byes.
class RoundHistory {
public:
    // Entries in standings order; a side may be a drawn team of players.
    RoundHistory(const std::vector<EntryId>& entryIds, const Schedule& rounds, const Winners& winners);

    PairMatrix<EntryId> againstMatrix;
    PairMatrix<EntryId> withMatrix;
    CounterMap<EntryId> points;
    std::unordered_map<EntryId, EntryRoundStats> entryStats;

    bool metBefore(const EntryId& a, const EntryId& b) const { return againstMatrix.get(a, b) > 0; }
    double pointsOf(const EntryId& id) const { return points.get(id); }
    const EntryRoundStats& statsOf(const EntryId& id) const { return entryStats.at(id); }

    // Met-before flags of `entry` against every id, by `place`; faster than
    // metBefore when a whole pool is compared.
    std::span<const int> meetings(const EntryId& entry) const { return againstMatrix.getRow(entry); }
    int place(const EntryId& id) const { return places_.at(id); }

private:
    void countRound(int roundIndex, const ModeRound& round, const std::vector<std::optional<int>>& roundWinners);
    void settleLateEntries(int roundCount);

    std::vector<EntryId> ids_;
    std::unordered_map<EntryId, int> places_;
};

}  // namespace qor::swiss
