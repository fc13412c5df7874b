#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Subject.h"
#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/log/Logger.h"
#include "engine/records/Entry.h"
#include "engine/records/EntryAssignment.h"
#include "engine/store/Collection.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/Query.h"
#include "engine/store/Repository.h"

namespace qor {

// The tournament's entries and their assignments to disciplines and stages
// ("entry-relations"). Entries are announced by id on `changes`, assignments
// as records on `assignmentChanges` (an updated one with its new, then its old value).
// Lists of assignments and of their entry ids are by check-in order where said.
class EntryRepository : public store::Repository {
public:
    EntryRepository(store::DocumentStore& store, bool streamsEnabled);

    Subject<EntryId> changes;
    Subject<EntryAssignment> assignmentChanges;

    void announceAll() override;
    void clear() override;
    void announceStored(const std::string& collection, const Json& value) override;

    // Entries.
    // Fails with AlreadyExistsError "Entry (<id>) already exists" for a known id.
    void add(const Entry& entry);
    // All at once; when a known id stops that, one by one (failures are logged). Announces every given id.
    void addAll(const std::vector<Entry>& entries);
    // Fails with NotFoundError "Entry (<id>) not found".
    Entry update(const EntryId& id, const Json& partial);
    // Removes the entry and its own assignments; an unknown id does nothing.
    void removeById(const EntryId& entryId);
    // The public and glow marks are kept only with a colour.
    void mark(const EntryId& entryId, const std::optional<std::string>& color, bool isPublic, bool glow);
    void pause(const EntryId& entryId);
    void unpause(const EntryId& entryId);

    std::vector<Entry> findAll() const;
    std::optional<Entry> findById(const EntryId& id) const;
    // The stored ones among ids, in the order they were added.
    std::vector<Entry> findByIds(const std::vector<EntryId>& ids) const;
    // Those of kind player or player_name.
    std::vector<Entry> findPlayersByIds(const std::vector<EntryId>& ids) const;
    // A store holds one tournament, and entries carry no tournament id.
    std::vector<Entry> findPausedByTournament() const;
    std::vector<Entry> findTeamsByPlayerId(const EntryId& playerId) const;
    // How many of ids are team or team_name entries (player or player_name entries).
    std::size_t countOnlyTeams(const std::vector<EntryId>& ids) const;
    std::size_t countOnlyPlayers(const std::vector<EntryId>& ids) const;
    // Whether any non-empty id is a paused entry.
    bool isPaused(const std::vector<EntryId>& ids) const;

