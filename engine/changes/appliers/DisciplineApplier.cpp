/*
 * Adds, updates or removes the stored discipline a change names; what else depends on a removed
 * discipline is left to the other appliers.
 */
#include "engine/changes/appliers/DisciplineApplier.h"

#include "engine/changes/appliers/ChangeFieldReader.h"

namespace qor::changes {

void applyToDisciplines(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::AddDiscipline:
            database.disciplines.add(fields.get<Discipline>("discipline"));
            break;
        case ChangeKind::UpdateDiscipline:
            // Read as plain Json, since a partial may lack members that a full Discipline
            // requires.
            database.disciplines.update(fields.get<DisciplineId>("disciplineId"), fields.get<Json>("discipline"));
            break;
        case ChangeKind::RemoveDiscipline:
            database.disciplines.remove(fields.get<DisciplineId>("disciplineId"));
            break;
        default:
            break;
    }
}

}  // namespace qor::changes
