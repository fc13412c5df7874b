/*
 * Hands the reader itself to a temporary TournamentExport, which builds the JSON.
 */
#include "engine/export/TournamentExport.h"
#include "engine/reader/TournamentReader.h"

namespace qor {

Json TournamentReader::exportTournament(const TournamentId& tournamentId) const {
    return TournamentExport(*this).createExport(tournamentId);
}

}  // namespace qor
