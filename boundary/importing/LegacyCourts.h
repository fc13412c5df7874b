#pragma once

#include <optional>
#include <string>
#include <vector>

#include "boundary/importing/FileNode.h"
#include "engine/json/Json.h"

namespace qor::importing {

// A converted match that runs on tables, with the stage and group it belongs to.
struct RunningMatch {
    std::string stageId;
    std::string groupId;
    std::string matchId;
    std::vector<std::string> tableIds;
};

// The document's tables as hashed court nodes, in order. A court is numbered
// by its table's name when that is a number, else by its position from 1, and
// shows the first running match that runs on its table.
Json convertedCourts(const std::optional<FileNode>& options, const std::vector<RunningMatch>& running);

}  // namespace qor::importing
