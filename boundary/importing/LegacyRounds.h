#pragma once

#include <string>
#include <vector>

#include "boundary/importing/FileNode.h"
#include "boundary/importing/LegacyMappings.h"
#include "boundary/importing/LegacyMatches.h"
#include "engine/json/Json.h"

namespace qor::importing {

// The rounds of one converted group: their hashed nodes, and every match
// converted on the way, in round order.
struct ConvertedRounds {
    Json nodes = Json::array();
    std::vector<ConvertedMatch> matches;
};

// A qualifying group's rounds in their order, named as the document names them.
ConvertedRounds qualifyingRounds(const FileNode& group, const NameType& nameType);

// An elimination tree's levels as rounds. A single tree plays its winner
// levels in order, the third-place level (when played) just before the last.
// A double tree follows each winner level but the last with one loser level
// from the end of those left, and an odd one with a second; the last winner
// level comes after the loser levels, also after any the pattern leaves.
ConvertedRounds treeRounds(const FileNode& tree, const NameType& nameType);

}  // namespace qor::importing
