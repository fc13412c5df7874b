#pragma once

#include <optional>
#include <vector>

#include "engine/ids/RandomSource.h"
#include "engine/reader/TournamentReader.h"
#include "engine/records/Match.h"

namespace qor {

// Every entry the sides name, each followed by the members of a team entry.
std::vector<EntryId> matchEntryIds(const TournamentReader& reader, const std::vector<MatchSide>& sides);

// A match's state for its sides: a bye with at most one side; planned,
// running and played kept; incomplete while a side or a member is missing.
MatchState getMatchState(const std::vector<MatchSide>& sides, std::optional<MatchState> current = std::nullopt);

// The fields of a new match with these sides (its round, order and
// tournament come from the writer).
Json newMatchFields(const TournamentReader& reader, RandomSource& random, const std::vector<MatchSide>& sides);

// The members that change when a match is drawn again.
Json redrawnMatchFields(const TournamentReader& reader, const std::vector<MatchSide>& sides, MatchState state);

// The members a reset clears: result, confirmations, times and winner, the
// state following from the sides.
Json resetMatchFields(const std::vector<MatchSide>& sides);

}  // namespace qor
