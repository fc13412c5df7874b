#pragma once

#include <string>
#include <vector>

#include "competition/swiss/fairness/FairnessRound.h"
#include "competition/swiss/fairness/Graph.h"
#include "engine/reader/TournamentReader.h"

namespace qor {

// For developers: how evenly a Swiss group's rounds were paired, and which
// pairs are still possible. Both fail with NotFoundError "Group not found"
// or "Stage not found".
class SwissFairnessAnalyzer {
public:
    explicit SwissFairnessAnalyzer(const TournamentReader& reader) : reader_(reader) {}

    std::vector<FairnessRound> getSwissFairnessRounds(const GroupId& groupId) const;

    // The entries on a circle, an edge rated for every pair that has not met,
    // the pairs of the next draw in green.
    Graph getSwissSigmaData(const GroupId& groupId) const;

private:
    std::string nameOf(const EntryId& entryId) const;

    const TournamentReader& reader_;
};

}  // namespace qor
