#pragma once

#include <optional>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/records/Court.h"
#include "engine/records/Discipline.h"
#include "engine/records/Entry.h"
#include "engine/records/Group.h"
#include "engine/records/Match.h"
#include "engine/records/Round.h"
#include "engine/records/Stage.h"
#include "engine/records/Tournament.h"

namespace qor::importing {

// An export tree read into the records the import writes. Reading checks the
// whole tree first, so a malformed one is refused before a store exists.

struct PlannedEntry {
    Entry entry{};
    bool paused = false;
    bool removed = false;
};

struct PlannedRound {
    Round round{};
    std::vector<Match> matches{};
};

struct PlannedGroup {
    Group group{};
    std::vector<PlannedRound> rounds{};
    // The entries with a standings row in the group, in row order.
    std::vector<EntryId> rowEntryIds{};
    // The entries by their rows' start index, when every row has one of 0 or more.
    std::optional<std::vector<EntryId>> drawOrder{};
};

struct PlannedStage {
    Stage stage{};
    std::vector<PlannedGroup> groups{};
};

struct PlannedDiscipline {
    Discipline discipline{};
    std::vector<PlannedStage> stages{};
    std::vector<EntryId> entryIds{};  // by check-in order
};

// The match a court shows, as the tree names it.
struct CurrentMatch {
    StageId stageId{};
    GroupId groupId{};
    MatchId matchId{};
};

struct PlannedCourt {
    Court court{};
    bool active = false;
    std::optional<CurrentMatch> current{};
};

struct ImportPlan {
    Tournament tournament{};
    std::vector<PlannedEntry> entries{};
    std::vector<PlannedDiscipline> disciplines{};
    std::vector<PlannedCourt> courts{};
};

}  // namespace qor::importing
