#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "boundary/export/TournamentExport.h"
#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"

namespace qor {

// A played match of a running group with what a display screen shows beside it; the nodes are the tree's own.
struct PlayedMatchRecord {
    DisciplineId disciplineId{};
    std::string disciplineName;
    std::string disciplineShortName;
    StageId stageId{};
    std::string stageName;
    GroupId groupId{};
    std::string groupName;  // empty when the group has none
    int groupOrder = 0;
    RoundId roundId{};
    std::string roundName;  // the round key, or its number when the node has no name
    Json match;
    // The entry nodes of each side; none for an empty side. Ids the tree has no entry for are left out.
    std::optional<std::vector<Json>> leftEntry;
    std::optional<std::vector<Json>> rightEntry;
    bool leftHasReannouncement = false;
    bool rightHasReannouncement = false;
    std::vector<Json> courts;  // the courts whose announced match this is
    std::optional<std::string> startTime;
};

// Every match in state played of the running groups of running stages, by match id; a stage shared by several
// disciplines gives its matches with the last of them. A node without the members its record needs fails with a
// RecordFormatError naming the node and the member.
std::map<MatchId, PlayedMatchRecord> toPlayedMatchRecords(const TournamentExportTree& tree);

}  // namespace qor
