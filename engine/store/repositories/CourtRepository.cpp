/*
 * Manages two collections, courts and their assignments, both keyed by _id, and announces a change
 * in either as a court id instead of a record. It therefore builds on Repository directly and uses
 * the RecordAccess helpers for merging and removal. Writes reach the collection before they are
 * announced. Removing a court takes its assignments with it, while removing a group or discipline
 * id only edits lists inside the assignments.
 */
#include "engine/store/repositories/CourtRepository.h"

#include <algorithm>
#include <set>

#include "engine/store/NotFoundError.h"
#include "engine/store/Query.h"
#include "engine/store/RecordAccess.h"
#include "engine/store/repositories/StoredEntries.h"

namespace qor {
namespace {

// An assignment without a courtId makes at throw, so it cannot pass as one with an empty id.
CourtId courtIdOf(const Json& assignment) {
    return CourtId(assignment.at("courtId").get<std::string>());
}

bool isActive(const Json& assignment) {
    return isFlagSet(assignment, "active");
}

}  // namespace

CourtRepository::CourtRepository(store::DocumentStore& store, bool streamsEnabled)
    : Repository(streamsEnabled),
      courts_(store.addCollection("courts", "_id")),
      assignments_(store.addCollection("court-assignments", "_id", {"tournamentId"})) {}

void CourtRepository::addAll(const std::vector<Court>& courts) {
    std::vector<Json> values;
    values.reserve(courts.size());
    for (const auto& court : courts) values.push_back(court.toJson());
    // The batch is inserted before the first announcement, so a refused batch announces nothing.
    courts_.insertAll(std::move(values));
    for (const auto& court : courts) announce(changes, court.id);
}

void CourtRepository::saveAll(const std::vector<Court>& courts) {
    for (const auto& court : courts) {
        // The save runs as an argument of announce, so it takes place even when streams are off;
        // only the notification is skipped.
        announce(changes, store::saveByKey(courts_, court.id.str(), court).id);
    }
}

void CourtRepository::saveAllAssignments(const std::vector<CourtAssignment>& assignments) {
    for (const auto& assignment : assignments) {
        // The key is the assignment's own id, but observers get the court id, read from the record
        // as stored after the merge.
        announce(changes, store::saveByKey(assignments_, assignment.id, assignment).courtId);
    }
}

std::optional<Court> CourtRepository::findById(const CourtId& id) const {
    const Json* court = courts_.findByKey(id.str());
    if (court == nullptr) return std::nullopt;
    return Court::fromJson(*court);
}

std::vector<Court> CourtRepository::findAll() const {
    return store::decodeAll<Court>(courts_.query().orderBy({{"number"}}));
}

std::vector<CourtId> CourtRepository::findIdsByTournamentId(const TournamentId& tournamentId, bool all) const {
    std::set<std::string> activeCourts;
    // The tournament matters only in this branch; with all set, the ids of all stored courts are
    // returned whatever tournamentId is.
    if (!all) {
        for (const auto* assignment :
             assignments_.query().whereEquals("tournamentId", tournamentId.str()).where(isActive).documents())
            activeCourts.insert(courtIdOf(assignment->value).str());
    }
    std::vector<CourtId> ids;
    // Walking findAll keeps the order by number, which the set would lose. With courts 1 to 3
    // having ids c9, c3 and c5, and c3 and c9 active, the result is c9, c3. An active assignment
    // whose court is not stored adds nothing.
    for (const auto& court : findAll())
        if (all || activeCourts.count(court.id.str())) ids.push_back(court.id);
    return ids;
}

std::vector<CourtAssignment> CourtRepository::findAllAssignments(const TournamentId& tournamentId) const {
    return store::decodeAll<CourtAssignment>(assignments_.query().whereEquals("tournamentId", tournamentId.str()));
}

std::vector<CourtAssignment> CourtRepository::findAssignmentsByDisciplineIds(
    const std::vector<DisciplineId>& disciplineIds) const {
    // disciplineIds is a list in the assignment, and one id in common with the argument is enough.
    return store::decodeAll<CourtAssignment>(
        assignments_.query().whereIn("disciplineIds", store::idValues(disciplineIds)));
}

std::vector<CourtAssignment> CourtRepository::findAssignmentsByGroupId(const GroupId& groupId) const {
    return store::decodeAll<CourtAssignment>(assignments_.query().whereEquals("groupIds", groupId.str()));
}

std::optional<CourtAssignment> CourtRepository::getAssignmentByCourtId(const TournamentId& tournamentId,
                                                                       const CourtId& courtId) const {
    auto assignment = assignments_.query()
                          .whereEquals("tournamentId", tournamentId.str())
                          .whereEquals("courtId", courtId.str())
                          .first();
    if (!assignment) return std::nullopt;
    return CourtAssignment::fromJson(*assignment);
}

// Ids without a stored court add nothing, so the result can be shorter than ids and must not be
// paired with it by position.
std::vector<Court> CourtRepository::findByIds(const std::vector<CourtId>& ids) const {
    return store::decodeAll<Court>(courts_.query().whereIn("_id", store::idValues(ids)));
}

void CourtRepository::removeById(const std::vector<CourtId>& ids) {
    for (const auto& id : ids) {
        // Both removals run before the test below, so assignments are removed even if their court
        // is already gone. A court with three assignments is announced once, and an id that
        // matches nothing is not announced.
        const bool removedCourt = courts_.removeByKey(id.str());
        const auto removedAssignments =
            store::removeDocuments(assignments_, assignments_.query().whereEquals("courtId", id.str()).documents());
        if (removedCourt || !removedAssignments.empty()) announce(changes, id);
    }
}

// listMember names the list to edit, which lets groups and disciplines share this code.
void CourtRepository::removeIdFromAssignments(const std::string& listMember, const std::string& id) {
    const auto holding = assignments_.query().whereEquals(listMember, id).documents();
    // The numbers are fixed before the first update, because each update takes the id out of the
    // list that the query tested.
    for (const auto number : store::recordNumbers(holding)) {
        const Json& changed = assignments_.update(number, [&listMember, &id](Json& assignment) {
            auto& list = assignment[listMember];
            // Drops repeated ids too: removing g1 from [g1, g2, g1] leaves [g2]. A list that runs
            // empty stays as an empty list, and the assignment itself is kept.
            list.erase(std::remove(list.begin(), list.end(), Json(id)), list.end());
        });
        announce(changes, courtIdOf(changed));
    }
}

void CourtRepository::removeGroupIdFromAssignments(const GroupId& groupId) {
    removeIdFromAssignments("groupIds", groupId.str());
}

void CourtRepository::removeDisciplineIdFromAssignments(const DisciplineId& disciplineId) {
    removeIdFromAssignments("disciplineIds", disciplineId.str());
}

std::vector<Court> CourtRepository::update(const std::vector<Court>& courts) {
    // A separate pass checks all ids before the first write; if the third of three courts is
    // unknown, the first two stay unchanged.
    for (const auto& court : courts)
        if (courts_.findByKey(court.id.str()) == nullptr)
            throw store::NotFoundError("Court with id " + court.id.str() + " not found");
    std::vector<Court> updated;
    for (const auto& court : courts) {
        // The first pass has shown that the key exists, so the pointer is used without a null
        // test. Removing that pass would make this lookup unguarded.
        const auto* stored = store::findDocumentByKey(courts_, court.id.str());
        updated.push_back(store::mergeRecord<Court>(courts_, stored->recordNumber, court.toJson()));
        announce(changes, court.id);
    }
    return updated;
}

void CourtRepository::announceAll() {
    // A court that also has an assignment is announced once for each, so observers must cope with
    // repeated ids.
    for (const auto* court : courts_.documents()) announce(changes, CourtId(court->value.at("_id").get<std::string>()));
    for (const auto* assignment : assignments_.documents()) announce(changes, courtIdOf(assignment->value));
}

void CourtRepository::announceStored(const std::string& collection, const Json& value) {
    // The id comes from the value handed in, not from a lookup, so a court that the rollback
    // dropped can still be named.
    if (collection == courts_.name()) announce(changes, CourtId(value.at("_id").get<std::string>()));
    if (collection == assignments_.name()) announce(changes, courtIdOf(value));
}

// Empties both collections without announcing any court id.
void CourtRepository::clear() {
    courts_.clear();
    assignments_.clear();
}

}  // namespace qor
