/*
 * Streams the structure of a tournament: stages, groups and rounds. Each answer follows the change
 * source of its own store, and the reader turns the given id into the value. Lists and numbers
 * listen without a filter, while lookups of a single item by its own id react only to that id.
 * Three trigger streams forward the changed ids directly, for callers that want to know that
 * something changed rather than what it is now.
 */
#include "engine/streams/DeclaredStream.h"
#include "engine/streams/RequireId.h"
#include "engine/streams/StreamFilters.h"
#include "engine/streams/SubjectStream.h"
#include "engine/streams/TournamentStreams.h"

namespace qor {

using streams::declare;
using streams::declareOptional;
using streams::on;
using streams::requireId;
using streams::sameId;

Stream<std::vector<Stage>> TournamentStreams::plannedStages(const TournamentId& tournamentId) const {
    return answerFor({on(db_.stages.changes)}, tournamentId, "Tournament id",
                     &TournamentReader::plannedStagesByTournament);
}

// Keyed to stage changes, as the stage is what links the given id to its disciplines.
Stream<DisciplineNames> TournamentStreams::disciplineNameByStage(const StageId& stageId) const {
    return answerFor({on(db_.stages.changes)}, stageId, "Stage id", &TournamentReader::disciplineNameByStage);
}

Stream<std::vector<DisciplineId>> TournamentStreams::disciplineIdsByStage(const StageId& stageId) const {
    return answerFor({on(db_.stages.changes)}, stageId, "Stage id", &TournamentReader::disciplineIdsByStage);
}

// The id is both the filter and the key of the read, so changes to other stages cause no read. The
// stream delivers plain stages, so foundFor has to handle the case where the read finds none.
Stream<Stage> TournamentStreams::stageById(const StageId& id) const {
    return foundFor<Stage>({on(db_.stages.changes, sameId(id))}, id, "Stage id", &TournamentReader::stageOrNullById);
}

Stream<std::vector<Stage>> TournamentStreams::stagesByDiscipline(const DisciplineId& disciplineId) const {
    return answerFor({on(db_.stages.changes)}, disciplineId, "Discipline id", &TournamentReader::stagesByDiscipline);
}

Stream<std::vector<Stage>> TournamentStreams::readyStages(const TournamentId& tournamentId) const {
    return answerFor({on(db_.stages.changes)}, tournamentId, "Tournament id", &TournamentReader::readyStages);
}

// Cannot filter by stage id, because a newly added stage may become the latest one and its id is
// not known beforehand. Any stage change therefore triggers the lookup.
Stream<Stage> TournamentStreams::latestStageByDiscipline(const DisciplineId& disciplineId) const {
    return foundFor<Stage>({on(db_.stages.changes)}, disciplineId, "Discipline id",
                           [](const TournamentReader& reader, const DisciplineId& id) {
                               return reader.latestStageOrNullByDiscipline(id);
                           });
}

// Does no read and applies no filter; the value is the id taken from the change itself.
Stream<StageId> TournamentStreams::anyStageTrigger() const {
    return streams::fromSubject(context_, db_.stages.changes);
}

Stream<std::vector<Group>> TournamentStreams::groupsByTournament(const TournamentId& tournamentId) const {
    return answerFor({on(db_.groups.changes)}, tournamentId, "Tournament id", &TournamentReader::groupsByTournament);
}

// The read works on a list of disciplines, so the single id is wrapped in braces.
Stream<std::vector<Group>> TournamentStreams::groupsByDiscipline(const DisciplineId& disciplineId) const {
    requireId(disciplineId, "Discipline id");
    return declare(context_, {{on(db_.groups.changes)}},
                   [this, disciplineId] { return reader_.groupsByDisciplines({disciplineId}); });
}

Stream<std::vector<Group>> TournamentStreams::groupsByStage(const StageId& stageId) const {
    return answerFor({on(db_.groups.changes)}, stageId, "Stage id", &TournamentReader::groupsByStage);
}

// Sets the failure mode to Complete, while the other foundFor lookups here keep the default. Code
// that subscribes to a group must be ready for the stream to end instead of failing.
Stream<Group> TournamentStreams::groupById(const GroupId& id) const {
    return foundFor<Group>({on(db_.groups.changes, sameId(id))}, id, "Group id", &TournamentReader::groupOrNullById,
                           streams::OnFailure::Complete);
}

// Depends on group changes only; edits to rounds do not refresh it, unlike lastRoundNumByGroup.
Stream<int> TournamentStreams::maxPlannedRoundsByGroup(const GroupId& groupId) const {
    return answerFor({on(db_.groups.changes)}, groupId, "groupId", &TournamentReader::maxPlannedRoundsByGroup);
}

Stream<int> TournamentStreams::minPlannedRoundsByGroup(const GroupId& groupId) const {
    return answerFor({on(db_.groups.changes)}, groupId, "groupId", &TournamentReader::minPlannedRoundsByGroup);
}

Stream<GroupId> TournamentStreams::anyGroupTrigger() const {
    return streams::fromSubject(context_, db_.groups.changes);
}

// Gives nested lists of round ids, whereas roundIdsByGroup gives a flat list for one group.
Stream<std::vector<std::vector<RoundId>>> TournamentStreams::roundIdsByStage(const StageId& stageId) const {
    return answerFor({on(db_.rounds.changes)}, stageId, "stage id", &TournamentReader::roundIdsByStage);
}

Stream<std::vector<RoundId>> TournamentStreams::roundIdsByGroup(const GroupId& groupId) const {
    return answerFor({on(db_.rounds.changes)}, groupId, "groupId", &TournamentReader::roundIdsByGroup);
}

Stream<Round> TournamentStreams::roundById(const RoundId& id) const {
    return foundFor<Round>({on(db_.rounds.changes, sameId(id))}, id, "Round id", &TournamentReader::roundOrNullById);
}

// Follows the round store, so it moves when rounds change, not when matches do.
Stream<int> TournamentStreams::lastRoundNumByGroup(const GroupId& groupId) const {
    return answerFor({on(db_.rounds.changes)}, groupId, "groupId", &TournamentReader::lastRoundNumberByGroup);
}

}  // namespace qor
