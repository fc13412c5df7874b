/*
 * Turns an export tree into an import plan by running one reader after another and handing earlier
 * results to later ones. An exception from a reader passes through, so the caller gets a whole
 * plan or none.
 */
#include "boundary/importing/ImportPlanReader.h"

#include <set>

#include "boundary/importing/FileNode.h"
#include "boundary/importing/ReadCourts.h"
#include "boundary/importing/ReadDisciplines.h"
#include "boundary/importing/ReadEntries.h"
#include "boundary/importing/ReadTournament.h"

namespace qor::importing {

ImportPlan readImportPlan(const Json& tree, const std::string& nowIso) {
    const FileNode root(tree);
    ImportPlan plan{.tournament = readTournament(root, nowIso)};
    plan.entries = readEntries(root);
    // Filled before the disciplines are read, since readDisciplines takes these ids; a repeated id
    // counts once.
    std::set<EntryId> entryIds;
    for (const PlannedEntry& entry : plan.entries) entryIds.insert(entry.entry.id);
    plan.disciplines = readDisciplines(root, plan.tournament.id, entryIds);
    plan.courts = readCourts(root);
    return plan;
}

}  // namespace qor::importing
