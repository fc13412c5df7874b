/*
 * Applies one change to the pre-registrations of a discipline. The kind selects a single store
 * call, and the branch reads just the fields which that call needs. All arguments are read before
 * the store is entered, so if reading one of them throws, the store has not been called yet.
 */
#include "engine/changes/appliers/PreRegistrationApplier.h"

#include <vector>

#include "engine/changes/appliers/ChangeFieldReader.h"

namespace qor::changes {

void applyToPreRegistrations(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::RemoveDiscipline:
            database.preRegistrations.removeByDisciplineId(fields.get<DisciplineId>("disciplineId"));
            break;
        case ChangeKind::ReplaceEntryInDiscipline:
            // Limited to the one discipline named in the change; the replacement is not requested
            // for the old entry's other disciplines.
            database.preRegistrations.replaceInDiscipline(fields.get<DisciplineId>("disciplineId"),
                                                          fields.get<EntryId>("oldEntryId"),
                                                          fields.get<EntryId>("newEntryId"));
            break;
        case ChangeKind::AddPreRegistration:
            // Order and meta may be missing from the change, in which case the store receives
            // empty optionals. A given order or meta is passed once for the whole list of entries,
            // not once per entry.
            database.preRegistrations.addMany(fields.get<std::vector<EntryId>>("entryIds"),
                                              fields.get<TournamentId>("tournamentId"),
                                              fields.get<DisciplineId>("disciplineId"),
                                              fields.getOptional<int>("order"), fields.getOptional<EntryMeta>("meta"));
            break;
        case ChangeKind::RemovePreRegistration:
            database.preRegistrations.removeMany(fields.get<std::vector<EntryId>>("entryIds"),
                                                 fields.get<DisciplineId>("disciplineId"));
            break;
        case ChangeKind::UpdatePreRegistrationOrder:
            // No position numbers are passed, so the sequence of entryIds is the only order the
            // store is given. Sorting or deduplicating the list on the way would change the
            // meaning of the change.
            database.preRegistrations.updateOrder(fields.get<std::vector<EntryId>>("entryIds"),
                                                  fields.get<DisciplineId>("disciplineId"));
            break;
        case ChangeKind::UpdatePreRegistrationBuckets:
            database.preRegistrations.updateBuckets(fields.get<EntryId>("entryId"),
                                                    fields.get<DisciplineId>("disciplineId"),
                                                    fields.get<std::vector<BucketAssignment>>("bucketAssignments"));
            break;
        default:
            break;
    }
}

}  // namespace qor::changes
