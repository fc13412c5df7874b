#pragma once

#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/records/Discipline.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/IdRepository.h"

namespace qor {

class DisciplineRepository : public store::IdRepository<Discipline, DisciplineId> {
public:
    DisciplineRepository(store::DocumentStore& store, bool streamsEnabled);

    // The number of disciplines of the tournament: the order of the next one.
    int getCurrentOrder(const TournamentId& tournamentId) const;
    std::vector<Discipline> findByIds(const std::vector<DisciplineId>& ids) const;
    // By order.
    std::vector<Discipline> findAll(const TournamentId& tournamentId) const;
    void remove(const DisciplineId& id);

protected:
    std::string notFoundText(const DisciplineId& id) const override;
};

}  // namespace qor
