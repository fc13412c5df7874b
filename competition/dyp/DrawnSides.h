#pragma once

#include <vector>

#include "competition/modes/Schedule.h"
#include "engine/ids/IdKinds.h"

namespace qor {

// The players of a side: a drawn team's filled places, or the entry itself.
std::vector<EntryId> sidePlayers(const MatchSide& side);

// The players of every side of a match, left first.
std::vector<EntryId> matchPlayers(const ModeMatch& match);

// Both sides hold at least one player.
bool isTwoSidedMatch(const ModeMatch& match);

// A drawn team made of these players.
MatchSide drawnSide(const std::vector<EntryId>& players);

}  // namespace qor
