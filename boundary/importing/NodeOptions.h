#pragma once

#include <optional>

#include "boundary/importing/FileNode.h"
#include "engine/json/Json.h"

namespace qor::importing {

// A tree node's `options` record as it was before the export hashed it; none
// when the node has none.
std::optional<Json> nodeOptions(const FileNode& node);

}  // namespace qor::importing
