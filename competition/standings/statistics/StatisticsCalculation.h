#pragma once

#include <cstdint>

#include "competition/standings/statistics/TournamentStatistics.h"
#include "engine/ids/IdKinds.h"
#include "engine/reader/TournamentReader.h"

namespace qor {

// Progress, average durations and expected ends of every stage, group and
// round of the tournament, from its matches. A stage counts the rounds of its
// group with the most rounds and, as finished, the fewest any group finished.
TournamentStatistics computeTournamentStatistics(const TournamentReader& reader, const TournamentId& tournamentId,
                                                 std::int64_t nowMs);

}  // namespace qor
