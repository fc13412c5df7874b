/*
 * Carries out the discipline-wide operations by looking up stages through the context's reader and
 * handing most changes to a StageManager built for the stage in question. Only the context and two
 * ids are kept between calls, so each method works from a fresh read of the store. Methods that
 * begin with requireDiscipline stop with a LifecycleError before their first write when the id is
 * unknown. A stage can belong to several disciplines, which is why ending, resuming and deleting
 * have rules for shared ones.
 */
#include "competition/lifecycle/DisciplineManager.h"

#include <algorithm>

#include "competition/lifecycle/LifecycleError.h"
#include "competition/lifecycle/SeedEntries.h"
#include "competition/lifecycle/StageManager.h"
#include "competition/modes/ModeRegistry.h"

namespace qor {
namespace {

// The comparison is exact and case-sensitive; a mode outside this list makes createSeededRounds
// throw before createMode is reached.
bool isBracketMode(const std::string& mode) {
    return mode == "elimination" || mode == "double_elimination" || mode == "direct_playoffs" ||
           mode == "lord_have_mercy";
}

}  // namespace

// Callers that ignore the returned record use this purely as an existence check ahead of their
// writes.
Discipline DisciplineManager::requireDiscipline() const {
    std::optional<Discipline> discipline = context_.reader.disciplineOrNullById(disciplineId_);
    if (!discipline) throw LifecycleError("Discipline not found");
    return *discipline;
}

// Whether another discipline of the stage is (or is not) finished.
bool DisciplineManager::sharedWith(const Stage& stage, bool finished) const {
    for (const DisciplineId& other : stage.disciplineIds) {
        // With its own id skipped, a stage of this discipline alone gives false for either value
        // of finished.
        if (other == disciplineId_) continue;
        const std::optional<Discipline> sibling = context_.reader.disciplineOrNullById(other);
        // An unset finished counts as false, and a sibling id without a stored record matches
        // neither question.
        if (sibling && sibling->finished.value_or(false) == finished) return true;
    }
    return false;
}

void DisciplineManager::endRunningStage(const std::optional<StageId>& exceptStageId) {
    for (const Stage& stage : context_.reader.stagesByDiscipline(disciplineId_)) {
        // An empty exceptStageId differs from every stage id, so without an exception each running
        // stage is ended. Stages in other states are left alone.
        if (stage.state == StageState::Running && stage.id != exceptStageId)
            StageManager(context_, stage.id).endStage();
    }
}

void DisciplineManager::unprepareAllStages() {
    const std::vector<Stage> stages = context_.reader.stagesByDiscipline(disciplineId_);
    // Walks from the back of the list down to index 1, so later stages go before the ones they
    // follow. The comparison happens before the decrement: 3 stages visit 2, then 1, while 0 or 1
    // stage never enters the loop.
    for (std::size_t index = stages.size(); index-- > 1;) StageManager(context_, stages[index].id).deleteStage();
    if (!stages.empty()) StageManager(context_, stages.front().id).unprepare();
}

Schedule DisciplineManager::createSeededRounds(const GroupSeed& seed) const {
    if (!isBracketMode(seed.tournamentMode)) throw LifecycleError("Unsupported tournament mode");
    return createMode(seed.tournamentMode)->initializeFromSeed(seed.seed, seed.options);
}

Stage DisciplineManager::createStageFromSeeds(const std::string& name, const StandingsConfig& standingsConfig,
                                              const std::vector<GroupSeed>& seeds) {
    requireDiscipline();
    Json fields = {{"name", name}, {"state", "planned"}, {"standingsConfig", standingsConfig.toJson()}};
    if (!seeds.empty()) {
        // The stage takes its mode and options from the first seed alone; without seeds both
        // fields are left out.
        fields["tournamentMode"] = seeds.front().tournamentMode;
        fields["options"] = seeds.front().options.toJson();
    }
    // The stage has to be stored first, because assigning entries and initializing from the seeds
    // both need its id.
    const Stage stage = context_.writer.addStage(tournamentId_, {disciplineId_}, fields);
    std::vector<EntryId> entryIds;
    for (const GroupSeed& seed : seeds) {
        for (const EntryId& id : seedEntryIds(seed.seed)) {
            // An entry found in several seeds is listed once, at its first appearance: seeds with
            // A, B and B, C give A, B, C.
            if (std::find(entryIds.begin(), entryIds.end(), id) == entryIds.end()) entryIds.push_back(id);
        }
    }
    context_.writer.assignEntries(entryIds, tournamentId_, disciplineId_, stage.id, std::nullopt, false);
    StageManager(context_, stage.id).initializeFromSeeds(seeds);
    // Read again because the copy above dates from before the seeds were applied.
    return context_.reader.stageById(stage.id);
}

void DisciplineManager::addEntries(const std::vector<Entry>& entries, const std::optional<StageId>& stageId,
                                   const std::optional<GroupId>& groupId) {
    requireDiscipline();
    if (stageId) {
        // A given but unknown stage is an error; it does not fall back to the latest stage.
        if (!context_.reader.stageOrNullById(*stageId)) throw LifecycleError("Stage not found");
        return StageManager(context_, *stageId).addEntries(entries, disciplineId_, groupId);
    }
    if (const std::optional<Stage> latest = context_.reader.latestStageOrNullByDiscipline(disciplineId_))
        return StageManager(context_, latest->id).addEntries(entries, disciplineId_, groupId);
    // Reached only when the discipline has no stage yet, so a given groupId has no effect here.
    context_.writer.addEntriesToDiscipline(entries, tournamentId_, disciplineId_);
}

void DisciplineManager::deactivateEntry(const EntryId& entryId) {
    requireDiscipline();
    context_.writer.deactivateEntry(entryId, disciplineId_);
}

void DisciplineManager::reactivateEntry(const EntryId& entryId) {
    requireDiscipline();
    context_.writer.reactivateEntry(entryId, disciplineId_);
}

void DisciplineManager::endTournament() {
    requireDiscipline();
    for (const Stage& stage : context_.reader.stagesByDiscipline(disciplineId_))
        StageManager(context_, stage.id).endStage();
    // Written after the stages have ended, so an exception from one of them leaves the discipline
    // unfinished.
    context_.writer.updateDiscipline(disciplineId_, {{"finished", true}});
}

void DisciplineManager::resumeTournament() {
    if (requireDiscipline().finished.value_or(false)) return;
    // Passing true leaves the stage as it is when a finished sibling discipline shares it.
    resumeLatestStage(true);
}

void DisciplineManager::endAllStages(bool skipSharedStagesWithUnfinishedSiblings) {
    for (const Stage& stage : context_.reader.stagesByDiscipline(disciplineId_)) {
        // With the flag set, a shared stage stays open while another of its disciplines is
        // unfinished.
        if (skipSharedStagesWithUnfinishedSiblings && sharedWith(stage, false)) continue;
        StageManager(context_, stage.id).endStage();
    }
}

// Touches the latest stage only; earlier ones keep their state, and a discipline without stages is
// a no-op.
void DisciplineManager::resumeLatestStage(bool skipSharedStageWithFinishedSiblings) {
    const std::optional<Stage> latest = context_.reader.latestStageOrNullByDiscipline(disciplineId_);
    if (!latest) return;
    if (skipSharedStageWithFinishedSiblings && sharedWith(*latest, true)) return;
    StageManager(context_, latest->id).resumeStage();
}

void DisciplineManager::deleteDiscipline() {
    requireDiscipline();
    for (const Stage& stage : context_.reader.stagesByDiscipline(disciplineId_)) {
        // Deleting A removes a stage that lists only A, while a stage listing A and B stays and
        // keeps B.
        if (stage.disciplineIds.size() <= 1) {
            StageManager(context_, stage.id).deleteStage();
            continue;
        }
        std::vector<DisciplineId> others;
        for (const DisciplineId& id : stage.disciplineIds) {
            if (id != disciplineId_) others.push_back(id);
        }
        Json ids = Json::array();
        for (const DisciplineId& id : others) ids.push_back(id.str());
        context_.writer.updateStage(stage.id, {{"disciplineIds", ids}});
        // Groups carry their own disciplineIds, so they need the same reduced list or they would
        // still name the deleted discipline.
        for (const Group& group : context_.reader.groupsByStage(stage.id))
            context_.writer.updateGroup(group.id, {{"disciplineIds", ids}});
    }
    // Comes last: if a step above throws, requireDiscipline still finds the record when the
    // deletion is run again.
    context_.writer.deleteDiscipline(disciplineId_);
}

}  // namespace qor
