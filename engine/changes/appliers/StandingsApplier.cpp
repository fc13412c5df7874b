/*
 * Applies one change to the standings rows. Rows are removed by group or by id, saved as finished
 * rows, or adjusted when an entry moves to another discipline or is replaced; no ranking is
 * calculated here, so the change must already carry the results.
 */
#include "engine/changes/appliers/StandingsApplier.h"

#include <string>
#include <vector>

#include "engine/changes/appliers/ChangeFieldReader.h"

namespace qor::changes {

void applyToStandings(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::RemoveGroupData:
            database.standings.removeByGroupId(fields.get<GroupId>("groupId"));
            break;
        case ChangeKind::MoveEntryToDiscipline:
            // The group is optional: without one the store gets an empty optional, while both
            // disciplines and both stages must be given.
            database.standings.moveEntryToDiscipline(
                fields.get<EntryId>("entryId"), fields.get<DisciplineId>("fromDisciplineId"),
                fields.get<StageId>("fromStageId"), fields.get<DisciplineId>("toDisciplineId"),
                fields.get<StageId>("toStageId"), fields.getOptional<GroupId>("groupId"));
            break;
        case ChangeKind::ReplaceEntryInDiscipline:
            database.standings.replaceEntry(fields.get<std::vector<StageId>>("stageIds"),
                                            fields.get<EntryId>("oldEntryId"), fields.get<EntryId>("newEntryId"));
            break;
        case ChangeKind::UpdateStandings:
            // The rows arrive complete and are saved as they are, so whoever builds the change
            // decides their values.
            database.standings.saveAll(fields.get<std::vector<StandingsRow>>("standings"));
            break;
        case ChangeKind::RemoveStandings:
            database.standings.removeByIds(fields.get<std::vector<std::string>>("standingIds"));
            break;
        default:
            break;
    }
}

}  // namespace qor::changes
