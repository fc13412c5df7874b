#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Subject.h"
#include "engine/ids/IdKinds.h"
#include "engine/records/Court.h"
#include "engine/store/Collection.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/Repository.h"

namespace qor {

// Courts and the assignments that say which disciplines and groups a court
// takes matches from. A change of either is announced with the court id.
class CourtRepository : public store::Repository {
public:
    CourtRepository(store::DocumentStore& store, bool streamsEnabled);

    Subject<CourtId> changes;

    // All or nothing: a known id inserts none.
    void addAll(const std::vector<Court>& courts);
    // Each court is merged over the stored one of its id, or inserted.
    void saveAll(const std::vector<Court>& courts);
    void saveAllAssignments(const std::vector<CourtAssignment>& assignments);

    std::optional<Court> findById(const CourtId& id) const;
    // By number.
    std::vector<Court> findAll() const;
    // All court ids by number, or only those of courts whose assignment is active.
    std::vector<CourtId> findIdsByTournamentId(const TournamentId& tournamentId, bool all) const;
    std::vector<CourtAssignment> findAllAssignments(const TournamentId& tournamentId) const;
    // Assignments naming any of the disciplines.
    std::vector<CourtAssignment> findAssignmentsByDisciplineIds(const std::vector<DisciplineId>& disciplineIds) const;
    std::vector<CourtAssignment> findAssignmentsByGroupId(const GroupId& groupId) const;
    std::optional<CourtAssignment> getAssignmentByCourtId(const TournamentId& tournamentId,
                                                          const CourtId& courtId) const;
    std::vector<Court> findByIds(const std::vector<CourtId>& ids) const;

    // Removes the courts and their assignments.
    void removeById(const std::vector<CourtId>& ids);
    // Drop the id from every assignment that names it.
    void removeGroupIdFromAssignments(const GroupId& groupId);
    void removeDisciplineIdFromAssignments(const DisciplineId& disciplineId);
    // Merges each court over the stored one; fails with "Court with id <id> not
    // found" before it changes anything.
    std::vector<Court> update(const std::vector<Court>& courts);

    void announceAll() override;
    void clear() override;
    void announceStored(const std::string& collection, const Json& value) override;

private:
    void removeIdFromAssignments(const std::string& listMember, const std::string& id);

    store::Collection& courts_;
    store::Collection& assignments_;
};

}  // namespace qor
