#pragma once

#include <string>

#include "boundary/importing/ImportPlan.h"
#include "engine/json/Json.h"

namespace qor::importing {

// Reads and checks a whole export tree; fails with TournamentFileError naming
// the member at fault. nowIso stands in for the times a tree does not carry.
ImportPlan readImportPlan(const Json& tree, const std::string& nowIso);

}  // namespace qor::importing
