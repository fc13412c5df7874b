#pragma once

#include <string>

#include "boundary/importing/FileNode.h"
#include "engine/json/Json.h"

namespace qor::importing {

// A group's (or tree's) standings rows as hashed export rows of the group:
// statistics under today's names, the difference of won and lost matches,
// and neither corrected value, opponents nor preliminary result.
Json convertedStandings(const FileNode& owner, const std::string& groupId);

// The hashed standings configuration of a qualifying group: the document's
// table columns that still exist, right to left, removed entries hidden.
Json qualifyingStandingsConfig(const std::optional<FileNode>& options);

// The hashed standings configuration of an elimination tree: its place only.
Json eliminationStandingsConfig();

}  // namespace qor::importing
