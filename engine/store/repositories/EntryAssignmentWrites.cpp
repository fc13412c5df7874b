// The changes of entry assignments; part of EntryRepository.
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/records/RecordIds.h"
#include "engine/store/RecordAccess.h"
#include "engine/store/repositories/EntryRepository.h"
#include "engine/store/repositories/StoredEntries.h"

namespace qor {

namespace {

// Unlike hasText in the lookups, an empty string is returned as a value here; nothing is returned
// just for a missing member or another type.
std::optional<std::string> textMember(const Json& record, const char* member) {
    const auto value = record.find(member);
    if (value == record.end() || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

// Record numbers of the documents by their entry, the first one of each entry.
std::unordered_map<std::string, std::uint64_t> byEntry(const std::vector<const store::Document*>& documents) {
    // Numbers are kept instead of pointers, because the callers change rows while they work
    // through the map. emplace leaves an existing key alone: rows 4 and 9 of one entry give 4.
    std::unordered_map<std::string, std::uint64_t> numbers;
    for (const store::Document* document : documents)
        numbers.emplace(document->value.at("entryId").get<std::string>(), document->recordNumber);
    return numbers;
}

}  // namespace

// The base of lookups by a list of values. The filter is added to the query in place, and leaving
// it out is what lets deactivated rows through.
store::Query EntryRepository::relationsWhereIn(const std::string& member, std::vector<Json> values,
                                               bool includeDeactivated) const {
    auto found = relations().whereIn(member, std::move(values));
    if (!includeDeactivated) found.where([](const Json& assignment) { return !isFlagSet(assignment, "deactivated"); });
    return found;
}

// The number runs over the whole store, not per discipline or group. An empty store gives 1, a
// highest order of 7 gives 8.
int EntryRepository::nextAppendedOrder() const {
    // The store keeps its orders sorted, so an append needs no scan. A store whose
    // highest order is 0 numbers on from 1 as well.
    return static_cast<int>(relations_.highestNumber("order").value_or(0)) + 1;
}

// The rows are stored together before the first announcement, so a listener that reads the store
// finds the whole batch. There is no lookup for existing rows as in assign.
void EntryRepository::addAllAssignments(const std::vector<EntryAssignment>& assignments) {
    std::vector<Json> values;
    values.reserve(assignments.size());
    for (const EntryAssignment& assignment : assignments) values.push_back(assignment.toJson());
    relations_.insertAll(std::move(values));
    for (const EntryAssignment& assignment : assignments) announce(assignmentChanges, assignment);
}

void EntryRepository::insertAssignment(const EntryAssignment& assignment) {
    relations_.insert(assignment.toJson());
    announce(assignmentChanges, assignment);
}

// The one path for changing a row with its announcements. The record number must belong to a
// stored row, as the lookup result is used at once.
void EntryRepository::changeAssignment(std::uint64_t recordNumber, const std::function<void(Json&)>& change) {
    // Decoded before the update, which replaces the stored value. Both states are announced, the
    // new one first: a row moved from group A to group B is reported with B and then with A.
    const EntryAssignment before = EntryAssignment::fromJson(relations_.findByRecordNumber(recordNumber)->value);
    const EntryAssignment after = EntryAssignment::fromJson(relations_.update(recordNumber, change));
    announce(assignmentChanges, after);
    announce(assignmentChanges, before);
}

// Announces from the values handed back by the removal. Callers must not read the document
// pointers afterwards and have to copy what they need before.
void EntryRepository::removeAssignments(const std::vector<const store::Document*>& documents) {
    for (const Json& removed : store::removeDocuments(relations_, documents))
        announce(assignmentChanges, EntryAssignment::fromJson(removed));
}

// Creates the row or, if the entry already has one for this discipline and stage, hands over to
// updateAssignment. On that second path just group and order can change; meta and the player list
// stay as stored.
void EntryRepository::assign(const EntryId& entryId, const TournamentId& tournamentId, const DisciplineId& disciplineId,
                             const StageId& stageId, std::optional<int> order, const std::optional<GroupId>& groupId,
                             const std::optional<EntryMeta>& meta) {
    const Entry entry = requireEntry(entryId);
    // The id follows from entry, discipline and stage, so the same triple leads to the same row
    // and repeated calls make no second one.
    const std::string id = assignmentId(entryId, disciplineId, stageId);
    if (relations_.findByKey(id) != nullptr) {
        updateAssignment(entryId, stageId, groupId, order);
        return;
    }
    EntryAssignment assignment;
    assignment.id = id;
    assignment.entryId = entryId;
    // The players are copied into the row now, which lets the lookups by player work without
    // reading the entry.
    assignment.playerIds = playerIdsOf(entry);
    assignment.tournamentId = tournamentId;
    assignment.disciplineId = disciplineId;
    assignment.stageId = stageId;
    assignment.groupId = groupId;
    // Tests whether an order was given, not its value, so an order of 0 is kept and not replaced
    // by an appended one.
    assignment.order = order ? *order : nextAppendedOrder();
    assignment.entryMeta = meta;
    insertAssignment(assignment);
}

// The two optional values differ in meaning: no group removes the row from its group, while no
// order keeps the stored order. Without a row for the entry in the stage nothing happens.
void EntryRepository::updateAssignment(const EntryId& entryId, const StageId& stageId,
                                       const std::optional<GroupId>& groupId, std::optional<int> order) {
    requireEntry(entryId);
    const auto found =
        relations().whereEquals("stageId", stageId.str()).whereEquals("entryId", entryId.str()).documents();
    if (found.empty()) return;
    const Json& current = found.front()->value;
    const auto currentGroup = textMember(current, "groupId");
    // An optional without a value never equals a text, so a row without a group differs from any
    // wanted group. If no group is wanted, the row must have none.
    const bool sameGroup = groupId ? currentGroup == groupId->str() : !currentGroup.has_value();
    // A row without an order yields null, which differs from any number, so the order is then
    // written.
    const bool sameOrder = !order || current.value("order", Json()) == Json(*order);
    // An unchanged row is neither written nor announced.
    if (sameGroup && sameOrder) return;
    changeAssignment(found.front()->recordNumber, [&groupId, order](Json& assignment) {
        // The member is erased rather than set to null, so textMember finds nothing on the next
        // call and sees the row as unchanged.
        if (groupId)
            assignment["groupId"] = groupId->str();
        else
            assignment.erase("groupId");
        if (order) assignment["order"] = *order;
    });
}

void EntryRepository::assignAll(const std::vector<EntryId>& entryIds, const TournamentId& tournamentId,
                                const DisciplineId& disciplineId, const StageId& stageId,
                                const std::optional<GroupId>& groupId, bool replaceOrder,
                                const std::optional<EntryMeta>& meta) {
    // With replaceOrder the positions count from 1: a, b, c get 1, 2, 3. Otherwise new rows are
    // appended in list order, and existing rows keep their order.
    for (std::size_t index = 0; index < entryIds.size(); ++index) {
        const std::optional<int> order = replaceOrder ? std::optional<int>(static_cast<int>(index) + 1) : std::nullopt;
        assign(entryIds[index], tournamentId, disciplineId, stageId, order, groupId, meta);
    }
}

void EntryRepository::updateAllAssignments(const std::vector<EntryId>& entryIds, const StageId& stageId,
                                           const std::optional<GroupId>& groupId, bool replaceOrder) {
    // Positions count from 0 here, unlike in assignAll: a, b, c get 0, 1, 2. Entries without a row
    // in the stage are passed over but still use up their position.
    for (std::size_t index = 0; index < entryIds.size(); ++index) {
        const std::optional<int> order = replaceOrder ? std::optional<int>(static_cast<int>(index)) : std::nullopt;
        updateAssignment(entryIds[index], stageId, groupId, order);
    }
}

// Writes the position in the list as order. With a, x, b and no row for x, a gets 0 and b gets 2,
// so gaps can remain. Found rows are written and announced even if the order is the same.
void EntryRepository::updateCheckInOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId,
                                         const StageId& stageId) {
    const auto numbers = byEntry(
        relations().whereEquals("stageId", stageId.str()).whereEquals("disciplineId", disciplineId.str()).documents());
    for (std::size_t index = 0; index < entryIds.size(); ++index) {
        const auto number = numbers.find(entryIds[index].str());
        if (number == numbers.end()) continue;
        const int order = static_cast<int>(index);
        changeAssignment(number->second, [order](Json& assignment) { assignment["order"] = order; });
    }
}

// Sets drawOrder and leaves order alone, so the sorted lookups are not affected. As in
// updateCheckInOrder, positions count from 0 and entries outside the group leave gaps.
void EntryRepository::updateDrawOrder(const GroupId& groupId, const std::vector<EntryId>& entryIds) {
    const auto numbers = byEntry(relations().whereEquals("groupId", groupId.str()).documents());
    for (std::size_t index = 0; index < entryIds.size(); ++index) {
        const auto number = numbers.find(entryIds[index].str());
        if (number == numbers.end()) continue;
        const int drawOrder = static_cast<int>(index);
        // Drawing the same sequence again causes no writes and no announcements. A row without
        // drawOrder compares as null and is written.
        if (relations_.findByRecordNumber(number->second)->value.value("drawOrder", Json()) == Json(drawOrder))
            continue;
        changeAssignment(number->second, [drawOrder](Json& assignment) { assignment["drawOrder"] = drawOrder; });
    }
}

// Finds the row by its id, so discipline and stage must be those it was assigned with; otherwise
// nothing changes.
void EntryRepository::updateBuckets(const EntryId& entryId, const DisciplineId& disciplineId, const StageId& stageId,
                                    const std::vector<BucketAssignment>& bucketAssignments) {
    const store::Document* document =
        store::findDocumentByKey(relations_, assignmentId(entryId, disciplineId, stageId));
    if (document == nullptr) return;
    changeAssignment(document->recordNumber,
                     [&bucketAssignments](Json& assignment) { replaceBuckets(assignment, bucketAssignments); });
}

// Discipline and stage are part of the row id, so a move removes the old row and assigns a new
// one. A new row goes to the end of the order, because none is passed on.
void EntryRepository::updateDisciplineForAssignment(const EntryId& entryId, const DisciplineId& fromDisciplineId,
                                                    const StageId& fromStageId, const DisciplineId& toDisciplineId,
                                                    const StageId& toStageId, const std::optional<GroupId>& groupId) {
    requireEntry(entryId);
    const store::Document* document =
        store::findDocumentByKey(relations_, assignmentId(entryId, fromDisciplineId, fromStageId));
    if (document == nullptr) return;
    // Copied out before the removal, after which the document must not be read.
    const TournamentId tournamentId(document->value.at("tournamentId").get<std::string>());
    removeAssignments({document});
    assign(entryId, tournamentId, toDisciplineId, toStageId, std::nullopt, groupId);
}

// Hands the old entry's place to the new one in two steps: first in the player lists of rows that
// contain it, then in the rows that are its own. Deactivated rows take part in both.
void EntryRepository::replaceInDiscipline(const DisciplineId& disciplineId, const EntryId& oldEntryId,
                                          const EntryId& newEntryId) {
    const auto own = store::decodeAll<EntryAssignment>(
        relationsOfDiscipline(disciplineId, true).whereEquals("entryId", oldEntryId.str()));
    // Checked first, so that a missing new entry changes nothing.
    if (!own.empty()) requireEntry(newEntryId);

    const auto memberships =
        relationsOfDiscipline(disciplineId, true).whereEquals("playerIds", oldEntryId.str()).documents();
    // Record numbers are taken before the loop, because each update changes the very member that
    // the rows were found by.
    for (const auto number : store::recordNumbers(memberships)) {
        // Replaces the id where it stands, so the sequence of the other players is kept.
        relations_.update(number, [&oldEntryId, &newEntryId](Json& assignment) {
            for (Json& playerId : assignment["playerIds"])
                if (playerId == oldEntryId.str()) playerId = newEntryId.str();
        });
    }

    // Works on copies decoded at the start, since the stored rows go away here. The new entry
    // takes over stage, order and group; if it already has a row in that stage, assign moves that
    // row to them.
    for (const EntryAssignment& assignment : own) {
        // Looked up again by id, because the store has been changed since the copies were made.
        if (const store::Document* document = store::findDocumentByKey(relations_, assignment.id))
            removeAssignments({document});
        assign(newEntryId, assignment.tournamentId, disciplineId, assignment.stageId, assignment.order,
               assignment.groupId);
    }
}

// Also removes the row of a team that has the entry among its players, so taking out one member
// unassigns the whole team from the discipline.
void EntryRepository::unassign(const EntryId& entryId, const DisciplineId& disciplineId) {
    const std::string id = entryId.str();
    removeAssignments(relationsOfDiscipline(disciplineId, true)
                          .where([&id](const Json& assignment) { return isEntryOrMember(assignment, id); })
                          .documents());
}

// Ids without a stored entry are skipped, and their rows, if there are some, stay.
void EntryRepository::unassignAll(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId) {
    for (const EntryId& entryId : entryIds)
        if (storedEntry(entryId) != nullptr) unassign(entryId, disciplineId);
}

void EntryRepository::unassignFromDiscipline(const DisciplineId& disciplineId) {
    removeAssignments(relationsOfDiscipline(disciplineId, true).documents());
}

// Changes a single row: if the entry has rows in several stages, the others keep their flag.
// Deactivated rows must be included in the search, or reactivate could not find its row.
void EntryRepository::setDeactivated(const EntryId& entryId, const DisciplineId& disciplineId, bool deactivated) {
    // Without a sort the index answers in insertion order, so the first is the earliest made.
    const auto found =
        relationsOfDiscipline(disciplineId, true).whereEquals("entryId", entryId.str()).limit(1).documents();
    // A flag that already has the wanted value causes no write and no announcement.
    if (found.empty() || isFlagSet(found.front()->value, "deactivated") == deactivated) return;
    changeAssignment(found.front()->recordNumber,
                     [deactivated](Json& assignment) { assignment["deactivated"] = deactivated; });
}

void EntryRepository::deactivate(const EntryId& entryId, const DisciplineId& disciplineId) {
    setDeactivated(entryId, disciplineId, true);
}

void EntryRepository::reactivate(const EntryId& entryId, const DisciplineId& disciplineId) {
    setDeactivated(entryId, disciplineId, false);
}

}  // namespace qor
