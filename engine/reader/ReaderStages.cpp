/*
 * Answers questions about stages. Plain lookups go straight to the repositories, while the running
 * and planned lists are worked out here: load the tournament's stages, drop those in an unwanted
 * state, then keep the latest one left for each discipline. Filtering has to come first, or a
 * cancelled stage would hide an earlier one of the same discipline.
 */
#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/reader/FoundOrThrow.h"
#include "engine/reader/TournamentReader.h"
#include "engine/store/NotFoundError.h"

namespace qor {
namespace {

// Per discipline the last of the stages (given by order) that contains it,
// each stage once, in the order in which the disciplines are first met.
std::vector<Stage> latestStagePerDiscipline(const std::vector<Stage>& stagesByOrder) {
    std::vector<DisciplineId> disciplinesMet;
    std::unordered_map<DisciplineId, const Stage*> latest;
    for (const auto& stage : stagesByOrder) {
        for (const auto& disciplineId : stage.disciplineIds) {
            // This test must come before the assignment below, which creates the key and would
            // make every discipline look already met.
            if (!latest.count(disciplineId)) disciplinesMet.push_back(disciplineId);
            // A later stage overwrites an earlier one, so the result depends on ascending input.
            // With S1 holding A and B, then S2 holding A, the map ends as A to S2 and B to S1, and
            // the result is S2, S1. The pointers refer to the caller's vector, which must stay
            // unchanged until the copies are made.
            latest[disciplineId] = &stage;
        }
    }
    std::vector<Stage> stages;
    for (const auto& disciplineId : disciplinesMet) {
        const Stage& stage = *latest.at(disciplineId);
        // A stage that is the latest for several disciplines comes up once for each of them.
        const bool listed =
            std::any_of(stages.begin(), stages.end(), [&stage](const Stage& each) { return each.id == stage.id; });
        if (!listed) stages.push_back(stage);
    }
    return stages;
}

}  // namespace

Stage TournamentReader::stageById(const StageId& id) const {
    return reader::foundOrThrow(db_.stages.findById(id), "Stage", id);
}

std::optional<Stage> TournamentReader::stageOrNullById(const StageId& id) const {
    return db_.stages.findById(id);
}

std::vector<Stage> TournamentReader::stagesByTournament(const TournamentId& tournamentId) const {
    return db_.stages.findByTournament(tournamentId);
}

std::vector<Stage> TournamentReader::stagesByDiscipline(const DisciplineId& disciplineId) const {
    return db_.stages.findByDiscipline(disciplineId);
}

std::vector<Stage> TournamentReader::stagesByDisciplines(const std::vector<DisciplineId>& disciplineIds) const {
    return db_.stages.findByDisciplines(disciplineIds);
}

std::vector<StageId> TournamentReader::stageIdsByEntryId(const EntryId& entryId) const {
    return db_.entries.findStageIdsByEntryId(entryId);
}

Stage TournamentReader::latestStageByDiscipline(const DisciplineId& disciplineId, bool includeCancelled) const {
    std::optional<Stage> stage = latestStageOrNullByDiscipline(disciplineId, includeCancelled);
    if (!stage) throw store::NotFoundError("No stage found for discipline " + disciplineId.str());
    return std::move(*stage);
}

std::optional<Stage> TournamentReader::latestStageOrNullByDiscipline(const DisciplineId& disciplineId,
                                                                     bool includeCancelled) const {
    return db_.stages.findLatestByDiscipline(disciplineId, includeCancelled);
}

std::optional<Stage> TournamentReader::previousStageOrNull(const StageId& stageId) const {
    const std::optional<Stage> stage = stageOrNullById(stageId);
    // An unknown id gives none here instead of failing, and order 0 is treated as having nothing
    // before it.
    if (!stage || stage->order == 0) return std::nullopt;
    return db_.stages.findOneBeforeThisOrder(stage->disciplineIds, stage->order);
}

std::vector<Stage> TournamentReader::runningStagesByTournament(const TournamentId& tournamentId,
                                                               const RunningStagesOptions& options) const {
    std::vector<Stage> underWay = stagesByTournament(tournamentId);
    // Cancelled stages go whatever the options say; any state other than cancelled and planned
    // stays.
    std::erase_if(underWay, [&options](const Stage& stage) {
        return stage.state == StageState::Cancelled || (stage.state == StageState::Planned && !options.includePlanned);
    });
    std::vector<Stage> stages = latestStagePerDiscipline(underWay);
    const auto finished = [this](const Stage& stage) { return isStageOfFinishedDisciplines(stage); };
    // Excluding wins when both options are set, since nothing finished is then left to move to the
    // end.
    if (options.excludeFinishedDisciplines) {
        std::erase_if(stages, finished);
    } else if (options.finishedDisciplinesLast) {
        // The stable form keeps the order inside both halves: finished F1, open R1, finished F2,
        // open R2 becomes R1, R2, F1, F2.
        std::stable_partition(stages.begin(), stages.end(),
                              [&finished](const Stage& stage) { return !finished(stage); });
    }
    return stages;
}

bool TournamentReader::isStageOfFinishedDisciplines(const Stage& stage) const {
    // One unfinished discipline is enough to keep the stage open, and a discipline that is not
    // stored or has no finished flag counts as unfinished. A stage without disciplines gives true.
    return std::all_of(stage.disciplineIds.begin(), stage.disciplineIds.end(), [this](const DisciplineId& id) {
        const std::optional<Discipline> discipline = db_.disciplines.findById(id);
        return discipline && discipline->finished.value_or(false);
    });
}

std::vector<Stage> TournamentReader::plannedStagesByTournament(const TournamentId& tournamentId) const {
    std::vector<Stage> planned = stagesByTournament(tournamentId);
    // Only planned stages are compared, so a discipline is listed even if another of its stages is
    // already being played.
    std::erase_if(planned, [](const Stage& stage) { return stage.state != StageState::Planned; });
    return latestStagePerDiscipline(planned);
}

std::vector<Stage> TournamentReader::readyStages(const TournamentId& tournamentId) const {
    return db_.stages.findReadyByTournament(tournamentId);
}

StandingsConfig TournamentReader::standingsConfigByStage(const StageId& stageId) const {
    return stageById(stageId).standingsConfig;
}

}  // namespace qor
