// Disciplines, stages and groups.
#include "competition/lifecycle/DisciplineManager.h"
#include "competition/lifecycle/LifecycleError.h"
#include "competition/manager/RunOperation.h"
#include "competition/manager/TournamentManager.h"
#include "competition/modes/ModeRegistry.h"
#include "competition/standings/StandingsService.h"
#include "engine/errors/CoreErrors.h"

namespace qor {
// Creates a discipline and its first stage within one operation. The discipline comes first
// because the stage needs its id, and the result is the discipline, not the stage.
Promise<Discipline> TournamentManager::addDisciplineWithStage(const std::string& name, const std::string& shortName,
                                                              const std::string& stageName, EntryType entryType,
                                                              const std::string& mode, const Json& stageOptions,
                                                              const Json& standingsConfig, const Json& extra) {
    return run("ADD_DISCIPLINE_WITH_STAGE", false,
               [this, name, shortName, stageName, entryType, mode, stageOptions, standingsConfig, extra] {
                   // Starting from extra lets the named arguments win: a name inside extra is
                   // replaced by the name parameter, while keys that do not clash are kept.
                   Json fields = extra;
                   fields.update({{"name", name}, {"shortName", shortName}, {"entryType", toString(entryType)}});
                   const Discipline discipline = persistence_.writer.addDiscipline(tournamentId, fields);
                   persistence_.writer.addStage(tournamentId, {discipline.id},
                                                {{"name", stageName},
                                                 {"tournamentMode", mode},
                                                 {"options", stageOptions},
                                                 {"standingsConfig", standingsConfig}});
                   return discipline;
               });
}

// Adds the discipline without a stage. Until one is added, addGroup without a stage id fails for
// it with "Stage not found". As in addDisciplineWithStage, the named arguments override the same
// keys in extra.
Promise<Discipline> TournamentManager::addDiscipline(const std::string& name, const std::string& shortName,
                                                     EntryType entryType, const Json& extra) {
    return run("ADD_DISCIPLINE", false, [this, name, shortName, entryType, extra] {
        Json fields = extra;
        fields.update({{"name", name}, {"shortName", shortName}, {"entryType", toString(entryType)}});
        return persistence_.writer.addDiscipline(tournamentId, fields);
    });
}

Promise<Discipline> TournamentManager::updateDiscipline(const DisciplineId& disciplineId, const Json& changes) {
    return run("UPDATE_DISCIPLINE", false,
               [this, disciplineId, changes] { return persistence_.writer.updateDiscipline(disciplineId, changes); });
}

// Deletes a discipline and then tidies up the entries that belonged to it, both the registered
// ones and those still in pre-registration.
Promise<void> TournamentManager::deleteDiscipline(const DisciplineId& disciplineId) {
    return run("DELETE_DISCIPLINE", false, [this, disciplineId] {
        if (!persistence_.reader.disciplineOrNullById(disciplineId)) throw LifecycleError("Discipline not found");
        // Both id lists are read before the deletion because they are looked up through the
        // discipline, which is gone afterwards.
        const std::vector<EntryId> entryIds = persistence_.reader.entryIdsByDiscipline(disciplineId, true);
        const std::vector<EntryId> waiting = persistence_.reader.preRegistrationEntryIdsByDiscipline(disciplineId);
        DisciplineManager(context(), tournamentId, disciplineId).deleteDiscipline();
        // The orphan checks run after the deletion, so they judge each entry by what is left of
        // the tournament.
        for (const EntryId& entryId : entryIds) removeIfOrphaned(entryId);
        for (const EntryId& entryId : waiting) removeIfOrphaned(entryId);
    });
}

// Applies the options to the existing groups of one discipline and recalculates each group
// straight after its write. The stage records are not changed.
Promise<void> TournamentManager::updateOptionsForDiscipline(const DisciplineId& disciplineId, const Json& options) {
    return run("UPDATE_DISCIPLINE_OPTIONS", true, [this, disciplineId, options] {
        for (const Group& group : persistence_.reader.groupsByDisciplines({disciplineId})) {
            // The merge keeps options that the caller does not mention: {a: 1, b: 2} updated with
            // {b: 3} gives {a: 1, b: 3}. A group without options starts from an empty object and
            // ends up with just the given ones.
            Json merged = group.options ? group.options->toJson() : Json::object();
            merged.update(options);
            persistence_.writer.updateGroup(group.id, {{"options", merged}});
            StandingsService::recalculateGroup(persistence_.reader, persistence_.writer, group.id);
        }
    });
}

// The order of disciplineIds matters, because checkPrerequisitesForNextStage treats the first one
// as the main discipline. An empty list is not rejected here, but that check later throws for such
// a stage.
Promise<Stage> TournamentManager::addStage(const std::string& name, const std::string& mode,
                                           const Json& standingsConfig, const Json& options,
                                           const std::vector<DisciplineId>& disciplineIds) {
    return run("ADD_STAGE", false, [this, name, mode, standingsConfig, options, disciplineIds] {
        return persistence_.writer.addStage(
            tournamentId, disciplineIds,
            {{"name", name}, {"tournamentMode", mode}, {"options", options}, {"standingsConfig", standingsConfig}});
    });
}

// Passes the changes on without recalculating standings. For a new standings configuration use
// updateStandingsConfig, which does both.
Promise<Stage> TournamentManager::updateStage(const StageId& stageId, const Json& changes) {
    return run("UPDATE_STAGE", false,
               [this, stageId, changes] { return persistence_.writer.updateStage(stageId, changes); });
}

// Merges options as updateOptionsForDiscipline does, but selects the groups by stage. The options
// stored on the stage itself stay as they are.
Promise<void> TournamentManager::updateOptionsForStage(const StageId& stageId, const Json& options) {
    return run("UPDATE_STAGE_OPTIONS", true, [this, stageId, options] {
        for (const Group& group : persistence_.reader.groupsByStage(stageId)) {
            Json merged = group.options ? group.options->toJson() : Json::object();
            merged.update(options);
            persistence_.writer.updateGroup(group.id, {{"options", merged}});
            StandingsService::recalculateGroup(persistence_.reader, persistence_.writer, group.id);
        }
    });
}

Promise<void> TournamentManager::updateStandingsConfig(const StageId& stageId, const Json& config) {
    return run("UPDATE_STANDINGS_CONFIG", false, [this, stageId, config] {
        if (!persistence_.reader.stageOrNullById(stageId)) throw LifecycleError("Stage not found");
        // The configuration has to be stored first: recalculateStage receives only the reader, the
        // writer and the stage id, so it cannot see the new value any other way.
        persistence_.writer.updateStage(stageId, {{"standingsConfig", config}});
        StandingsService::recalculateStage(persistence_.reader, persistence_.writer, stageId);
    });
}

Promise<void> TournamentManager::deleteStage(const StageId& stageId) {
    return run("DELETE_STAGE", false, [this, stageId] {
        if (!persistence_.reader.stageOrNullById(stageId)) throw LifecycleError("Stage not found");
        StageManager(context(), stageId).deleteStage();
    });
}

// Tells whether the stage has enough suitable entries. It returns true or throws, never false, so
// callers have to handle the exception to learn of a failure.
bool TournamentManager::checkPrerequisitesForNextStage(const StageId& stageId) {
    log_->info("CHECK_NEXT_STAGE", stageId.str());
    // This method does not go through run, so it writes its own log line and prepares the
    // transaction itself before the first read.
    persistence_.prepareTransaction("CHECK_NEXT_STAGE");
    const std::optional<Stage> stage = persistence_.reader.stageOrNullById(stageId);
    if (!stage) throw LifecycleError("Stage not found");
    // The first discipline of the stage acts as the main one. Its entry type is used for the check
    // and its names for the error, even when the stage joins several disciplines.
    if (stage->disciplineIds.empty()) throw LifecycleError("Main discipline not found");
    const std::optional<Discipline> main = persistence_.reader.disciplineOrNullById(stage->disciplineIds.front());
    if (!main) throw LifecycleError("Main discipline not found");
    // Entries of all the stage's disciplines are pooled, so two disciplines with 3 and 5 entries
    // are checked as one field of 8.
    std::vector<EntryId> active;
    for (const DisciplineId& disciplineId : stage->disciplineIds) {
        for (const EntryId& id : persistence_.reader.entryIdsByDiscipline(disciplineId)) active.push_back(id);
    }
    if (!createMode(stage->tournamentMode)->isCheckInValid(main->entryType, active))
        throw NotEnoughEntriesError(main->name, main->shortName);
    return true;
}

// Ends what is running in the stage's disciplines, starts the stage and then brings courts and
// tournament state into line. It does not open an operation of its own; startStages and forceStage
// call it from inside theirs.
Promise<void> TournamentManager::startStage(const StageId& stageId, const StageStartOptions& options) {
    requireTournament();
    const std::optional<Stage> stage = persistence_.reader.stageOrNullById(stageId);
    if (!stage) throw LifecycleError("Stage not found");
    // A running stage counts as success and nothing is touched, so listing the same stage twice in
    // startStages does no harm once the first start has set it running.
    if (stage->state == StageState::Running) return Promise<void>::resolved(lock_.scheduler());
    // This has to come before the start, so that the disciplines' previous stage is closed when
    // the new one begins.
    for (const DisciplineId& disciplineId : stage->disciplineIds)
        DisciplineManager(context(), tournamentId, disciplineId).endRunningStage(stageId);
    return StageManager(context(), stageId).start(options).then([this, stageId] {
        // The stage is read again because the copy loaded above still holds the state from before
        // the start.
        const Stage started = persistence_.reader.stageById(stageId);
        CourtManager(context()).moveCourtsToStage(stageId);
        // A stage still creating its groups also counts as under way. The tournament is written
        // only if it is not yet running, which avoids a needless update when a second stage
        // starts. Courts are moved in either case.
        const bool underWay = started.state == StageState::Running || started.state == StageState::GroupCreation;
        if (underWay && persistence_.reader.tournamentState(tournamentId) != TournamentState::Running)
            persistence_.writer.updateTournament(tournamentId, {{"state", "running"}});
    });
}

// Starts the stages strictly one after another. Order matters, because startStage ends the running
// stage of each discipline it touches, so a later stage in the list can close an earlier one that
// shares a discipline.
Promise<void> TournamentManager::startStages(const std::vector<StageId>& stageIds, const StageStartOptions& options) {
    return run("START_STAGES", true, [this, stageIds, options] {
        // The resolved promise gives the loop something to attach to, and is also the result for
        // an empty list. For stages A and B the chain becomes: resolved, start A, start B.
        Promise<void> chain = Promise<void>::resolved(lock_.scheduler());
        for (const StageId& stageId : stageIds)
            chain = chain.then([this, stageId, options] { return startStage(stageId, options); });
        return chain;
    });
}

// Starts a stage with the force option, optionally clearing away the stages that come after it.
Promise<void> TournamentManager::forceStage(const StageId& stageId, bool deleteLater) {
    return run("FORCE_STAGE", true, [this, stageId, deleteLater] {
        const std::optional<Stage> stage = persistence_.reader.stageOrNullById(stageId);
        if (!stage) throw LifecycleError("Stage not found");
        if (deleteLater) {
            for (const Stage& later : persistence_.reader.stagesByDisciplines(stage->disciplineIds)) {
                // Only a strictly higher order is deleted: forcing stage 2 of 1, 2 and 3 removes 3
                // and keeps 1 and 2. This happens before startStage, so later stages go even if
                // the target is already running and the start does nothing.
                if (later.order > stage->order) StageManager(context(), later.id).deleteStage();
            }
        }
        return startStage(stageId, {.skipGroupCreation = false, .force = true});
    });
}

// Adds a group to the given stage, or to the first stage the reader returns for the discipline
// when no stage is named.
Promise<Group> TournamentManager::addGroup(const DisciplineId& disciplineId, const std::optional<StageId>& stageId,
                                           const std::string& name, const Json& options,
                                           const std::optional<std::string>& mode) {
    return run("ADD_GROUP", false, [this, disciplineId, stageId, name, options, mode] {
        if (!persistence_.reader.disciplineOrNullById(disciplineId)) throw LifecycleError("Discipline not found");
        std::optional<StageId> target = stageId;
        if (!target) {
            const std::vector<Stage> stages = persistence_.reader.stagesByDiscipline(disciplineId);
            if (!stages.empty()) target = stages.front().id;
        }
        // Covers two cases with one error: a discipline that has no stage to fall back on, and a
        // given stage id that does not exist.
        if (!target || !persistence_.reader.stageOrNullById(*target)) throw LifecycleError("Stage not found");
        return StageManager(context(), *target).addGroup(name, options, mode);
    });
}

Promise<void> TournamentManager::removeGroup(const GroupId& groupId) {
    return run("REMOVE_GROUP", false, [this, groupId] {
        const std::optional<Group> group = persistence_.reader.groupOrNullById(groupId);
        if (!group) throw LifecycleError("Group not found");
        // The stage is loaded before anything is removed, so a missing stage stops the operation
        // with the group still in place.
        const std::optional<Stage> stage = persistence_.reader.stageOrNullById(group->stageId);
        if (!stage) throw LifecycleError("Stage not found");
        persistence_.writer.removeGroup(groupId);
        // Only modes with a poule bracket have their groups renamed; in other modes the remaining
        // names keep their gaps.
        if (!modeConfig(stage->tournamentMode).pouleBracket) return;
        // Names are given afresh in reader order, so removing B from A, B and C leaves A and C,
        // and C becomes B.
        int position = 0;
        for (const Group& remaining : persistence_.reader.groupsByStage(stage->id))
            persistence_.writer.updateGroup(remaining.id, {{"name", std::string(1, static_cast<char>('A' + position++))}});
    });
}

// Builds a stage whose groups are filled from the given seeds, including entries that the seeds
// bring along and that are not yet stored.
Promise<Stage> TournamentManager::createStageFromSeeds(const DisciplineId& disciplineId, const std::string& name,
                                                       const Json& standingsConfig,
                                                       const std::vector<GroupSeed>& groupSeeds) {
    return run("CREATE_STAGE_FROM_SEEDS", false, [this, disciplineId, name, standingsConfig, groupSeeds] {
        if (!persistence_.reader.disciplineOrNullById(disciplineId)) throw LifecycleError("Discipline not found");
        // New entries of all seeds are collected into one write, so seeds with 3 and 1 new entries
        // give a single call with 4. They are stored before the stage is created, because its
        // groups are built from the same seeds.
        std::vector<Entry> newEntries;
        for (const GroupSeed& seed : groupSeeds)
            newEntries.insert(newEntries.end(), seed.newEntries.begin(), seed.newEntries.end());
        if (!newEntries.empty()) persistence_.writer.addEntries(newEntries);
        return DisciplineManager(context(), tournamentId, disciplineId)
            .createStageFromSeeds(name, StandingsConfig::fromJson(standingsConfig), groupSeeds);
    });
}

// Returns the seeded rounds directly instead of a promise and does not go through run. Unlike
// createStageFromSeeds, it does not store the seed's new entries.
Schedule TournamentManager::createTestRound(const DisciplineId& disciplineId, const GroupSeed& groupSeed) {
    if (!persistence_.reader.disciplineOrNullById(disciplineId)) throw LifecycleError("Discipline not found");
    return DisciplineManager(context(), tournamentId, disciplineId).createSeededRounds(groupSeed);
}

Promise<void> TournamentManager::finishDiscipline(const DisciplineId& disciplineId) {
    return run("FINISH_DISCIPLINE", true, [this, disciplineId] {
        const std::optional<Discipline> discipline = persistence_.reader.disciplineOrNullById(disciplineId);
        if (!discipline) throw LifecycleError("Discipline not found");
        // Finishing twice is harmless: the second call returns before touching stages or courts. A
        // flag that was never set counts as not finished.
        if (discipline->finished.value_or(false)) return;
        DisciplineManager(context(), tournamentId, disciplineId).endAllStages(true);
        CourtManager(context()).unassignMatchesFromDisciplines({disciplineId});
        // The flag is written last, so it is not set if ending the stages or freeing the courts
        // throws.
        persistence_.writer.updateDiscipline(disciplineId, {{"finished", true}});
    });
}

// Reverses finishDiscipline by clearing the flag and reopening the latest stage. Court assignments
// dropped on finishing are not restored here.
Promise<void> TournamentManager::resumeDiscipline(const DisciplineId& disciplineId) {
    return run("RESUME_DISCIPLINE", true, [this, disciplineId] {
        const std::optional<Discipline> discipline = persistence_.reader.disciplineOrNullById(disciplineId);
        // An unknown discipline and one that is not finished give the same error, so the message
        // does not tell them apart.
        if (!discipline || !discipline->finished.value_or(false))
            throw LifecycleError("Cannot Resume: Discipline is not finished");
        persistence_.writer.updateDiscipline(disciplineId, {{"finished", false}});
        DisciplineManager(context(), tournamentId, disciplineId).resumeLatestStage(true);
    });
}

// Takes one discipline back to before its stages were prepared, and the tournament back to
// check-in if nothing else stands against it.
Promise<void> TournamentManager::resetDisciplineToCheckIn(const DisciplineId& disciplineId) {
    return run("RESET_DISCIPLINE_TO_CHECK_IN", false, [this, disciplineId] {
        requireTournament();
        if (!persistence_.reader.disciplineOrNullById(disciplineId)) throw LifecycleError("Discipline not found");
        DisciplineManager(context(), tournamentId, disciplineId).unprepareAllStages();
        // All stages of the tournament are examined, not just this discipline's, and only after
        // its own were unprepared. If another discipline has a running or finished stage, the
        // tournament state is kept, while the reset of this discipline still stands.
        for (const Stage& stage : persistence_.reader.stagesByTournament(tournamentId)) {
            if (stage.state == StageState::Running || stage.state == StageState::Finished) return;
        }
        persistence_.writer.updateTournament(tournamentId, {{"state", "check-in"}});
    });
}

}  // namespace qor
