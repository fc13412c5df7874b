/*
 * Turns a change about rounds into one call on the round store. A new round is parsed as a
 * complete Round, an update passes its JSON on unparsed with the round's id, and removing a
 * group's data drops the rounds by group id without naming them one by one.
 */
#include "engine/changes/appliers/RoundApplier.h"

#include "engine/changes/appliers/ChangeFieldReader.h"

namespace qor::changes {

void applyToRounds(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::RemoveGroupData:
            database.rounds.removeByGroupId(fields.get<GroupId>("groupId"));
            break;
        case ChangeKind::AddRound:
            database.rounds.add(fields.get<Round>("round"));
            break;
        case ChangeKind::UpdateRound:
            database.rounds.update(fields.get<RoundId>("roundId"), fields.get<Json>("round"));
            break;
        case ChangeKind::RemoveRound:
            database.rounds.remove(fields.get<RoundId>("roundId"));
            break;
        default:
            break;
    }
}

}  // namespace qor::changes
