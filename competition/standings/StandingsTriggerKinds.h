#pragma once

#include "engine/changes/Change.h"
#include "engine/transactions/Transaction.h"

namespace qor {

// Rounds removed, results, the group's entries, their order, pause and
// activity, and stage settings: what standings are computed from.
bool changesStandings(ChangeKind kind);

// Some change of the transaction does; a change of an unknown kind does not.
bool changesStandings(const Transaction& transaction);

}  // namespace qor
