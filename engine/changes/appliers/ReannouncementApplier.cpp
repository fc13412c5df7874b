/*
 * Maintains the repeated calls for an entry that is awaited at its match. There is one record per
 * match and entry, holding the list of calls and an active flag; adding a call extends or creates
 * it, and clearing switches it off but keeps the history. The records also follow the removal of a
 * group's data and the replacement of an entry.
 */
#include "engine/changes/appliers/ReannouncementApplier.h"

#include <string>
#include <vector>

#include "engine/changes/appliers/ChangeFieldReader.h"
#include "engine/records/RecordIds.h"

namespace qor::changes {
namespace {

// A call repeats on the record of the match and entry; the first call needs
// the match on a court, whose stage and group the record keeps.
void addReannouncement(TournamentDatabase& database, const FieldReader& fields) {
    const auto entryId = fields.get<EntryId>("entryId");
    const auto matchId = fields.get<MatchId>("matchId");
    const ReannouncementCall call{.time = fields.get<std::string>("time"), .cleared = false};
    // Looked up before the courts are consulted, so a further call is recorded even if the match
    // has no active match any more.
    if (std::optional<Reannouncement> existing = database.reannouncements.findOne(matchId, entryId)) {
        // A record that was cleared becomes active again, while its older calls keep their cleared
        // mark. After two calls, a clearing and a third call, the marks read true, true, false.
        existing->active = true;
        existing->reannouncements.push_back(call);
        database.reannouncements.saveAll({*existing});
        return;
    }
    const std::vector<ActiveMatch> onCourt = database.activeMatches.findByMatchId(matchId);
    // Without an active match there is no tournament, stage or group to copy, so the call is
    // dropped without an error.
    if (onCourt.empty()) return;
    // The id is derived from match and entry, the same pair that findOne searches by, so the next
    // call for the pair extends this record. If several active matches are found, the first one
    // supplies the stage and group.
    database.reannouncements.saveAll({Reannouncement{.id = reannouncementId(matchId, entryId),
                                                     .tournamentId = onCourt.front().tournamentId,
                                                     .stageId = onCourt.front().stageId,
                                                     .groupId = onCourt.front().groupId,
                                                     .matchId = matchId,
                                                     .entryId = entryId,
                                                     .active = true,
                                                     .reannouncements = {call}}});
}

void clearReannouncements(TournamentDatabase& database, const FieldReader& fields) {
    std::optional<Reannouncement> existing =
        database.reannouncements.findOne(fields.get<MatchId>("matchId"), fields.get<EntryId>("entryId"));
    // Clearing a pair that was never called is accepted and does nothing.
    if (!existing) return;
    existing->active = false;
    // The calls are marked and not erased, so the record still shows when each one was made.
    for (ReannouncementCall& call : existing->reannouncements) call.cleared = true;
    database.reannouncements.saveAll({*existing});
}

}  // namespace

void applyToReannouncements(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::AddReannouncement:
            addReannouncement(database, fields);
            break;
        case ChangeKind::ClearReannouncements:
            clearReannouncements(database, fields);
            break;
        case ChangeKind::RemoveGroupData:
            database.reannouncements.removeByGroupId(fields.get<GroupId>("groupId"));
            break;
        case ChangeKind::ReplaceEntryInDiscipline:
            database.reannouncements.replaceEntryInDiscipline(fields.get<EntryId>("oldEntryId"),
                                                              fields.get<std::vector<StageId>>("stageIds"),
                                                              fields.get<EntryId>("newEntryId"));
            break;
        default:
            break;
    }
}

}  // namespace qor::changes
