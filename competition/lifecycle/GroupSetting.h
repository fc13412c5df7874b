#pragma once

#include <memory>

#include "competition/modes/TournamentMode.h"
#include "engine/reader/TournamentReader.h"
#include "engine/records/Group.h"
#include "engine/records/Stage.h"

namespace qor {

// A group with what it plays by: its own mode, else its stage's, and the
// stage's options overlaid by its own.
struct GroupSetting {
    Group group;
    Stage stage;
    std::unique_ptr<TournamentMode> mode;
    StageOptions options;
    EntryType entryType = EntryType::Single;  // of the group's first discipline
};

// Fails with "Group not found" or "Stage not found".
GroupSetting loadGroupSetting(const TournamentReader& reader, const GroupId& groupId);

}  // namespace qor
