// Entries, rounds, results and courts.
#include <algorithm>

#include "competition/lifecycle/DisciplineManager.h"
#include "competition/lifecycle/LifecycleError.h"
#include "competition/manager/RunOperation.h"
#include "competition/manager/TournamentManager.h"
#include "competition/results/EncounterConfirmation.h"
#include "engine/errors/CoreErrors.h"

namespace qor {
namespace {

// The courts a result is saved with: those of its active match, else the stored ones.
std::optional<std::vector<CourtId>> courtsOf(const TournamentReader& reader, const Match& match) {
    const std::vector<ActiveMatch> active = reader.activeMatchByMatchId(match.id);
    // An active match can occupy several courts, so on courts 3 and 4 both ids are collected. Once
    // it has no active record, the stored courts are returned, which lets a later correction of
    // the result keep them.
    if (active.empty()) return match.courts;
    std::vector<CourtId> courts;
    for (const ActiveMatch& onCourt : active) courts.push_back(onCourt.courtId);
    return courts;
}

}  // namespace

// Gives true only when the entry existed, nothing held it and the removal worked. Judges by the
// stored state, so call it after the write that lets go of the entry. It does not call run, and
// the operations here call it from inside their own bodies.
bool TournamentManager::removeIfOrphaned(const EntryId& entryId) {
    const std::optional<Entry> entry = persistence_.reader.entryOrNullById(entryId);
    if (!entry) return false;
    const bool assigned = !persistence_.reader.directAssignmentsByEntryId(tournamentId, entryId).empty();
    // Two lookups, because an entry can wait under its own id or as a player inside another
    // pre-registered entry.
    const bool waiting = !persistence_.reader.preRegistrationsByEntryId(tournamentId, entryId).empty() ||
                         !persistence_.reader.preRegistrationsByPlayerId(tournamentId, entryId).empty();
    const bool inTeam = !persistence_.reader.teamsByPlayerId(entryId).empty();
    if (assigned || waiting || inTeam) return false;
    // A failed removal is logged and reported as false, so leftover data does not undo the
    // operation that called this.
    try {
        persistence_.writer.removeEntry(entryId);
    } catch (const std::exception&) {
        log_->warn("Failed to remove orphaned entry: " + entryId.str());
        return false;
    }
    // Works from the copy read at the start, as the stored entry is gone by now. The order
    // matters: while the team was stored, teamsByPlayerId would have kept its players. Removing
    // team A/B when B also has a pre-registration of its own drops A and keeps B.
    if (entry->players) {
        for (const EntryId& player : filledIds(*entry->players)) removeIfOrphaned(player);
    }
    return true;
}

Promise<void> TournamentManager::addEntriesToDiscipline(const std::vector<Entry>& entries,
                                                        const DisciplineId& disciplineId,
                                                        const std::optional<StageId>& stageId,
                                                        const std::optional<GroupId>& groupId) {
    return run("ADD_ENTRIES_TO_DISCIPLINE", true, [this, entries, disciplineId, stageId, groupId] {
        // Goes through the whole list before anything is stored; a single entry of kind NoPartner
        // rejects all of them.
        for (const Entry& entry : entries) {
            if (entry.kind == EntryKind::NoPartner)
                throw LifecycleError("Tried to check in a pre-registration entry with no partner");
        }
        assertTournamentState({TournamentState::Ready, TournamentState::Running, TournamentState::CheckIn,
                               TournamentState::PreRegistration});
        std::vector<Entry> fresh;
        // Entries already in the discipline are dropped, so a repeated call adds nothing twice:
        // with A already assigned, A and B leave just B to add.
        for (const Entry& entry : entries) {
            if (!persistence_.reader.isEntryAssignedToDiscipline(tournamentId, entry.id, disciplineId))
                fresh.push_back(entry);
        }
        // Leaves the body without an error; since run was given true, the free courts are still
        // filled.
        if (fresh.empty()) return;
        DisciplineManager(context(), tournamentId, disciplineId).addEntries(fresh, stageId, groupId);
    });
}

Promise<void> TournamentManager::removeEntryFromDiscipline(const EntryId& entryId, const DisciplineId& disciplineId) {
    return run("REMOVE_ENTRY_FROM_DISCIPLINE", false, [this, entryId, disciplineId] {
        // Comes before the orphan check, which would otherwise find this assignment and keep the
        // entry.
        persistence_.writer.unassignEntries({entryId}, disciplineId);
        removeIfOrphaned(entryId);
    });
}

Promise<void> TournamentManager::pauseEntry(const EntryId& entryId, bool removeFromMatches) {
    // run gets false because the body decides for itself: it calls fillCourts only on the path
    // that takes matches away.
    return run("PAUSE_ENTRY", false, [this, entryId, removeFromMatches]() -> Promise<void> {
        const std::optional<Entry> entry = persistence_.reader.entryOrNullById(entryId);
        if (!entry) throw LifecycleError("Entry not found");
        Scheduler& scheduler = lock_.scheduler();
        // An entry already paused is left as it is, and so are its matches, even when
        // removeFromMatches is set.
        if (entry->paused.value_or(false)) return Promise<void>::resolved(scheduler);
        // Stored before fillCourts runs, so the court assignment works with the pause already in
        // place.
        persistence_.writer.pauseEntry(entryId);
        // Without removal the matches stay where they are; no court becomes free, so there is
        // nothing to fill.
        if (!removeFromMatches) return Promise<void>::resolved(scheduler);
        std::vector<MatchId> taken;
        for (const Match& match : persistence_.reader.runningAndPlannedMatchesByEntry(entryId)) {
            // Clears each court the match occupies. A match that is planned but not on a court has
            // no active record and skips this loop, yet is still collected for unplanning.
            for (const ActiveMatch& active : persistence_.reader.activeMatchByMatchId(match.id))
                persistence_.writer.removeActiveMatch(tournamentId, active.courtId);
            taken.push_back(match.id);
        }
        // Unplanned in one call after the courts are cleared; an entry without such matches skips
        // the write.
        if (!taken.empty()) persistence_.writer.unplanMatches(taken);
        return fillCourts();
    });
}

Promise<void> TournamentManager::unpauseEntry(const EntryId& entryId) {
    return run("UNPAUSE_ENTRY", false, [this, entryId]() -> Promise<void> {
        const std::optional<Entry> entry = persistence_.reader.entryOrNullById(entryId);
        if (!entry) throw LifecycleError("Entry not found");
        // Nothing changes for an entry that is not paused, so the courts are not looked at either.
        if (!entry->paused.value_or(false)) return Promise<void>::resolved(lock_.scheduler());
        persistence_.writer.unpauseEntry(entryId);
        // Matches with this entry may be playable again, so free courts are offered at once.
        return fillCourts();
    });
}

Promise<void> TournamentManager::deactivateEntry(const EntryId& entryId, const std::vector<DisciplineId>& disciplineIds) {
    return run("DEACTIVATE_ENTRY", false, [this, entryId, disciplineIds] {
        // All the disciplines share one operation: if the second of three fails, the change to the
        // first is not kept either.
        for (const DisciplineId& disciplineId : disciplineIds)
            DisciplineManager(context(), tournamentId, disciplineId).deactivateEntry(entryId);
    });
}

Promise<void> TournamentManager::reactivateEntry(const EntryId& entryId, const std::vector<DisciplineId>& disciplineIds) {
    return run("REACTIVATE_ENTRY", false, [this, entryId, disciplineIds] {
        for (const DisciplineId& disciplineId : disciplineIds)
            DisciplineManager(context(), tournamentId, disciplineId).reactivateEntry(entryId);
    });
}

Promise<void> TournamentManager::markParticipant(const EntryId& entryId, const std::optional<std::string>& color,
                                                 bool isPublic, bool glow) {
    return run("MARK_PARTICIPANT", false, [this, entryId, color, isPublic, glow] {
        // An unknown entry is ignored here, whereas pauseEntry and unpauseEntry throw.
        if (persistence_.reader.entryOrNullById(entryId)) persistence_.writer.markParticipant(entryId, color, isPublic, glow);
    });
}

Promise<void> TournamentManager::newRound(const StageId& stageId) {
    // The promise is handed back to run, so drawing the round belongs to the operation and the
    // closing court assignment can use its matches.
    return run("NEW_ROUND", true, [this, stageId] { return StageManager(context(), stageId).newRound(); });
}

Promise<void> TournamentManager::removeLastRound(const StageId& stageId) {
    // The operation carries the name DELETE_LAST_ROUND, which differs from the method's name; look
    // for that name when tracing it.
    return run("DELETE_LAST_ROUND", true, [this, stageId] { StageManager(context(), stageId).removeLastRound(); });
}

Promise<Match> TournamentManager::saveMatchResult(const MatchId& matchId, const std::vector<EncounterResult>& encounters,
                                                  bool adminConfirmation,
                                                  const std::vector<std::vector<EntryId>>& confirmations) {
    return run("SAVE_MATCH_RESULT", true, [this, matchId, encounters, adminConfirmation, confirmations] {
        // The caller knows only the match id; the stored match supplies the stage whose manager
        // does the work.
        const std::optional<Match> match = persistence_.reader.matchOrNullById(matchId);
        if (!match) throw LifecycleError("Match not found");
        // The courts are read before the result is handed on, so they reflect where the match
        // stands now. The false after the encounters is what sets this apart from a live save.
        ResultInput result{encounters, false, adminConfirmation, courtsOf(persistence_.reader, *match), confirmations};
        return StageManager(context(), match->stageId).saveMatchResult(matchId, result);
    });
}

Promise<Match> TournamentManager::saveLiveMatchResult(const MatchId& matchId,
                                                      const std::vector<EncounterResult>& encounters) {
    return run("SAVE_LIVE_MATCH_RESULT", true, [this, matchId, encounters] {
        const std::optional<Match> match = persistence_.reader.matchOrNullById(matchId);
        if (!match) throw LifecycleError("Match not found");
        // The live variant passes true where saveMatchResult passes false, and carries no admin
        // confirmation, no courts and no confirmations by entries.
        ResultInput result{encounters, true, false, std::nullopt, {}};
        return StageManager(context(), match->stageId).saveMatchResult(matchId, result);
    });
}

Promise<Match> TournamentManager::proposeEncounterResult(const EntryId& entryId, const MatchId& matchId, std::size_t k,
                                                         const EncounterResult& encounter) {
    return run("PROPOSE_ENCOUNTER_RESULT", true, [this, entryId, matchId, k, encounter] {
        const std::optional<Match> match = persistence_.reader.matchOrNullById(matchId);
        if (!match) throw LifecycleError("Match not found");
        // Only an entry listed in the match itself may propose a result for it.
        if (std::find(match->entryIds.begin(), match->entryIds.end(), entryId) == match->entryIds.end())
            throw LifecycleError("Entry not part of match");
        // An admin confirmation closes the match for every k, while the second test looks at
        // encounter k alone: with encounter 0 confirmed, a proposal for encounter 1 can still go
        // through.
        if (match->adminConfirmation || isEncounterConfirmed(*match, k))
            throw LifecycleError("Match is already confirmed");
        return StageManager(context(), match->stageId)
            .proposeEncounterResult(entryId, matchId, courtsOf(persistence_.reader, *match), k, encounter);
    });
}

Promise<Match> TournamentManager::resetMatch(const MatchId& matchId) {
    return run("RESET_MATCH", true, [this, matchId] {
        const std::optional<Match> match = persistence_.reader.matchOrNullById(matchId);
        if (!match) throw LifecycleError("Match not found");
        // Only the existence of the match is checked here; whether it can be reset is left to
        // StageManager, as with pausing and resuming.
        return StageManager(context(), match->stageId).resetMatch(matchId);
    });
}

Promise<Match> TournamentManager::pauseMatch(const MatchId& matchId) {
    return run("PAUSE_MATCH", true, [this, matchId] {
        const std::optional<Match> match = persistence_.reader.matchOrNullById(matchId);
        if (!match) throw LifecycleError("Match not found");
        return StageManager(context(), match->stageId).pauseMatch(matchId);
    });
}

Promise<Match> TournamentManager::resumeMatch(const MatchId& matchId) {
    return run("RESUME_MATCH", true, [this, matchId] {
        const std::optional<Match> match = persistence_.reader.matchOrNullById(matchId);
        if (!match) throw LifecycleError("Match not found");
        return StageManager(context(), match->stageId).resumeMatch(matchId);
    });
}

Promise<void> TournamentManager::addCourts(int count, std::optional<int> startNumber) {
    return run("ADD_COURTS", true,
               [this, count, startNumber] { CourtManager(context()).addCourts(tournamentId, count, startNumber); });
}

Promise<void> TournamentManager::ensureCourts(int count) {
    // In contrast to addCourts this does not fill courts, so any court it adds stays free until a
    // later operation assigns matches.
    return run("ENSURE_COURTS", false, [this, count] { CourtManager(context()).ensureCourts(tournamentId, count); });
}

Promise<void> TournamentManager::removeCourts(const std::vector<CourtId>& courtIds) {
    return run("REMOVE_COURTS", true, [this, courtIds]() -> Promise<void> {
        // Collected before the courts are removed, because the matches are found through the court
        // ids.
        std::vector<MatchId> onCourts;
        for (const CourtId& courtId : courtIds) {
            if (const std::optional<ActiveMatch> active = persistence_.reader.activeMatchByCourt(tournamentId, courtId))
                onCourts.push_back(active->matchId);
        }
        CourtManager(context()).removeCourts(courtIds);
        // Starts as a resolved promise so that each reset can be attached to the one before it.
        // The resets run one after another; with no match on the courts, the resolved promise is
        // returned as it is.
        Promise<void> chain = Promise<void>::resolved(lock_.scheduler());
        for (const MatchId& matchId : onCourts) {
            chain = chain.then([this, matchId]() -> Promise<void> {
                // Read when its turn comes and not up front, since earlier resets may have changed
                // the stored matches. A match that no longer exists is skipped.
                const std::optional<Match> match = persistence_.reader.matchOrNullById(matchId);
                if (!match) return Promise<void>::resolved(lock_.scheduler());
                // The empty callback drops the Match, turning the result into the Promise<void>
                // the chain needs.
                return StageManager(context(), match->stageId).resetMatch(matchId).then([](const Match&) {});
            });
        }
        // Returning the chain makes the resets part of the operation, so the remaining courts are
        // filled after them.
        return chain;
    });
}

Promise<void> TournamentManager::saveCourts(const std::vector<Court>& courts) {
    return run("SAVE_COURTS", true, [this, courts] { CourtManager(context()).saveCourts(courts); });
}

Promise<void> TournamentManager::saveCourtAssignments(const std::vector<CourtAssignment>& assignments) {
    // Applies the given assignments first; courts still free afterwards are then filled by run.
    return run("SAVE_COURT_ASSIGNMENTS", true,
               [this, assignments] { CourtManager(context()).applyCourtAssignments(assignments); });
}

Promise<void> TournamentManager::assignMatch(const MatchId& matchId, const CourtId& courtId) {
    // Places just the one match on the chosen court; with false, other free courts are left as
    // they are.
    return run("ASSIGN_MATCH", false,
               [this, matchId, courtId] { CourtManager(context()).assignMatch(tournamentId, matchId, courtId); });
}

Promise<void> TournamentManager::announceMatch(const MatchId& matchId) {
    return run("ANNOUNCE_MATCH", false, [this, matchId] { persistence_.writer.announceMatches({matchId}); });
}

Promise<void> TournamentManager::announceAllMatches() {
    return run("ANNOUNCE_ALL_MATCHES", false, [this] {
        std::vector<MatchId> matchIds;
        // Only active matches not yet announced are gathered, so those already called are not
        // announced a second time.
        for (const ActiveMatch& active : persistence_.reader.unannouncedActiveMatches(tournamentId))
            matchIds.push_back(active.matchId);
        // With nothing to announce, the writer is not called.
        if (!matchIds.empty()) persistence_.writer.announceMatches(matchIds);
    });
}

Promise<void> TournamentManager::unannounceMatch(const MatchId& matchId) {
    return run("UNANNOUNCE_MATCH", false, [this, matchId] { persistence_.writer.unannounceMatches({matchId}); });
}

Promise<void> TournamentManager::reannounce(const EntryId& entryId, const MatchId& matchId) {
    // Works on one entry within a match, whereas announceMatch takes the match as a whole.
    // clearReannouncements uses the same pair of ids.
    return run("REANNOUNCE_ENTRY", false, [this, entryId, matchId] { persistence_.writer.reannounce(entryId, matchId); });
}

Promise<void> TournamentManager::clearReannouncements(const EntryId& entryId, const MatchId& matchId) {
    return run("CLEAR_REANNOUNCEMENTS", false,
               [this, entryId, matchId] { persistence_.writer.clearReannouncements(entryId, matchId); });
}

}  // namespace qor
