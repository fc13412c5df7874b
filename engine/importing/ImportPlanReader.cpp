/*
 * Assembles an import plan from a JSON tree, section by section. Disciplines are read after the
 * tournament and the entries because their reader is given the tournament's id and the set of
 * entry ids.
 */
#include "engine/importing/ImportPlanReader.h"

#include <set>

#include "engine/importing/FileNode.h"
#include "engine/importing/ReadCourts.h"
#include "engine/importing/ReadDisciplines.h"
#include "engine/importing/ReadEntries.h"
#include "engine/importing/ReadTournament.h"

namespace qor::importing {

ImportPlan readImportPlan(const Json& tree, const std::string& nowIso) {
    const FileNode root(tree);
    ImportPlan plan{.tournament = readTournament(root, nowIso)};
    plan.entries = readEntries(root);
    // Being a set, it holds a repeated id once.
    std::set<EntryId> entryIds;
    for (const PlannedEntry& entry : plan.entries) entryIds.insert(entry.entry.id);
    plan.disciplines = readDisciplines(root, plan.tournament.id, entryIds);
    plan.courts = readCourts(root);
    return plan;
}

}  // namespace qor::importing
