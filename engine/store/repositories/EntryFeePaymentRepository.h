#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/records/EntryFeePayment.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/Query.h"
#include "engine/store/RecordRepository.h"

namespace qor {

// Entry fees paid per player and discipline; one record for each pair.
class EntryFeePaymentRepository : public store::RecordRepository<EntryFeePayment> {
public:
    EntryFeePaymentRepository(store::DocumentStore& store, bool streamsEnabled);

    static std::string createId(const EntryId& playerId, const DisciplineId& disciplineId);

    std::vector<EntryFeePayment> findByPlayerId(const TournamentId& tournamentId, const EntryId& playerId) const;
    std::optional<EntryFeePayment> findByPlayerAndDiscipline(const EntryId& playerId,
                                                             const DisciplineId& disciplineId) const;
    std::vector<EntryFeePayment> findByTournament(const TournamentId& tournamentId) const;
    // The old player's payments in the discipline are removed and stored again
    // for the new player, under the id made for the new player.
    void replaceEntryInDiscipline(const DisciplineId& disciplineId, const EntryId& oldPlayerId,
                                  const EntryId& newPlayerId);
    void removeByDisciplineId(const DisciplineId& disciplineId);

protected:
    store::Query sameRecord(const EntryFeePayment& payment) const override;

private:
    store::Query ofPlayerAndDiscipline(const EntryId& playerId, const DisciplineId& disciplineId) const;
};

}  // namespace qor
