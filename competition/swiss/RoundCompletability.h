#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "competition/swiss/RoundHistory.h"

namespace qor::swiss {

// A match of the last complete round that has no result yet.
struct PlayingMatch {
    EntryId left;
    EntryId right;
};

using EntryPair = std::pair<EntryId, EntryId>;

// Whether the round can still be completed without rematches, whatever the
// running matches bring, once `proposed` (when given) is drawn: the free
// entries but the pair and the entries of the running matches must pair up
// within `window` points (at least 0.5), a bye going to an entry without one
// where any is left.
bool isRoundCompletable(const std::vector<EntryId>& freeEntries, const std::vector<PlayingMatch>& playingMatches,
                        const std::optional<EntryPair>& proposed, double window, const RoundHistory& history);

}  // namespace qor::swiss