    // Assignment changes.
    // Inserts them as they come, all or none (a known id inserts none); announces each.
    void addAllAssignments(const std::vector<EntryAssignment>& assignments);
    // Becomes updateAssignment when the entry already has the assignment. Without an
    // order the assignment comes after every other one of the store.
    void assign(const EntryId& entryId, const TournamentId& tournamentId, const DisciplineId& disciplineId,
                const StageId& stageId, std::optional<int> order = std::nullopt,
                const std::optional<GroupId>& groupId = std::nullopt,
                const std::optional<EntryMeta>& meta = std::nullopt);
    // Sets the group (none clears it) and the order (none keeps it) of the entry's
    // assignment of the stage; nothing happens when there is none or nothing changes.
    void updateAssignment(const EntryId& entryId, const StageId& stageId, const std::optional<GroupId>& groupId,
                          std::optional<int> order = std::nullopt);
    // With replaceOrder the k-th entry (counted from 1) gets order k, else each is appended.
    void assignAll(const std::vector<EntryId>& entryIds, const TournamentId& tournamentId,
                   const DisciplineId& disciplineId, const StageId& stageId, const std::optional<GroupId>& groupId,
                   bool replaceOrder, const std::optional<EntryMeta>& meta = std::nullopt);
    // With replaceOrder the entry at position k (counted from 0) gets order k, else each keeps its order.
    void updateAllAssignments(const std::vector<EntryId>& entryIds, const StageId& stageId,
                              const std::optional<GroupId>& groupId, bool replaceOrder);
    // The entry at position k gets order k; entries without such an assignment are skipped.
    void updateCheckInOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId,
                            const StageId& stageId);
    // The entry at position k gets drawOrder k in its assignment to the group; only changes are written.
    void updateDrawOrder(const GroupId& groupId, const std::vector<EntryId>& entryIds);
    // Replaces the buckets inside entryMeta, keeping its other members.
    void updateBuckets(const EntryId& entryId, const DisciplineId& disciplineId, const StageId& stageId,
                       const std::vector<BucketAssignment>& bucketAssignments);
    // Moves the entry to another discipline and stage, appended; nothing happens without the old assignment.
    void updateDisciplineForAssignment(const EntryId& entryId, const DisciplineId& fromDisciplineId,
                                       const StageId& fromStageId, const DisciplineId& toDisciplineId,
                                       const StageId& toStageId, const std::optional<GroupId>& groupId);
    // The new entry takes the old one's places in the discipline: as a member of
    // assignments (silently) and in its own assignments (stage, order and group; no meta).
    void replaceInDiscipline(const DisciplineId& disciplineId, const EntryId& oldEntryId, const EntryId& newEntryId);
    // Removes the entry's assignments of the discipline and those it is a member of.
    void unassign(const EntryId& entryId, const DisciplineId& disciplineId);
    // unassign for each id that is a known entry.
    void unassignAll(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId);
    void unassignFromDiscipline(const DisciplineId& disciplineId);
    // Flag the earliest made assignment of the entry in the discipline.
    void deactivate(const EntryId& entryId, const DisciplineId& disciplineId);
    void reactivate(const EntryId& entryId, const DisciplineId& disciplineId);

