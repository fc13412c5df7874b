#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Subject.h"
#include "engine/ids/IdKinds.h"
#include "engine/records/EntryAssignment.h"
#include "engine/records/PreRegistration.h"
#include "engine/store/Collection.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/Query.h"
#include "engine/store/Repository.h"

namespace qor {

// Entries waiting for a discipline before check-in. The entries they name are
// read from the store's "entries" collection. Changes are announced as records.
class PreRegistrationRepository : public store::Repository {
public:
    PreRegistrationRepository(store::DocumentStore& store, bool streamsEnabled);

    Subject<PreRegistration> changes;

    void announceAll() override;
    void clear() override;
    void announceStored(const std::string& collection, const Json& value) override;

    static std::string generateId(const EntryId& entryId, const TournamentId& tournamentId,
                                  const DisciplineId& disciplineId);

    std::vector<PreRegistration> findAll() const;
    // By order.
    std::vector<PreRegistration> findByTournament(const TournamentId& tournamentId) const;
    std::vector<PreRegistration> findByDiscipline(const DisciplineId& disciplineId) const;
    // Distinct member ids in the order of findByTournament.
    std::vector<EntryId> findPlayerIdsByTournamentId(const TournamentId& tournamentId) const;
    // Distinct member ids other than the placeholder partner.
    std::size_t countPlayersByTournamentId(const TournamentId& tournamentId) const;
    std::optional<PreRegistration> findById(const std::string& id) const;
    std::vector<PreRegistration> findByEntryId(const TournamentId& tournamentId, const EntryId& entryId) const;
    std::optional<PreRegistration> findByEntryIdAndDiscipline(const TournamentId& tournamentId, const EntryId& entryId,
                                                              const DisciplineId& disciplineId) const;
    // Those whose members hold the player.
    std::vector<PreRegistration> findByPlayerId(const TournamentId& tournamentId, const EntryId& playerId) const;
    // The discipline's pre-registrations of the entry and those it is a member of.
    std::vector<PreRegistration> findByDisciplineAndEntryId(const DisciplineId& disciplineId,
                                                            const EntryId& entryId) const;
    std::size_t countByDiscipline(const DisciplineId& disciplineId) const;
    // How many of the discipline's entries are team or team_name entries.
    std::size_t countTeamsByDiscipline(const DisciplineId& disciplineId) const;
    // How many distinct entry and member ids of the discipline are player or player_name entries.
    std::size_t countPlayersByDiscipline(const DisciplineId& disciplineId) const;

    // Inserts them all or none.
    void addAll(const std::vector<PreRegistration>& preRegistrations);
    // Fails with NotFoundError "Entry not found". An existing pre-registration takes
    // the order (none keeps it) and the meta (when given); a new one is placed at
    // the order or after the discipline's others.
    void add(const EntryId& entryId, const TournamentId& tournamentId, const DisciplineId& disciplineId,
             std::optional<int> order = std::nullopt, const std::optional<EntryMeta>& meta = std::nullopt);
    // The first gets the order (or the discipline's count), the next ones count on from there.
    void addMany(const std::vector<EntryId>& entryIds, const TournamentId& tournamentId,
                 const DisciplineId& disciplineId, std::optional<int> order = std::nullopt,
                 const std::optional<EntryMeta>& meta = std::nullopt);
    // The discipline's pre-registration of the entry at position k gets order k; others keep theirs.
    void updateOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId);
    // Replaces the buckets inside entryMeta, keeping its other members.
    void updateBuckets(const EntryId& entryId, const DisciplineId& disciplineId,
                       const std::vector<BucketAssignment>& bucketAssignments);
    // Removes the entry's pre-registration of the discipline and those it is a member of.
    void remove(const EntryId& entryId, const DisciplineId& disciplineId);
    void removeMany(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId);
    void removeByDisciplineId(const DisciplineId& disciplineId);
    // The new entry takes the old one's pre-registrations of the discipline with their order.
    void replaceInDiscipline(const DisciplineId& disciplineId, const EntryId& oldEntryId, const EntryId& newEntryId);

private:
    store::Query query() const { return records_.query(); }
    store::Query ofDiscipline(const DisciplineId& disciplineId) const;
    void change(std::uint64_t recordNumber, const std::function<void(Json&)>& change);
    void removeFound(const store::Query& query);

    store::DocumentStore& store_;
    store::Collection& records_;
};

}  // namespace qor
