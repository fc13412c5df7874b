#pragma once

#include <set>
#include <vector>

#include "boundary/importing/FileNode.h"
#include "boundary/importing/ImportPlan.h"
#include "engine/ids/IdKinds.h"

namespace qor::importing {

// The discipline nodes of an export tree with their stages, groups, rounds
// and matches as the records the import adds; every id stays as the tree has
// it. A stage takes its standings configuration from its first group, a group
// keeps only the mode and options in which it differs from its stage. A
// discipline's entries must be among the tree's entries.
std::vector<PlannedDiscipline> readDisciplines(const FileNode& root, const TournamentId& tournamentId,
                                               const std::set<EntryId>& entryIds);

}  // namespace qor::importing