    // Assignment lookups; includeDeactivated false leaves out deactivated assignments.
    std::vector<EntryAssignment> findAllRelations(const TournamentId& tournamentId) const;
    // Distinct member ids of the tournament's assignments, and their number.
    std::vector<EntryId> findPlayerIdsByTournamentId(const TournamentId& tournamentId) const;
    std::size_t countCheckedInPlayers(const TournamentId& tournamentId) const;
    // Each entry once, by order.
    std::vector<EntryId> findIdsByDiscipline(const DisciplineId& disciplineId, bool includeDeactivated = false) const;
    std::vector<EntryId> findIdsByDisciplines(const std::vector<DisciplineId>& disciplineIds,
                                              bool includeDeactivated = false) const;
    std::vector<EntryId> findIdsByDisciplineAndStage(const DisciplineId& disciplineId, const StageId& stageId,
                                                     bool includeDeactivated = false) const;
    // One id per assignment, so an entry of two disciplines of the stage comes twice.
    std::vector<EntryId> findIdsByStage(const StageId& stageId, bool includeDeactivated = false) const;
    std::vector<EntryAssignment> findAssignmentsByDiscipline(const DisciplineId& disciplineId,
                                                             bool includeDeactivated = false) const;
    std::vector<EntryAssignment> findAssignmentsByDisciplines(const std::vector<DisciplineId>& disciplineIds,
                                                              bool includeDeactivated = false) const;
    std::vector<EntryAssignment> findAssignmentsDisciplineAndStage(const DisciplineId& disciplineId,
                                                                   const StageId& stageId,
                                                                   bool includeDeactivated = false) const;
    // Deactivated ones included.
    std::vector<EntryAssignment> findAssignmentsByGroup(const GroupId& groupId) const;
    std::vector<EntryId> findIdsByGroup(const GroupId& groupId) const;
    // Each entry once, by order.
    std::vector<EntryId> findIdsWithoutGroup(const std::vector<DisciplineId>& disciplineIds) const;
    std::vector<GroupId> findGroupIdsByEntryId(const EntryId& entryId) const;
    std::vector<StageId> findStageIdsByEntryId(const EntryId& entryId) const;
    std::vector<EntryAssignment> findAssignmentsByTournament(const TournamentId& tournamentId) const;
    std::vector<EntryAssignment> directAssignmentsByEntryId(const TournamentId& tournamentId,
                                                            const EntryId& entryId) const;
    std::optional<EntryAssignment> directAssignmentByEntryIdAndDiscipline(const TournamentId& tournamentId,
                                                                          const EntryId& entryId,
                                                                          const DisciplineId& disciplineId) const;
    // Assignments of the entries and those the entries are members of.
    std::vector<EntryAssignment> allAssignmentsByEntryIds(const TournamentId& tournamentId,
                                                          const std::vector<EntryId>& ids) const;
    std::optional<EntryAssignment> getAssignmentByEntryAndStageId(const EntryId& id, const StageId& stageId) const;
    std::vector<EntryAssignment> getAssignmentsByPlayerId(const TournamentId& tournamentId,
                                                          const EntryId& playerId) const;
    // Per discipline the one of highest order, disciplines as first met.
    std::vector<EntryAssignment> disciplineAssignmentsByPlayerId(const TournamentId& tournamentId,
                                                                 const EntryId& playerId) const;
    std::vector<EntryAssignment> allAssignmentsByDiscipline(const DisciplineId& disciplineId) const;
    bool hasAssignment(const TournamentId& tournamentId, const EntryId& entryId,
                       const std::optional<DisciplineId>& disciplineId = std::nullopt) const;
    bool hasPlayerAssignment(const TournamentId& tournamentId, const EntryId& playerId,
                             const std::optional<DisciplineId>& disciplineId = std::nullopt) const;
    std::size_t countByDiscipline(const DisciplineId& disciplineId) const;
    std::size_t countByDisciplineAndStage(const DisciplineId& disciplineId, const StageId& stageId) const;
    // Distinct entries of the discipline that are teams (team, team_name) or players (player, player_name).
    std::size_t countTeamsByDiscipline(const DisciplineId& disciplineId) const;
    std::size_t countPlayersByDiscipline(const DisciplineId& disciplineId) const;
    std::vector<EntryId> findPausedIdsByGroup(const GroupId& groupId) const;
    std::vector<EntryId> findDeactivatedEntryIdsByDiscipline(const std::vector<DisciplineId>& disciplineIds) const;
    // True when no assignment of the discipline has a group.
    bool allGroupsEmpty(const DisciplineId& disciplineId) const;

private:
    const Json* storedEntry(const EntryId& id) const;
    // Fails with "Entry (<id>) not found".
    Entry requireEntry(const EntryId& id) const;
    std::size_t countEntriesOfKinds(const std::vector<EntryId>& ids, bool teams) const;

    store::Query relations() const { return relations_.query(); }
    // Assignments whose member is one of the values; deactivated ones only when asked.
    store::Query relationsWhereIn(const std::string& member, std::vector<Json> values, bool includeDeactivated) const;
    store::Query relationsOfDiscipline(const DisciplineId& disciplineId, bool includeDeactivated) const {
        return relationsWhereIn("disciplineId", {Json(disciplineId.str())}, includeDeactivated);
    }
    int nextAppendedOrder() const;
    void insertAssignment(const EntryAssignment& assignment);
    // Changes one stored assignment and announces its new, then its old value.
    void changeAssignment(std::uint64_t recordNumber, const std::function<void(Json&)>& change);
    void removeAssignments(const std::vector<const store::Document*>& documents);
    void setDeactivated(const EntryId& entryId, const DisciplineId& disciplineId, bool deactivated);
    void changeEntry(const EntryId& id, const std::function<void(Json&)>& change);

    store::Collection& entries_;
    store::Collection& relations_;
    std::shared_ptr<Logger> log_;
};

}  // namespace qor
