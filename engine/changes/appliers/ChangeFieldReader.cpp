/*
 * Gives appliers labelled, typed access to a change's fields and resolves a discipline to its
 * stage ids, without modifying the store.
 */
#include "engine/changes/appliers/ChangeFieldReader.h"

namespace qor::changes {

FieldReader readFields(const Change& change) {
    return FieldReader(change.fields, changeKindName(change.kind) + " change");
}

std::vector<StageId> stageIdsOf(const TournamentDatabase& database, const DisciplineId& disciplineId) {
    std::vector<StageId> ids;
    for (const Stage& stage : database.stages.findByDiscipline(disciplineId)) ids.push_back(stage.id);
    return ids;
}

}  // namespace qor::changes
