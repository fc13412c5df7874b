/*
 * Turns a change about a stage into one call on the stage store. Adding parses a complete Stage,
 * whereas updating passes the JSON on as it is, with the stage's id read from a field of its own.
 */
#include "engine/changes/appliers/StageApplier.h"

#include "engine/changes/appliers/ChangeFieldReader.h"

namespace qor::changes {

void applyToStages(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::AddStage:
            database.stages.add(fields.get<Stage>("stage"));
            break;
        case ChangeKind::UpdateStage:
            database.stages.update(fields.get<StageId>("stageId"), fields.get<Json>("stage"));
            break;
        case ChangeKind::RemoveStage:
            database.stages.removeById(fields.get<StageId>("stageId"));
            break;
        default:
            break;
    }
}

}  // namespace qor::changes
