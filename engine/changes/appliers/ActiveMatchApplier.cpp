/*
 * Keeps the store's active matches in step with a change. The kind selects one store operation,
 * whose arguments are read from the change's fields before the store is touched, so a damaged
 * field fails before this applier has altered anything. Kinds that concern a discipline are
 * translated into stage ids first.
 */
#include "engine/changes/appliers/ActiveMatchApplier.h"

#include <vector>

#include "engine/changes/appliers/ChangeFieldReader.h"

namespace qor::changes {
namespace {

// A match announced twice over (on two courts) flags only its first record.
void setAnnounced(TournamentDatabase& database, const FieldReader& fields, bool announced) {
    for (const MatchId& matchId : fields.get<std::vector<MatchId>>("matchIds")) {
        // The partial holds the announced member alone. An empty id list leaves the loop without
        // any update.
        database.activeMatches.updateByMatchId(matchId, Json{{"announced", announced}});
    }
}

void removeOfDiscipline(TournamentDatabase& database, const FieldReader& fields) {
    // Active matches are removed by stage, so the discipline is resolved through the stored
    // stages. This has to run while those stages still exist; otherwise their ids are not found.
    database.activeMatches.removeByStageIds(stageIdsOf(database, fields.get<DisciplineId>("disciplineId")));
}

}  // namespace

void applyToActiveMatches(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::RemoveDiscipline:
        case ChangeKind::RemoveActiveMatchesFromDiscipline:
            removeOfDiscipline(database, fields);
            break;
        case ChangeKind::RemoveGroupData:
            database.activeMatches.removeByGroupId(fields.get<GroupId>("groupId"));
            break;
        case ChangeKind::RemoveMatches:
            database.activeMatches.removeByMatchIs(fields.get<std::vector<MatchId>>("matchIds"));
            break;
        case ChangeKind::AnnounceMatches:
            setAnnounced(database, fields, true);
            break;
        case ChangeKind::UnannounceMatches:
            setAnnounced(database, fields, false);
            break;
        case ChangeKind::RemoveCourts:
        case ChangeKind::RemoveActiveMatches:
            // Both kinds carry "courtIds", so one read serves a removed court and a court that is
            // merely cleared.
            database.activeMatches.removeByCourtIds(fields.get<std::vector<CourtId>>("courtIds"));
            break;
        case ChangeKind::AddActiveMatches:
            database.activeMatches.saveAll(fields.get<std::vector<ActiveMatch>>("activeMatches"));
            break;
        case ChangeKind::ReplaceEntryInDiscipline:
            // The stage ids come from the change, not from stageIdsOf.
            database.activeMatches.replaceEntryInDiscipline(fields.get<EntryId>("oldEntryId"),
                                                            fields.get<std::vector<StageId>>("stageIds"),
                                                            fields.get<EntryId>("newEntryId"));
            break;
        default:
            break;
    }
}

}  // namespace qor::changes
