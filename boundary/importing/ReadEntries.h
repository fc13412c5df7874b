#pragma once

#include <vector>

#include "boundary/importing/FileNode.h"
#include "boundary/importing/ImportPlan.h"

namespace qor::importing {

// The entry nodes of an export tree as entry records, in the tree's order.
// A player's name text is split at its last blank into first and last name; a
// named team's texts are joined by " / ". Fails with "Team entry <id> has no
// players; export version too old for import" for a team without members, and
// for a member that is no entry of the tree.
std::vector<PlannedEntry> readEntries(const FileNode& root);

}  // namespace qor::importing
