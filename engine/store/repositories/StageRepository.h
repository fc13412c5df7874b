#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/records/Stage.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/IdRepository.h"

namespace qor {

// Stages by the disciplines that play them.
class StageRepository : public store::IdRepository<Stage, StageId> {
public:
    StageRepository(store::DocumentStore& store, bool streamsEnabled);

    // The number of stages that contain the discipline.
    int getCurrentOrder(const DisciplineId& disciplineId) const;
    // By order, as are the lists by discipline.
    std::vector<Stage> findAll(const TournamentId& tournamentId) const;
    std::vector<Stage> findByTournament(const TournamentId& tournamentId) const;
    std::vector<Stage> findByDiscipline(const DisciplineId& disciplineId) const;
    // Stages containing any of the disciplines.
    std::vector<Stage> findByDisciplines(const std::vector<DisciplineId>& disciplineIds) const;
    // The stage of highest order containing the discipline.
    std::optional<Stage> findLatestByDiscipline(const DisciplineId& disciplineId, bool includeCancelled = true) const;
    // The stage of highest order below `order` that contains any of the disciplines.
    std::optional<Stage> findOneBeforeThisOrder(const std::vector<DisciplineId>& disciplineIds, int order) const;
    std::vector<Stage> findReadyByTournament(const TournamentId& tournamentId) const;
    void removeById(const StageId& id);

protected:
    std::string notFoundText(const StageId& id) const override;
};

}  // namespace qor
