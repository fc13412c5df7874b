#pragma once

#include <vector>

#include "boundary/importing/FileNode.h"
#include "boundary/importing/LegacyMappings.h"
#include "engine/json/Json.h"

namespace qor::importing {

// The participants of all qualifying groups as hashed export entry nodes:
// each one's players as typed names, then the participant itself.
Json convertedEntries(const std::vector<FileNode>& groups, const NameType& nameType);

// The ids of those participants, each once, in the order they first come.
Json participantIds(const std::vector<FileNode>& groups);

}  // namespace qor::importing
