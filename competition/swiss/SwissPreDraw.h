#pragma once

#include <optional>
#include <vector>

#include "competition/modes/Schedule.h"
#include "competition/swiss/RoundCompletability.h"
#include "competition/swiss/RoundHistory.h"
#include "competition/swiss/RoundProgress.h"
#include "competition/swiss/SwissStyle.h"

namespace qor::swiss {

// Whether every match of the round with two sides has a result.
bool roundComplete(const Schedule& rounds, const Winners& winners, int roundIndex);

// The entries (in the given order) not yet placed in the partly drawn current
// round; all of them when there is none.
std::vector<EntryId> getMissingEntriesForCurrentRound(const std::vector<EntryId>& entryIds, const Schedule& rounds,
                                                      const RoundProgress& progress);

// The matches of the last complete round still without a result.
std::vector<PlayingMatch> getPlayingMatches(const Schedule& rounds, const Winners& winners,
                                            const RoundProgress& progress);

// The entries (in the given order) neither in the current round nor in a
// running match of the last one.
std::vector<EntryId> getFreeEntries(const std::vector<EntryId>& entryIds, const Schedule& rounds,
                                    const Winners& winners, const RoundProgress& progress);

// The pair of free entries, at most `window` points apart and new to each
// other, that leaves the round completable within the narrowest score window
// that works at all; none when there is no such pair.
std::optional<EntryPair> getBestMatch(const std::vector<EntryId>& freeEntries,
                                      const std::vector<PlayingMatch>& playingMatches, const RoundHistory& history,
                                      double window, SwissStyle style);

// One match of the next round drawn while the last complete round is still
// played; none with too few free entries or no fitting pair.
std::optional<PreDrawProposal> predrawMatch(const std::vector<EntryId>& entryIds, const Schedule& rounds,
                                            const Winners& winners, SwissStyle style);

}  // namespace qor::swiss
