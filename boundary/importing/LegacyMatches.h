#pragma once

#include <string>
#include <vector>

#include "boundary/importing/FileNode.h"
#include "boundary/importing/LegacyMappings.h"
#include "engine/json/Json.h"
#include "engine/records/Match.h"

namespace qor::importing {

// A match of an older document as an export match node, with the state and
// tables the groups and courts are derived from.
struct ConvertedMatch {
    Json node;  // hashed
    MatchState state = MatchState::Open;
    std::vector<std::string> tableIds;
};

// Sides are the participants' ids, or for drawn teams their players' ids. A
// bye has no points and goes to the side that is there; any other match
// carries its result, its set scores per match configuration and who
// confirmed them. The administrator's confirmation is always given.
ConvertedMatch convertMatch(const FileNode& match, const NameType& nameType);

}  // namespace qor::importing
