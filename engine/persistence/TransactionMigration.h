#pragma once

#include "engine/store/TournamentDatabase.h"
#include "engine/transactions/Transaction.h"

namespace qor {

// Upgrades a transaction of format 1 (or without a format) to the current
// format as it is replayed: REPLACE_ENTRY_IN_DISCIPLINE learns the
// discipline's stages from the store as it is now, and a stage's or group's
// single `disciplineId` becomes the list `disciplineIds`. A transaction of any
// other format comes back unchanged.
Transaction toCurrentFormat(Transaction transaction, const TournamentDatabase& database);

}  // namespace qor
