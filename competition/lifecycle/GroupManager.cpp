/*
 * Takes one group through its life: opening it, drawing and storing rounds, accepting late
 * entries, ending and resuming. Draws read their input through drawInput, pass it to the group's
 * mode and store what comes back. Modes with fixedRoundLength store a bracket at the first draw
 * and later have its matches rewritten, while the others gain rounds. Continuations work on a copy
 * of the manager and load the setting again, since the store can change before they run. The
 * noNewRoundPossible flag carries the outcome of a failed draw until a later success, a removed
 * round or unprepare clears it.
 */
#include "competition/lifecycle/GroupManager.h"

#include <algorithm>

#include "competition/helpers/Shuffle.h"
#include "competition/lifecycle/LifecycleError.h"
#include "competition/lifecycle/MatchDraft.h"
#include "competition/lifecycle/SeedEntries.h"
#include "competition/standings/StandingsService.h"
#include "engine/errors/CoreErrors.h"

namespace qor {

GroupSetting GroupManager::setting() const {
    return loadGroupSetting(context_.reader, groupId_);
}

// Writes as well as reads: the standings are recalculated first because readDrawInput takes them
// as stored.
GroupDrawInput GroupManager::drawInput(const GroupSetting& setting) {
    StandingsService::recalculateGroup(context_.reader, context_.writer, groupId_);
    return readDrawInput(context_.reader, setting);
}

Promise<void> GroupManager::start(bool force) {
    const GroupSetting group = setting();
    Scheduler& scheduler = context_.draw.scheduler;
    const GroupState state = group.group.state;
    // Makes a repeated start harmless: no second round is drawn.
    if (state == GroupState::Running) return Promise<void>::resolved(scheduler);
    // Forcing skips only this state check; a forced group that is not planned is marked running
    // below without a draw.
    if (!force && state != GroupState::Planned && state != GroupState::Ready) throw LifecycleError("Group not ready");
    // Holds a copy of the manager because it may run after this object is gone, once the first
    // draw has completed.
    auto markRunning = [self = *this] { self.context_.writer.updateGroup(self.groupId_, {{"state", "running"}}); };
    // Only a planned group without rounds needs a draw; a ready one, or one whose rounds already
    // exist, just changes state.
    if (state != GroupState::Planned || !context_.reader.roundsByGroup(groupId_).empty()) {
        markRunning();
        return Promise<void>::resolved(scheduler);
    }
    std::vector<EntryId> drawOrder = context_.reader.entryIdsByGroup(groupId_, true);
    // Shuffling needs both the group's option and the mode's support; otherwise the order from the
    // reader is stored unchanged.
    if (group.options.randomizeEntries.value_or(false) && group.mode->getConfig().supportsRandomizeEntries)
        shuffleInPlace(drawOrder, context_.draw.random);
    context_.writer.updateDrawOrder(groupId_, drawOrder);
    StandingsService::recalculateGroup(context_.reader, context_.writer, groupId_);
    // The group becomes running only after the draw has completed, so a draw that finds no round
    // does not leave it running.
    return newRound().then(markRunning);
}

void GroupManager::unprepare() {
    setting();
    context_.writer.removeGroupData(groupId_);
    // The flag is reset with the state, since it described rounds that no longer exist.
    context_.writer.updateGroup(groupId_, {{"state", "planned"}, {"noNewRoundPossible", false}});
}

void GroupManager::remove(bool force) {
    const GroupSetting group = setting();
    if (!force && group.group.state != GroupState::Planned) throw LifecycleError("Group already started");
    context_.writer.removeGroup(groupId_);
}

// A running group ends as finished, one that never ran as cancelled; resumeGroup relies on that
// difference. Ending an ended group changes nothing.
void GroupManager::endGroup() {
    const GroupState state = setting().group.state;
    if (state == GroupState::Finished || state == GroupState::Cancelled) return;
    context_.writer.updateGroup(groupId_, {{"state", state == GroupState::Running ? "finished" : "cancelled"}});
}

// Reverses endGroup: finished goes back to running, cancelled to planned. A group that was ready
// when cancelled therefore returns as planned.
void GroupManager::resumeGroup() {
    const GroupState state = setting().group.state;
    if (state == GroupState::Finished) context_.writer.updateGroup(groupId_, {{"state", "running"}});
    if (state == GroupState::Cancelled) context_.writer.updateGroup(groupId_, {{"state", "planned"}});
}

// With fewer than 2 entries no match is possible anyway, so the stored flag stays untouched. The
// group is added to exhaustedGroups in either case, provided the caller supplied that list.
void GroupManager::setNoNewRoundPossible(const GroupSetting& setting, std::size_t entryCount) {
    if (entryCount >= 2 && !setting.group.noNewRoundPossible.value_or(false))
        context_.writer.updateGroup(groupId_, {{"noNewRoundPossible", true}});
    if (context_.exhaustedGroups) context_.exhaustedGroups->push_back(groupId_);
}

void GroupManager::clearNoNewRoundPossible(const GroupSetting& setting) {
    if (setting.group.noNewRoundPossible.value_or(false))
        context_.writer.updateGroup(groupId_, {{"noNewRoundPossible", false}});
}

Promise<void> GroupManager::newRound() {
    const GroupSetting group = setting();
    const GroupDrawInput input = drawInput(group);
    const ModeConfig& config = group.mode->getConfig();
    // A bracket's first draw is seeded and stored synchronously, hence the promise that is already
    // resolved.
    if (config.fixedRoundLength && input.stored.empty()) {
        initializeElimination();
        clearNoNewRoundPossible(setting());
        return Promise<void>::resolved(context_.draw.scheduler);
    }
    // Taken from the rounds as they stood before the draw and passed on to storeRounds with the
    // result.
    const std::optional<int> partial = group.mode->partialRoundIndex(input.entryIds, input.rounds);
    return group.mode
        ->newRound(context_.draw, input.entryIds, input.rounds, input.winners, group.options, group.entryType,
                   input.bucketMeta)
        .then([self = *this, input, partial](const Schedule& drawn) mutable {
            const GroupSetting current = self.setting();
            // An empty schedule and an empty first round both mean that no round was found. The
            // flag is set before the throw, which ends this continuation.
            if (drawn.empty() || drawn.front().empty()) {
                self.setNoNewRoundPossible(current, input.entryIds.size());
                throw NoNewRoundPossibleError();
            }
            // A bracket's matches are already stored, so the new drawing is written over them
            // instead of being added as further rounds.
            if (current.mode->getConfig().fixedRoundLength)
                self.updateMatches(drawn);
            else
                self.storeRounds(current, input, drawn, partial);
            self.clearNoNewRoundPossible(self.setting());
        });
}

void GroupManager::removeLastRound() {
    const GroupSetting group = setting();
    if (!group.mode->getConfig().removeLastRoundAllowed)
        throw LifecycleError("Removing the last round is not allowed for this mode");
    const standings::GroupRounds stored = readStoredRounds(context_.reader, groupId_);
    if (stored.empty()) return;
    // The rounds are sorted by index, so the last element is the latest round.
    context_.writer.removeRound(stored.back().round.id);
    // With one round fewer, an earlier finding that no further round was possible no longer holds.
    clearNoNewRoundPossible(group);
}

Promise<std::vector<Match>> GroupManager::preDrawMatch() {
    const GroupSetting group = setting();
    Scheduler& scheduler = context_.draw.scheduler;
    const ModeConfig& config = group.mode->getConfig();
    const bool preDrawOn = group.options.preDrawMatches.value_or(false);
    // The mode must support drawing ahead, and where userDefinedPreDraw is set the preDrawMatches
    // option must be on too. Otherwise the result is an empty list and the standings are not
    // recalculated.
    if (!config.supportsPreDraw || (config.userDefinedPreDraw && !preDrawOn))
        return Promise<std::vector<Match>>::resolved(scheduler, {});
    const GroupDrawInput input = drawInput(group);
    return group.mode
        ->preDrawMatches(context_.draw, input.entryIds, input.rounds, input.winners, group.entryType, group.options)
        .then([self = *this, input](const std::optional<PreDrawProposal>& proposal) mutable -> std::vector<Match> {
            // No proposal means nothing is to be drawn now and leaves the flag alone; a proposal
            // without matches means the draw is exhausted and raises it.
            if (!proposal) return {};
            const GroupSetting current = self.setting();
            if (proposal->matches.empty()) {
                self.setNoNewRoundPossible(current, input.entryIds.size());
                return {};
            }
            const auto index = static_cast<std::size_t>(proposal->roundIndex);
            std::optional<Round> target;
            // With 3 stored rounds, a roundIndex of 2 adds matches to the last one, while 3 finds
            // no target and leads to a new round.
            if (index < input.stored.size()) target = input.stored[index].round;
            if (!target) {
                const ModeConfig& config = current.mode->getConfig();
                const std::optional<int> planned = current.options.numRoundsPlanned;
                // With 3 rounds planned and 3 stored, drawing ahead stops here instead of opening
                // a fourth.
                if (config.userDefinedPreDraw && planned && static_cast<int>(input.stored.size()) >= *planned)
                    return {};
                target = self.createRound(proposal->roundIndex, static_cast<int>(input.stored.size()) + 1);
            }
            self.clearNoNewRoundPossible(current);
            return self.createMatches(*target, proposal->matches);
        });
}

void GroupManager::addEntries(const std::vector<Entry>& entries, const DisciplineId& disciplineId) {
    const GroupSetting group = setting();
    const TournamentId& tournamentId = group.group.tournamentId;
    // Before the first draw there is no schedule to fit newcomers into, so the late check-in
    // conditions do not apply.
    if (group.group.state == GroupState::Planned && context_.reader.roundsByGroup(groupId_).empty()) {
        context_.writer.addEntriesToDiscipline(entries, tournamentId, disciplineId, group.group.stageId, groupId_);
        return;
    }
    // Read before the newcomers are added, so the mode receives the existing entries and the new
    // ones separately.
    const GroupDrawInput input = drawInput(group);
    if (!group.mode->lateCheckInEnabled(input.entryIds, input.rounds, group.options))
        throw LateCheckInNotPossibleError();
    const EntryMeta meta = EntryMeta::fromJson(group.mode->createLateCheckInMeta(input.rows, group.options));
    context_.writer.addEntriesToDiscipline(entries, tournamentId, disciplineId, group.group.stageId, groupId_, meta);
    std::vector<EntryId> newEntryIds;
    for (const Entry& entry : entries) {
        // Every given entry is added to the discipline, but only those that fit the group's entry
        // type are placed in the schedule.
        if (fitsEntryType(entry, group.entryType)) newEntryIds.push_back(entry.id);
    }
    const Schedule placed =
        group.mode->lateCheckIn(context_.draw, input.entryIds, input.rounds, newEntryIds, group.options, input.winners);
    updateMatches(placed);
}

void GroupManager::initializeFromSeed(const Seed& seed) {
    const GroupSetting group = setting();
    context_.writer.updateEntryAssignments(seedEntryIds(seed), group.group.stageId, groupId_, false);
    // The 0 tells storeBracket that no rounds are stored yet.
    storeBracket(group.mode->initializeFromSeed(seed, group.options), 0);
}

Match GroupManager::requireMatch(const MatchId& matchId) const {
    std::optional<Match> match = context_.reader.matchOrNullById(matchId);
    if (!match) throw LifecycleError("Match not found");
    return *match;
}

}  // namespace qor
