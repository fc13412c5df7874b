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
    requireId(tournamentId, "Tournament id");
    return declare(context_, {{on(db_.stages.changes)}},
                   [this, tournamentId] { return reader_.plannedStagesByTournament(tournamentId); });
}

Stream<DisciplineNames> TournamentStreams::disciplineNameByStage(const StageId& stageId) const {
    requireId(stageId, "Stage id");
    return declare(context_, {{on(db_.stages.changes)}},
                   [this, stageId] { return reader_.disciplineNameByStage(stageId); });
}

Stream<std::vector<DisciplineId>> TournamentStreams::disciplineIdsByStage(const StageId& stageId) const {
    requireId(stageId, "Stage id");
    return declare(context_, {{on(db_.stages.changes)}},
                   [this, stageId] { return reader_.disciplineIdsByStage(stageId); });
}

Stream<Stage> TournamentStreams::stageById(const StageId& id) const {
    requireId(id, "Stage id");
    return declareOptional<Stage>(context_, {{on(db_.stages.changes, sameId(id))}},
                                  [this, id] { return reader_.stageOrNullById(id); });
}

Stream<std::vector<Stage>> TournamentStreams::stagesByDiscipline(const DisciplineId& disciplineId) const {
    requireId(disciplineId, "Discipline id");
    return declare(context_, {{on(db_.stages.changes)}},
                   [this, disciplineId] { return reader_.stagesByDiscipline(disciplineId); });
}

Stream<std::vector<Stage>> TournamentStreams::readyStages(const TournamentId& tournamentId) const {
    requireId(tournamentId, "Tournament id");
    return declare(context_, {{on(db_.stages.changes)}},
                   [this, tournamentId] { return reader_.readyStages(tournamentId); });
}

Stream<Stage> TournamentStreams::latestStageByDiscipline(const DisciplineId& disciplineId) const {
    requireId(disciplineId, "Discipline id");
    return declareOptional<Stage>(context_, {{on(db_.stages.changes)}},
                                  [this, disciplineId] { return reader_.latestStageOrNullByDiscipline(disciplineId); });
}

Stream<StageId> TournamentStreams::anyStageTrigger() const { return streams::fromSubject(context_, db_.stages.changes); }

Stream<std::vector<Group>> TournamentStreams::groupsByTournament(const TournamentId& tournamentId) const {
    requireId(tournamentId, "Tournament id");
    return declare(context_, {{on(db_.groups.changes)}},
                   [this, tournamentId] { return reader_.groupsByTournament(tournamentId); });
}

Stream<std::vector<Group>> TournamentStreams::groupsByDiscipline(const DisciplineId& disciplineId) const {
    requireId(disciplineId, "Discipline id");
    return declare(context_, {{on(db_.groups.changes)}},
                   [this, disciplineId] { return reader_.groupsByDisciplines({disciplineId}); });
}

Stream<std::vector<Group>> TournamentStreams::groupsByStage(const StageId& stageId) const {
    requireId(stageId, "Stage id");
    return declare(context_, {{on(db_.groups.changes)}}, [this, stageId] { return reader_.groupsByStage(stageId); });
}

Stream<Group> TournamentStreams::groupById(const GroupId& id) const {
    requireId(id, "Group id");
    return declareOptional<Group>(context_, {{on(db_.groups.changes, sameId(id))}, streams::OnFailure::Complete},
                                  [this, id] { return reader_.groupOrNullById(id); });
}

Stream<int> TournamentStreams::maxPlannedRoundsByGroup(const GroupId& groupId) const {
    requireId(groupId, "groupId");
    return declare(context_, {{on(db_.groups.changes)}},
                   [this, groupId] { return reader_.maxPlannedRoundsByGroup(groupId); });
}

Stream<int> TournamentStreams::minPlannedRoundsByGroup(const GroupId& groupId) const {
    requireId(groupId, "groupId");
    return declare(context_, {{on(db_.groups.changes)}},
                   [this, groupId] { return reader_.minPlannedRoundsByGroup(groupId); });
}

Stream<GroupId> TournamentStreams::anyGroupTrigger() const { return streams::fromSubject(context_, db_.groups.changes); }

Stream<std::vector<std::vector<RoundId>>> TournamentStreams::roundIdsByStage(const StageId& stageId) const {
    requireId(stageId, "stage id");
    return declare(context_, {{on(db_.rounds.changes)}}, [this, stageId] { return reader_.roundIdsByStage(stageId); });
}

Stream<std::vector<RoundId>> TournamentStreams::roundIdsByGroup(const GroupId& groupId) const {
    requireId(groupId, "groupId");
    return declare(context_, {{on(db_.rounds.changes)}}, [this, groupId] { return reader_.roundIdsByGroup(groupId); });
}

Stream<Round> TournamentStreams::roundById(const RoundId& id) const {
    requireId(id, "Round id");
    return declareOptional<Round>(context_, {{on(db_.rounds.changes, sameId(id))}},
                                  [this, id] { return reader_.roundOrNullById(id); });
}

Stream<int> TournamentStreams::lastRoundNumByGroup(const GroupId& groupId) const {
    requireId(groupId, "groupId");
    return declare(context_, {{on(db_.rounds.changes)}},
                   [this, groupId] { return reader_.lastRoundNumberByGroup(groupId); });
}

}  // namespace qor
