/*
 * Applies one change to the tournament record. Adding and updating are direct store calls, while
 * changing options first reads the stored options and merges the given ones into them.
 */
#include "engine/changes/appliers/TournamentApplier.h"

#include "engine/changes/appliers/ChangeFieldReader.h"

namespace qor::changes {
namespace {

// The given keys replace theirs in the options; the others stay as they are.
void updateOptions(TournamentDatabase& database, const FieldReader& fields) {
    const auto tournamentId = fields.get<TournamentId>("tournamentId");
    Json options = database.tournaments.findById(tournamentId).options.toJson();
    // Merging is done here because the update below writes the options as one whole value. With
    // stored options {"x": 1, "y": 2} and given {"y": 3}, the result is {"x": 1, "y": 3}; writing
    // just the given part would put "x" at risk.
    options.update(fields.get<Json>("options"));
    database.tournaments.update(tournamentId, Json{{"options", options}});
}

}  // namespace

void applyToTournament(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::AddTournament:
            database.tournaments.add(fields.get<Tournament>("tournament"));
            break;
        case ChangeKind::UpdateTournament:
            database.tournaments.update(fields.get<TournamentId>("tournamentId"), fields.get<Json>("tournament"));
            break;
        case ChangeKind::UpdateTournamentOptions:
            updateOptions(database, fields);
            break;
        default:
            break;
    }
}

}  // namespace qor::changes
