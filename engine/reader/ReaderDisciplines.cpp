/*
 * Looks up disciplines by id, tournament or stage and sorts them into planned and running by their
 * latest stage. The required lookup throws when nothing is found, and the optional one returns an
 * empty value. The planned and running lists start from disciplinesByTournament and keep its
 * order.
 */
#include "engine/reader/FoundOrThrow.h"
#include "engine/reader/TournamentReader.h"

namespace qor {

std::vector<Discipline> TournamentReader::disciplinesByTournament(const TournamentId& tournamentId) const {
    return db_.disciplines.findAll(tournamentId);
}

std::vector<Discipline> TournamentReader::disciplinesByIds(const std::vector<DisciplineId>& ids) const {
    return db_.disciplines.findByIds(ids);
}

Discipline TournamentReader::disciplineById(const DisciplineId& id) const {
    return reader::foundOrThrow(db_.disciplines.findById(id), "Discipline", id);
}

// An empty id means no discipline and is answered without asking the store.
std::optional<Discipline> TournamentReader::disciplineOrNullById(const DisciplineId& id) const {
    if (id.empty()) return std::nullopt;
    return db_.disciplines.findById(id);
}

// In the order the stage names them.
std::vector<Discipline> TournamentReader::disciplinesByStage(const StageId& stageId) const {
    std::vector<Discipline> disciplines;
    // The loop refers to a member of the returned stage, which stays alive until the loop ends.
    for (const auto& disciplineId : stageById(stageId).disciplineIds) {
        // Ids without a stored discipline are skipped, so the result can be shorter than the
        // stage's list.
        if (auto discipline = db_.disciplines.findById(disciplineId)) disciplines.push_back(std::move(*discipline));
    }
    return disciplines;
}

// Joins the short names, so "A" and "B" give "A, B". The full name is filled only when exactly one
// discipline is found.
DisciplineNames TournamentReader::disciplineNameByStage(const StageId& stageId) const {
    const std::vector<Discipline> disciplines = disciplinesByStage(stageId);
    DisciplineNames names;
    for (const auto& discipline : disciplines) {
        if (!names.shortName.empty()) names.shortName += ", ";
        names.shortName += discipline.shortName;
    }
    if (disciplines.size() == 1) names.name = disciplines.front().name;
    return names;
}

// Unlike disciplinesByStage, returns the ids without checking that the disciplines exist, and
// gives an empty list for an unknown stage.
std::vector<DisciplineId> TournamentReader::disciplineIdsByStage(const StageId& stageId) const {
    const std::optional<Stage> stage = stageOrNullById(stageId);
    return stage ? stage->disciplineIds : std::vector<DisciplineId>{};
}

EntryType TournamentReader::entryTypeByDisciplineId(const DisciplineId& disciplineId) const {
    return disciplineById(disciplineId).entryType;
}

std::vector<Discipline> TournamentReader::plannedDisciplinesByTournament(const TournamentId& tournamentId) const {
    std::vector<Discipline> planned;
    for (auto& discipline : disciplinesByTournament(tournamentId)) {
        const std::optional<Stage> latest = latestStageOrNullByDiscipline(discipline.id);
        // A discipline without a stage appears in neither the planned nor the running list.
        if (latest && latest->state == StageState::Planned) planned.push_back(std::move(discipline));
    }
    return planned;
}

std::vector<Discipline> TournamentReader::runningDisciplinesByTournament(
    const TournamentId& tournamentId, const RunningDisciplinesOptions& options) const {
    std::vector<Discipline> running;
    for (auto& discipline : disciplinesByTournament(tournamentId)) {
        // An absent finished flag counts as not finished. Testing it first saves the stage lookup.
        if (options.excludeFinished && discipline.finished.value_or(false)) continue;
        const std::optional<Stage> latest = latestStageOrNullByDiscipline(discipline.id, false);
        // Every state but Planned counts as running, even a latest stage that is Finished; only
        // the flag above can leave such a discipline out.
        if (latest && latest->state != StageState::Planned) running.push_back(std::move(discipline));
    }
    return running;
}

}  // namespace qor
