/*
 * Answers questions about groups; apart from the lookup by disciplines, each method passes a
 * single query on to the database.
 */
#include <algorithm>

#include "engine/reader/FoundOrThrow.h"
#include "engine/reader/TournamentReader.h"

namespace qor {

// An unknown id throws here; groupOrNullById gives nullopt instead, for callers that can go on
// without the group.
Group TournamentReader::groupById(const GroupId& id) const {
    return reader::foundOrThrow(db_.groups.findById(id), "Group", id);
}

std::optional<Group> TournamentReader::groupOrNullById(const GroupId& id) const {
    return db_.groups.findById(id);
}

std::vector<Group> TournamentReader::groupsByTournament(const TournamentId& tournamentId) const {
    return db_.groups.findAll(tournamentId);
}

std::vector<Group> TournamentReader::groupsByDisciplines(const std::vector<DisciplineId>& disciplineIds) const {
    std::vector<Stage> stages = stagesByDisciplines(disciplineIds);
    // Higher stage orders come first: 1, 2, 3 are walked as 3, 2, 1. The stable sort leaves stages
    // of equal order as stagesByDisciplines listed them.
    std::stable_sort(stages.begin(), stages.end(), [](const Stage& a, const Stage& b) { return a.order > b.order; });
    std::vector<Group> groups;
    for (const auto& stage : stages) {
        for (auto& group : groupsByStage(stage.id)) groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<Group> TournamentReader::groupsByStage(const StageId& stageId) const {
    return db_.groups.findByStage(stageId);
}

std::vector<GroupId> TournamentReader::groupIdsByEntryId(const EntryId& entryId) const {
    return db_.entries.findGroupIdsByEntryId(entryId);
}

bool TournamentReader::allGroupsEmpty(const DisciplineId& disciplineId) const {
    return db_.entries.allGroupsEmpty(disciplineId);
}

}  // namespace qor
