/*
 * Finds the id of the store's tournament and reads its record; tournamentState loads the whole
 * record through tournamentById just to return one field.
 */
#include "engine/reader/TournamentReader.h"
#include "engine/store/NotFoundError.h"

namespace qor {

TournamentId TournamentReader::tournamentId() const {
    const std::optional<TournamentId> id = db_.tournaments.getTournamentId();
    if (!id) throw store::NotFoundError("No tournaments found");
    return *id;
}

Tournament TournamentReader::tournamentById(const TournamentId& id) const {
    return db_.tournaments.findById(id);
}

TournamentState TournamentReader::tournamentState(const TournamentId& id) const {
    return tournamentById(id).state;
}

}  // namespace qor
