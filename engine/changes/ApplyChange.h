#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor {

// Applies one change to the store: a plain state transition, the same live and
// in replay. Each applier acts on the kinds it knows, in a fixed order that
// lets later ones rely on what earlier ones left (the entries find a removed
// group's stage before the group goes; active matches of a discipline leave
// before its matches are opened again). Fails with the repositories' errors,
// or with RecordFormatError for a field of the wrong type; what was applied
// before the failure stays applied.
void applyChange(TournamentDatabase& database, const Change& change);

}  // namespace qor
