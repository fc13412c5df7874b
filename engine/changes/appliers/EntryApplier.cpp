/*
 * Applies a change to the stored entries and their assignments to disciplines, stages and groups.
 * The kind selects a branch, which reads its fields and makes one store call; longer argument
 * lists are moved into helpers. Required fields fail when missing, while optional ones reach the
 * store as an empty optional or as false. All reads come before the store call, so a damaged field
 * leaves the entries as they were. Removing a group also needs the groups store, which makes the
 * order of the appliers matter.
 */
#include "engine/changes/appliers/EntryApplier.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/changes/appliers/ChangeFieldReader.h"

namespace qor::changes {
namespace {

// Runs before the groups applier removes the group: its stage names the
// assignments, which leave the group and keep their order.
void leaveRemovedGroup(TournamentDatabase& database, const GroupId& groupId) {
    // The change holds just the group id, so the stage has to come from the stored group. If the
    // group were already removed, the function would return early and the entries would keep
    // pointing at it.
    const std::optional<Group> group = database.groups.findById(groupId);
    if (!group) return;  // the groups applier reports the missing group
    // The member ids are collected as an argument, so the search by group is complete before the
    // update takes the entries out of that group. The empty optional means no group, and false
    // leaves the order alone.
    database.entries.updateAllAssignments(database.entries.findIdsByGroup(groupId), group->stageId, std::nullopt,
                                          false);
}

void assignEntries(TournamentDatabase& database, const FieldReader& fields) {
    // C++ does not fix the order in which these arguments are evaluated, so if two required fields
    // are damaged, either may be the one named in the error. A missing replaceOrder counts as
    // false, though the builder always writes it.
    database.entries.assignAll(fields.get<std::vector<EntryId>>("entryIds"), fields.get<TournamentId>("tournamentId"),
                               fields.get<DisciplineId>("disciplineId"), fields.get<StageId>("stageId"),
                               fields.getOptional<GroupId>("groupId"),
                               fields.getOptional<bool>("replaceOrder").value_or(false),
                               fields.getOptional<EntryMeta>("meta"));
}

void moveEntryToDiscipline(TournamentDatabase& database, const FieldReader& fields) {
    // The store expects entry, source discipline and stage, then target discipline and stage. The
    // ids repeat the same types, so a swapped pair would compile and move the entry the wrong way.
    database.entries.updateDisciplineForAssignment(
        fields.get<EntryId>("entryId"), fields.get<DisciplineId>("fromDisciplineId"),
        fields.get<StageId>("fromStageId"), fields.get<DisciplineId>("toDisciplineId"),
        fields.get<StageId>("toStageId"), fields.getOptional<GroupId>("groupId"));
}

}  // namespace

void applyToEntries(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::RemoveDiscipline:
            // Needs no stage lookup, unlike the active matches, because the entries store accepts
            // the discipline id directly.
            database.entries.unassignFromDiscipline(fields.get<DisciplineId>("disciplineId"));
            break;
        case ChangeKind::RemoveGroup:
            // The entries are kept and only lose their group; deleting the group record is the
            // groups applier's job.
            leaveRemovedGroup(database, fields.get<GroupId>("groupId"));
            break;
        case ChangeKind::AddEntry:
            database.entries.add(fields.get<Entry>("entry"));
            break;
        case ChangeKind::AddEntries:
            database.entries.addAll(fields.get<std::vector<Entry>>("entries"));
            break;
        case ChangeKind::RemoveEntry:
            database.entries.removeById(fields.get<EntryId>("entryId"));
            break;
        case ChangeKind::MarkEntry:
            // An absent color is passed on as empty, which removes the mark. The two flags have no
            // such third state: a change with only entryId and color "red" is applied as red, not
            // public, no glow, whatever the entry had before.
            database.entries.mark(fields.get<EntryId>("entryId"), fields.getOptional<std::string>("color"),
                                  fields.getOptional<bool>("isPublic").value_or(false),
                                  fields.getOptional<bool>("glow").value_or(false));
            break;
        case ChangeKind::PauseEntry:
            database.entries.pause(fields.get<EntryId>("entryId"));
            break;
        case ChangeKind::UnpauseEntry:
            database.entries.unpause(fields.get<EntryId>("entryId"));
            break;
        case ChangeKind::DeactivateEntry:
            database.entries.deactivate(fields.get<EntryId>("entryId"), fields.get<DisciplineId>("disciplineId"));
            break;
        case ChangeKind::ReactivateEntry:
            database.entries.reactivate(fields.get<EntryId>("entryId"), fields.get<DisciplineId>("disciplineId"));
            break;
        case ChangeKind::AssignEntries:
            assignEntries(database, fields);
            break;
        case ChangeKind::UpdateEntryAssignments:
            // The same store call as for a removed group, but here the ids, stage and group come
            // from the change. A missing groupId is valid and takes the entries out of their
            // group.
            database.entries.updateAllAssignments(
                fields.get<std::vector<EntryId>>("entryIds"), fields.get<StageId>("stageId"),
                fields.getOptional<GroupId>("groupId"), fields.getOptional<bool>("replaceOrder").value_or(false));
            break;
        case ChangeKind::UnassignEntries:
            database.entries.unassignAll(fields.get<std::vector<EntryId>>("entryIds"),
                                         fields.get<DisciplineId>("disciplineId"));
            break;
        case ChangeKind::UpdateCheckInOrder:
            // The list is handed over in the order it was recorded, without sorting or removal of
            // duplicates here.
            database.entries.updateCheckInOrder(fields.get<std::vector<EntryId>>("entryIds"),
                                                fields.get<DisciplineId>("disciplineId"),
                                                fields.get<StageId>("stageId"));
            break;
        case ChangeKind::UpdateDrawOrder:
            database.entries.updateDrawOrder(fields.get<GroupId>("groupId"),
                                             fields.get<std::vector<EntryId>>("entryIds"));
            break;
        case ChangeKind::MoveEntryToDiscipline:
            moveEntryToDiscipline(database, fields);
            break;
        case ChangeKind::UpdateEntryBuckets:
            // The bucket list is read whole and passed in one call; an empty list is a valid value
            // and differs from a missing field, which fails.
            database.entries.updateBuckets(fields.get<EntryId>("entryId"), fields.get<DisciplineId>("disciplineId"),
                                           fields.get<StageId>("stageId"),
                                           fields.get<std::vector<BucketAssignment>>("bucketAssignments"));
            break;
        case ChangeKind::ReplaceEntryInDiscipline:
            // The stageIds in the same change are not read here; they serve the active match
            // applier.
            database.entries.replaceInDiscipline(fields.get<DisciplineId>("disciplineId"),
                                                 fields.get<EntryId>("oldEntryId"), fields.get<EntryId>("newEntryId"));
            break;
        // Other kinds are expected here, since a change may concern a different part of the store.
        // None of their fields has been fetched, so they cannot fail on a field in this applier.
        default:
            break;
    }
}

}  // namespace qor::changes
