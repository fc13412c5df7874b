/*
 * Takes one stage through its states and spreads stage-wide operations over its groups, handing
 * the work inside a group to a GroupManager made for that call. Just the context and the stage id
 * are kept, so methods read the stage first and throw when it is gone. start() may take two calls:
 * the first leaves a planned stage in group creation, the next starts its groups. Starting,
 * ending, resuming and unpreparing deal with the groups first and write the stage's new state
 * last.
 */
#include "competition/lifecycle/StageManager.h"

#include <memory>

#include "competition/lifecycle/LifecycleError.h"
#include "competition/modes/ModeRegistry.h"

namespace qor {
namespace {

// Runs step(group) for each group in turn, each after the one before has finished.
template <class Step>
Promise<void> forEachGroup(Scheduler& scheduler, std::vector<GroupId> groupIds, Step step) {
    Promise<void> chain = Promise<void>::resolved(scheduler);
    // The whole chain is linked before its later steps run, so each link holds its own copy of the
    // step and the id; references to the loop's variables would dangle. Without groups the result
    // is the resolved promise from above.
    for (GroupId& groupId : groupIds) chain = chain.then([step, groupId]() mutable { return step(groupId); });
    return chain;
}

std::vector<GroupId> idsOf(const std::vector<Group>& groups) {
    std::vector<GroupId> ids;
    for (const Group& group : groups) ids.push_back(group.id);
    return ids;
}

}  // namespace

Stage StageManager::requireStage() const {
    std::optional<Stage> stage = context_.reader.stageOrNullById(stageId_);
    if (!stage) throw LifecycleError("Stage not found");
    return *stage;
}

// The group comes from the match record, so callers need to know just the match. The checks run
// from stage to match to group, and the first one missing decides the error text.
GroupManager StageManager::groupOfMatch(const MatchId& matchId) const {
    requireStage();
    const std::optional<Match> match = context_.reader.matchOrNullById(matchId);
    if (!match) throw LifecycleError("Match not found");
    if (!context_.reader.groupOrNullById(match->groupId)) throw LifecycleError("Group not found");
    return GroupManager(context_, match->groupId);
}

Promise<void> StageManager::start(const StageStartOptions& options) {
    const Stage stage = requireStage();
    Scheduler& scheduler = context_.draw.scheduler;
    // Starting a running stage again is a quiet success and touches no group.
    if (stage.state == StageState::Running) return Promise<void>::resolved(scheduler);
    // This branch needs the planned state, so a second call, with the stage now in group creation,
    // passes it and starts the groups. skipGroupCreation gets there in one call.
    if (stage.state == StageState::Planned && modeConfig(stage.tournamentMode).groupsSupported &&
        !options.skipGroupCreation) {
        context_.writer.updateStage(stageId_, {{"state", "group-creation"}});
        return Promise<void>::resolved(scheduler);
    }
    // The common group copies the stage's mode and options as they are now, so later changes to
    // the stage do not reach it through the fallback for groups without their own.
    if (context_.reader.groupsByStage(stageId_).empty()) {
        const Group common = context_.writer.addGroup(stage.tournamentId, stage.disciplineIds, stageId_,
                                                      {{"name", "COMMON-QUALIFICATION"},
                                                       {"state", "planned"},
                                                       {"tournamentMode", stage.tournamentMode},
                                                       {"options", stage.options.toJson()}});
        for (const DisciplineId& disciplineId : stage.disciplineIds) {
            std::vector<EntryId> loose;
            for (const EntryAssignment& assignment : context_.reader.assignmentsByDiscipline(disciplineId, true)) {
                // An assignment that already names a group stays there, and one for another stage
                // is left alone.
                if (assignment.stageId == stageId_ && !assignment.groupId) loose.push_back(assignment.entryId);
            }
            if (!loose.empty()) context_.writer.updateEntryAssignments(loose, stageId_, common.id, false);
        }
    }
    const bool force = options.force;
    // The chained steps may run after this manager is gone, so they take copies of the context and
    // the id instead of this.
    const FlowContext context = context_;
    const StageId stageId = stageId_;
    // The groups are read again here so that a common group added above is started too. The stage
    // becomes running after the last group's start has finished.
    return forEachGroup(scheduler, idsOf(context_.reader.groupsByStage(stageId_)),
                        [context, force](const GroupId& groupId) { return GroupManager(context, groupId).start(force); })
        .then([context, stageId] { context.writer.updateStage(stageId, {{"state", "running"}}); });
}

void StageManager::unprepare() {
    requireStage();
    const std::vector<Group> groups = context_.reader.groupsByStage(stageId_);
    // A single group is removed outright, so the next start can build a common group again.
    // Several groups are kept and unprepared one by one.
    if (groups.size() == 1)
        context_.writer.removeGroup(groups.front().id);
    else
        for (const Group& group : groups) GroupManager(context_, group.id).unprepare();
    context_.writer.updateStage(stageId_, {{"state", "planned"}});
}

void StageManager::endStage() {
    const Stage stage = requireStage();
    for (const Group& group : context_.reader.groupsByStage(stageId_)) GroupManager(context_, group.id).endGroup();
    // The state read before the groups were ended decides: a running stage is finished, while one
    // that was still planned or in group creation is cancelled.
    context_.writer.updateStage(stageId_, {{"state", stage.state == StageState::Running ? "finished" : "cancelled"}});
}

void StageManager::resumeStage() {
    const Stage stage = requireStage();
    for (const Group& group : context_.reader.groupsByStage(stageId_)) GroupManager(context_, group.id).resumeGroup();
    // Reverses endStage: finished goes back to running and cancelled to planned. Other states
    // stay, though the groups are resumed in those cases too.
    if (stage.state == StageState::Finished) context_.writer.updateStage(stageId_, {{"state", "running"}});
    if (stage.state == StageState::Cancelled) context_.writer.updateStage(stageId_, {{"state", "planned"}});
}

Group StageManager::addGroup(const std::string& name, const Json& options, const std::optional<std::string>& mode) {
    const Stage stage = requireStage();
    Json fields = {{"name", name}, {"state", "planned"}, {"options", options}};
    // Without a mode the field is left out, and loadGroupSetting then falls back to the stage's
    // mode.
    if (mode) fields["tournamentMode"] = *mode;
    return context_.writer.addGroup(stage.tournamentId, stage.disciplineIds, stageId_, fields);
}

void StageManager::initializeFromSeeds(const std::vector<GroupSeed>& seeds) {
    for (const GroupSeed& seed : seeds) {
        const Group group = addGroup(seed.name, seed.options.toJson(), seed.tournamentMode);
        GroupManager(context_, group.id).initializeFromSeed(seed.seed);
    }
}

void StageManager::deleteStage() {
    requireStage();
    for (const Group& group : context_.reader.groupsByStage(stageId_)) GroupManager(context_, group.id).remove(true);
    context_.writer.removeStage(stageId_);
}

void StageManager::addEntries(const std::vector<Entry>& entries, const DisciplineId& disciplineId,
                              const std::optional<GroupId>& groupId) {
    const Stage stage = requireStage();
    // A given group wins over the number of groups. Without one, a single group takes the entries,
    // two or more are refused before anything is written, and with none the entries wait in the
    // discipline until start() collects them.
    if (groupId) return GroupManager(context_, *groupId).addEntries(entries, disciplineId);
    const std::vector<Group> groups = context_.reader.groupsByStage(stageId_);
    if (groups.size() == 1) return GroupManager(context_, groups.front().id).addEntries(entries, disciplineId);
    if (groups.size() > 1)
        throw LifecycleError("Cannot add entries to stage with multiple groups, without specifying the group");
    context_.writer.addEntriesToDiscipline(entries, stage.tournamentId, disciplineId, stageId_);
}

Promise<Match> StageManager::saveMatchResult(const MatchId& matchId, const ResultInput& result) {
    return groupOfMatch(matchId).saveMatchResult(matchId, result);
}

Promise<Match> StageManager::proposeEncounterResult(const EntryId& entryId, const MatchId& matchId,
                                                    const std::optional<std::vector<CourtId>>& courts, std::size_t k,
                                                    const EncounterResult& encounter) {
    return groupOfMatch(matchId).proposeEncounterResult(entryId, matchId, courts, k, encounter);
}

Promise<Match> StageManager::resetMatch(const MatchId& matchId) {
    return groupOfMatch(matchId).resetMatch(matchId);
}

Match StageManager::pauseMatch(const MatchId& matchId) {
    return groupOfMatch(matchId).pauseMatch(matchId);
}

Match StageManager::resumeMatch(const MatchId& matchId) {
    return groupOfMatch(matchId).resumeMatch(matchId);
}

Promise<void> StageManager::newRound() {
    requireStage();
    // The running groups are picked before the first draw, so a state change during the draws does
    // not alter the list.
    std::vector<GroupId> running;
    for (const Group& group : context_.reader.groupsByStage(stageId_)) {
        if (group.state == GroupState::Running) running.push_back(group.id);
    }
    const FlowContext context = context_;
    return forEachGroup(context_.draw.scheduler, running,
                        [context](const GroupId& groupId) { return GroupManager(context, groupId).newRound(); });
}

void StageManager::removeLastRound() {
    requireStage();
    // Unlike newRound, this goes to the groups in every state.
    for (const Group& group : context_.reader.groupsByStage(stageId_))
        GroupManager(context_, group.id).removeLastRound();
}

Promise<std::vector<Match>> StageManager::preDrawMatch(const GroupId& groupId) {
    requireStage();
    return GroupManager(context_, groupId).preDrawMatch();
}

}  // namespace qor
