/*
 * Carries one change over to the match store. Planning, announcing and their reversals share one
 * path: a small JSON object with the new state, and in some cases a start time, is built and then
 * applied to all the match ids the change lists. Removing a discipline's active matches is the
 * exception, as the ids are not in the change and must first be looked up through the discipline's
 * stages.
 */
#include "engine/changes/appliers/MatchApplier.h"

#include <vector>

#include "engine/changes/appliers/ChangeFieldReader.h"
#include "engine/records/EnumTexts.h"

namespace qor::changes {
namespace {

// Names the state and nothing else, in its text form, so callers can add further members before
// the object is applied.
Json stateChange(MatchState state) {
    return Json{{"state", toString(state)}};
}

// Clearing writes null: readers take it as no start time.
Json stateWithoutStartTime(MatchState state) {
    return Json{{"state", toString(state)}, {"startTime", nullptr}};
}

// Every listed match receives the same partial, so this suits only values that the whole list
// shares.
void setStates(TournamentDatabase& database, const FieldReader& fields, const Json& partial) {
    database.matches.updateAll(fields.get<std::vector<MatchId>>("matchIds"), partial);
}

// The active matches of these stages are gone already; their matches are open again.
void reopenActiveOfDiscipline(TournamentDatabase& database, const FieldReader& fields) {
    // The change names only the discipline. Its stages are resolved first, and the match store
    // then tells which of their matches count as active.
    std::vector<MatchId> ids;
    for (const Match& match :
         database.matches.getActiveByStageIds(stageIdsOf(database, fields.get<DisciplineId>("disciplineId")))) {
        ids.push_back(match.id);
    }
    // Written in one go after the loop, so the matches being walked are not altered while their
    // ids are collected.
    database.matches.updateAll(ids, stateChange(MatchState::Open));
}

}  // namespace

void applyToMatches(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::RemoveGroupData:
            database.matches.removeByGroupId(fields.get<GroupId>("groupId"));
            break;
        case ChangeKind::AddMatches:
            database.matches.addAll(fields.get<std::vector<Match>>("matches"));
            break;
        case ChangeKind::UpdateMatch:
            database.matches.update(fields.get<MatchId>("matchId"), fields.get<Json>("match"));
            break;
        case ChangeKind::RemoveMatches:
            database.matches.removeByIds(fields.get<std::vector<MatchId>>("matchIds"));
            break;
        case ChangeKind::PlanMatches:
            setStates(database, fields, stateChange(MatchState::Planned));
            break;
        case ChangeKind::AnnounceMatches: {
            Json partial = stateChange(MatchState::Running);
            // The start time comes from the change rather than from a clock, so applying the same
            // change again writes the same value to all its matches.
            partial["startTime"] = fields.get<std::string>("startTime");
            setStates(database, fields, partial);
            break;
        }
        case ChangeKind::UnannounceMatches:
            // Going back from running to planned must drop the start time that announcing had set;
            // a plain state change would not mention it.
            setStates(database, fields, stateWithoutStartTime(MatchState::Planned));
            break;
        case ChangeKind::UnplanMatches:
            setStates(database, fields, stateWithoutStartTime(MatchState::Open));
            break;
        case ChangeKind::RemoveActiveMatchesFromDiscipline:
            reopenActiveOfDiscipline(database, fields);
            break;
        case ChangeKind::ReplaceEntryInDiscipline:
            database.matches.replaceEntryInDiscipline(fields.get<std::vector<StageId>>("stageIds"),
                                                      fields.get<EntryId>("oldEntryId"),
                                                      fields.get<EntryId>("newEntryId"));
            break;
        default:
            break;
    }
}

}  // namespace qor::changes
