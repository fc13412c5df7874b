/*
 * Reads standings tables and derives two size figures for a discipline. standingsByGroup filters
 * one group's rows by the options, and standingsByStage repeats that with the default options for
 * each group. standingsByStageGrouped instead fetches the rows in one query and splits them by
 * group itself.
 */
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/reader/TournamentReader.h"
#include "engine/store/repositories/StoredEntries.h"

namespace qor {
namespace {

constexpr int kEntriesPerEliminationTree = 3;

}  // namespace

std::vector<StandingsRow> TournamentReader::standingsByGroup(const GroupId& groupId,
                                                             const StandingsOptions& options) const {
    std::vector<StandingsRow> rows = db_.standings.findByGroup(groupId);
    // Deactivation is looked up by discipline, so the group is needed first to learn its
    // disciplines. If the group is not stored, no row is dropped in this step.
    if (!options.includeDeactivated) {
        const std::optional<Group> group = groupOrNullById(groupId);
        const std::vector<EntryId> deactivatedIds =
            group ? deactivatedEntryIdsByDiscipline(group->disciplineIds) : std::vector<EntryId>{};
        const std::unordered_set<EntryId> deactivated(deactivatedIds.begin(), deactivatedIds.end());
        std::erase_if(rows, [&deactivated](const StandingsRow& row) { return deactivated.count(row.entryId); });
    }
    if (!options.includePaused) {
        // The paused flag is read from the row's own source, so this step needs no group.
        std::erase_if(rows, [](const StandingsRow& row) { return isFlagSet(row.source, "paused"); });
    }
    return rows;
}

std::vector<std::vector<StandingsRow>> TournamentReader::standingsByStage(const StageId& stageId) const {
    std::vector<std::vector<StandingsRow>> tables;
    for (const auto& group : groupsByStage(stageId)) tables.push_back(standingsByGroup(group.id));
    return tables;
}

std::vector<StandingsRow> TournamentReader::standingsEntryInStage(const EntryId& entryId,
                                                                  const StageId& stageId) const {
    return db_.standings.findByEntryAndStage(entryId, stageId);
}

std::vector<GroupStandings> TournamentReader::standingsByStageGrouped(const StageId& stageId,
                                                                      const StageStandingsFilter& filter) const {
    const std::vector<StandingsRow> rows = db_.standings.getByQuery({stageId, filter.disciplineId, filter.groupId});
    std::vector<GroupId> groupIds;
    std::unordered_map<GroupId, std::vector<StandingsRow>> rowsOfGroup;
    for (const auto& row : rows) {
        auto& groupRows = rowsOfGroup[row.groupId];
        // The list is empty only at a group's first row, because a row is appended right after;
        // each group id is therefore noted once.
        if (groupRows.empty()) groupIds.push_back(row.groupId);
        groupRows.push_back(row);
    }
    std::vector<GroupStandings> grouped;
    for (const auto& groupId : db_.groups.sortIdsByOrder(groupIds)) {
        grouped.push_back({groupId, std::move(rowsOfGroup[groupId])});
    }
    return grouped;
}

std::size_t TournamentReader::maxNumberOfEntriesInGroup(const DisciplineId& disciplineId) const {
    std::unordered_map<GroupId, std::size_t> entriesInGroup;
    std::size_t most = 0;
    for (const auto& assignment : assignmentsByDiscipline(disciplineId)) {
        // A new group starts at 0 and is incremented before the comparison, so assignments to G1,
        // G1, G2 count 1, 2, 1 and give 2. Assignments without a group are not counted.
        if (assignment.groupId) most = std::max(most, ++entriesInGroup[*assignment.groupId]);
    }
    return most;
}

int TournamentReader::maxNumEliminationTrees(const DisciplineId& disciplineId, int wanted) const {
    const int entries = static_cast<int>(entryIdsByDiscipline(disciplineId).size());
    // The division rounds down: 11 entries allow 3 trees, so wanted 5 gives 3 and wanted 2 stays
    // 2. With 2 entries the quotient is 0, which the outer max lifts to 1.
    return std::max(1, std::min(wanted, entries / kEntriesPerEliminationTree));
}

}  // namespace qor
