#pragma once

#include <optional>
#include <string>

#include "engine/ids/IdKinds.h"
#include "engine/records/Match.h"

namespace qor {

// The key of a side: an entry id as it is; a drawn team's player ids sorted
// and joined with "_" (an empty place reads "<null>"), which is also the id of
// a team entry made of those players and the team's key in standings. An
// empty side reads "<null>" as well.
std::string entryKey(const MatchSide& side);

// The entry id, or the first player of a drawn team; none for an empty side or place.
std::optional<EntryId> firstEntryId(const MatchSide& side);

}  // namespace qor
