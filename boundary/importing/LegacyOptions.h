#pragma once

#include <string>

#include "boundary/importing/FileNode.h"
#include "engine/json/Json.h"

namespace qor::importing {

// An older document's (or elimination tree's) options as stage options:
// renamed members where the document has them, with the draw settings of
// today's defaults (no pre-drawn matches, entries in random order) and the
// pairing style the document's mode implies.
Json convertedStageOptions(const std::optional<FileNode>& options, const std::string& documentMode);

}  // namespace qor::importing
