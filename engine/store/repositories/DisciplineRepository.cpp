/*
 * Keeps the disciplines of tournaments and looks them up by id or by tournament. Storage, decoding
 * and removal come from the IdRepository base.
 */
#include "engine/store/repositories/DisciplineRepository.h"

namespace qor {

DisciplineRepository::DisciplineRepository(store::DocumentStore& store, bool streamsEnabled)
    : IdRepository(store, "disciplines", {}, streamsEnabled) {}

// A count from zero: with no discipline stored the next order is 0, with three it is 3.
int DisciplineRepository::getCurrentOrder(const TournamentId& tournamentId) const {
    return static_cast<int>(query().whereEquals("tournamentId", tournamentId.str()).count());
}

// No sort is set, so callers must not expect the sequence of ids.
std::vector<Discipline> DisciplineRepository::findByIds(const std::vector<DisciplineId>& ids) const {
    return recordsOf(query().whereIn("_id", store::idValues(ids)));
}

std::vector<Discipline> DisciplineRepository::findAll(const TournamentId& tournamentId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()).orderBy({{"order"}}));
}

void DisciplineRepository::remove(const DisciplineId& id) {
    removeId(id);
}

std::string DisciplineRepository::notFoundText(const DisciplineId&) const {
    return "Discipline not found";
}

}  // namespace qor
