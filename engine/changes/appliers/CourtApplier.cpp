/*
 * Applies a change to the stored courts and their assignments, choosing one store call by kind.
 * Fields are read before that call, so a damaged one fails with the courts unaltered.
 */
#include "engine/changes/appliers/CourtApplier.h"

#include <vector>

#include "engine/changes/appliers/ChangeFieldReader.h"

namespace qor::changes {

void applyToCourts(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::RemoveDiscipline:
            // Only the discipline's id is taken out of the assignments; the courts stay.
            database.courts.removeDisciplineIdFromAssignments(fields.get<DisciplineId>("disciplineId"));
            break;
        case ChangeKind::RemoveGroup:
            database.courts.removeGroupIdFromAssignments(fields.get<GroupId>("groupId"));
            break;
        case ChangeKind::AddCourts:
        case ChangeKind::SaveCourts:
            // Both kinds hold complete court records under "courts", hence the shared call.
            database.courts.saveAll(fields.get<std::vector<Court>>("courts"));
            break;
        case ChangeKind::RemoveCourts:
            database.courts.removeById(fields.get<std::vector<CourtId>>("courtIds"));
            break;
        case ChangeKind::SaveCourtAssignments:
            database.courts.saveAllAssignments(fields.get<std::vector<CourtAssignment>>("assignments"));
            break;
        default:
            break;
    }
}

}  // namespace qor::changes
