#pragma once

#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"

namespace qor {

// An entry of a match with its points before the round.
struct FairnessEntry {
    EntryId id;
    std::string name;
    double points = 0;
};

struct FairnessMatch {
    std::vector<FairnessEntry> entries;  // left first; one for a bye
    double pointsDiff = 0;
    bool isBye = false;
};

// How far apart in points the opponents of one round were; the figures are
// over its matches with two sides.
struct FairnessRound {
    int roundIndex = 0;
    std::vector<FairnessMatch> matches;  // largest difference first
    double maxDiff = 0;
    double avgDiff = 0;
    int numUnequal = 0;
};

}  // namespace qor
