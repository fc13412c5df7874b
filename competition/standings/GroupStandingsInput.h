#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "competition/standings/GroupRounds.h"
#include "engine/ids/IdKinds.h"
#include "engine/reader/TournamentReader.h"
#include "engine/records/EntryAssignment.h"
#include "engine/records/Group.h"
#include "engine/records/Stage.h"
#include "engine/records/StageOptions.h"

namespace qor::standings {

// Everything a group's standings are computed from.
struct GroupStandingsInput {
    Group group{};
    Stage stage{};
    std::string mode{};                          // the group's, else the stage's
    StageOptions options{};                      // the stage's, overlaid by the group's
    std::vector<EntryAssignment> assignments{};  // the group's entries in order, deactivated ones included
    GroupRounds rounds{};
    std::map<EntryId, int> previousResults{};  // result in the discipline's previous stage
    std::set<EntryId> paused{};                // in this group
    std::set<EntryId> deactivated{};           // in the group's disciplines
};

// Fails with NotFoundError "Group not found" or "Stage not found".
GroupStandingsInput readGroupStandingsInput(const TournamentReader& reader, const GroupId& groupId);

}  // namespace qor::standings
