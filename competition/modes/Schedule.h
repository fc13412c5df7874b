#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/EntryAssignment.h"
#include "engine/records/Match.h"
#include "engine/records/Round.h"

namespace qor {

// A match as a mode sees it: its sides; a single side is a bye.
using ModeMatch = std::vector<MatchSide>;
using ModeRound = std::vector<ModeMatch>;
using Schedule = std::vector<ModeRound>;

// Per round and match: 0 left won, 1 right won, -1 draw, none while not played.
using Winners = std::vector<std::vector<std::optional<int>>>;

// The first round a bracket is built from: pairs of sides, one side for a bye.
using Seed = std::vector<ModeMatch>;

// Entry id -> its assignment metadata, read for the entries' buckets.
using BucketMeta = std::map<EntryId, EntryMeta>;

// The name a mode gives a round; without one the views show the round number.
struct RoundTitle {
    RoundName name;
    std::optional<Json> nameParams;
};

// Matches drawn ahead for round roundIndex, which may not exist yet.
struct PreDrawProposal {
    ModeRound matches;
    int roundIndex = 0;
};

}  // namespace qor
