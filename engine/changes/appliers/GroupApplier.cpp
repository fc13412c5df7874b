/*
 * Turns a change about a group into one call on the group store. Adding parses a complete Group,
 * while updating hands the JSON on unparsed together with the group's id, so it need not be a full
 * record here.
 */
#include "engine/changes/appliers/GroupApplier.h"

#include "engine/changes/appliers/ChangeFieldReader.h"

namespace qor::changes {

void applyToGroups(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::AddGroup:
            database.groups.add(fields.get<Group>("group"));
            break;
        case ChangeKind::UpdateGroup:
            database.groups.update(fields.get<GroupId>("groupId"), fields.get<Json>("group"));
            break;
        case ChangeKind::RemoveGroup:
            database.groups.remove(fields.get<GroupId>("groupId"));
            break;
        default:
            break;
    }
}

}  // namespace qor::changes
