#pragma once

#include <string>

#include "boundary/importing/FileNode.h"
#include "engine/records/Tournament.h"

namespace qor::importing {

// The tournament record of an export tree's root: the root's tournament
// members over the creation defaults (which also fill what a tree does not
// carry, as the planned courts), with the options as the tree holds them.
Tournament readTournament(const FileNode& root, const std::string& nowIso);

}  // namespace qor::importing
