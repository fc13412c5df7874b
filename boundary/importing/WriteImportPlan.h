#pragma once

#include "boundary/importing/ImportPlan.h"
#include "engine/persistence/PersistenceService.h"

namespace qor::importing {

// Writes a read export tree into the fresh store of the persistence service,
// as changes of the pending transaction and without the writer's id checks
// (entries alone go through the writer, which keeps the first of repeated
// ids): tournament, entries, disciplines with their stages and groups, entry
// assignments, draw orders, rounds and matches, courts with their assignments
// and shown matches, then the entries' pause and removal. Fails with
// "Match not found: <id>" for a court that shows a match the tree does not
// hold, and with the store's own errors (a stage under two disciplines breaks
// its unique key).
void writeImportPlan(const ImportPlan& plan, PersistenceService& persistence);

}  // namespace qor::importing
