#pragma once

#include <vector>

#include "boundary/importing/FileNode.h"
#include "boundary/importing/ImportPlan.h"

namespace qor::importing {

// The court nodes of an export tree: each court, whether its assignment is
// active, and the match it shows when the node names a match, stage and group.
std::vector<PlannedCourt> readCourts(const FileNode& root);

}  // namespace qor::importing
