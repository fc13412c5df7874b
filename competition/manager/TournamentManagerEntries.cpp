// Pre-registrations, replacements, buckets and payments.
#include <algorithm>

#include "competition/helpers/SideKeys.h"
#include "competition/lifecycle/LifecycleError.h"
#include "competition/manager/RunOperation.h"
#include "competition/manager/TournamentManager.h"

namespace qor {

// Changes who is pre-registered for, checked in to and paid for in a tournament's disciplines. The
// operations that return a promise pass run a lambda with false as its second argument, so they
// leave the courts alone, and they capture their arguments by value so the body does not depend on
// the caller's references. The bodies look things up through persistence_.reader, throw
// LifecycleError when a precondition fails, and only then write through persistence_.writer. Where
// an entry loses its place, removeIfOrphaned comes after that write, because it judges by the
// stored state whether something still holds the entry.
Promise<void> TournamentManager::addPreRegistration(const std::vector<Entry>& entries, const DisciplineId& disciplineId,
                                                    const std::optional<EntryMeta>& meta) {
    return run("ADD_PRE_REGISTRATION", false, [this, entries, disciplineId, meta] {
        // Sign-ups are still taken while check-in is running; a tournament in another state is not
        // in the allowed list.
        assertTournamentState({TournamentState::PreRegistration, TournamentState::CheckIn});
        if (!persistence_.reader.disciplineOrNullById(disciplineId)) throw LifecycleError("Discipline not found");
        // The nullopt stands where replacePreRegistration passes the old order, so these entries
        // come without a position of their own.
        persistence_.writer.addEntriesToDisciplinePreRegistration(entries, tournamentId, disciplineId, std::nullopt,
                                                                   meta);
    });
}

// Hands the ids over in the order given, with no lookup first. saveCheckInOrder has to find a
// stage before it can write, because the check-in order belongs to the assignments of a stage.
Promise<void> TournamentManager::savePreRegistrationOrder(const std::vector<EntryId>& entryIds,
                                                          const DisciplineId& disciplineId) {
    return run("SAVE_PRE_REGISTRATION_ORDER", false,
               [this, entryIds, disciplineId] { persistence_.writer.savePreRegistrationOrder(entryIds, disciplineId); });
}

// Swaps one pre-registration for one or more entries that inherit its order: if the old one had
// order 4, the new entries are all added with order 4. The lookups and the type check come before
// the first write.
Promise<void> TournamentManager::replacePreRegistration(const EntryId& entryId, const std::vector<Entry>& entries,
                                                        const DisciplineId& disciplineId,
                                                        const std::optional<EntryMeta>& meta) {
    return run("REPLACE_PRE_REGISTRATION", false, [this, entryId, entries, disciplineId, meta] {
        // Held as a local copy because the order is needed again after the stored record has been
        // removed.
        const std::optional<PreRegistration> old =
            persistence_.reader.preRegistrationByEntryIdAndDiscipline(tournamentId, entryId, disciplineId);
        if (!old) throw LifecycleError("Pre-registration not found");
        const std::optional<Discipline> discipline = persistence_.reader.disciplineOrNullById(disciplineId);
        if (!discipline) throw LifecycleError("Discipline not found");
        // One fitting entry is enough, so a mixed list passes. For an empty list any_of gives
        // false, so replacing with nothing is refused instead of acting as a removal.
        const bool anyFits = std::any_of(entries.begin(), entries.end(),
                                         [&](const Entry& entry) { return fitsEntryType(entry, discipline->entryType); });
        if (!anyFits)
            throw LifecycleError("None of the entries fits the entry type (" + toString(discipline->entryType) +
                                 ") of discipline " + disciplineId.str());
        persistence_.writer.removePreRegistration({entryId}, disciplineId);
        persistence_.writer.addEntriesToDisciplinePreRegistration(entries, tournamentId, disciplineId, old->order,
                                                                   meta);
        // Must follow the adding of the new entries: an old player who is now part of one of them
        // still counts as held and is kept.
        removeIfOrphaned(entryId);
    });
}

Promise<void> TournamentManager::saveCheckInOrder(const std::vector<EntryId>& entryIds,
                                                  const DisciplineId& disciplineId) {
    return run("SAVE_CHECK_IN_ORDER", false, [this, entryIds, disciplineId] {
        // The check-in order is written for the first stage the reader returns; without a stage
        // there are no assignments to order.
        const std::vector<Stage> stages = persistence_.reader.stagesByDiscipline(disciplineId);
        if (stages.empty()) throw LifecycleError("Stage not found");
        persistence_.writer.updateAssignmentOrder(entryIds, disciplineId, stages.front().id);
    });
}

// A team's id is built from its members, so changing a player means storing another team entry and
// not editing the old one: when C replaces A, team A/B gives way to a team C/B with its own key.
// Does not call run itself; replaceEntryInDiscipline calls it from inside its own operation.
void TournamentManager::replaceDerivedTeams(const DisciplineId& disciplineId, const EntryId& oldPlayerId,
                                            const EntryId& newPlayerId) {
    for (const Entry& team : persistence_.reader.teamsByPlayerId(oldPlayerId)) {
        // The lookup by player is not limited to a discipline, so teams that play elsewhere are
        // skipped and keep the old player.
        if (!persistence_.reader.isEntryAssignedToDiscipline(tournamentId, team.id, disciplineId)) continue;
        std::vector<EntrySlot> members = team.players.value_or(std::vector<EntrySlot>{});
        for (EntrySlot& member : members) {
            // The new player takes the same position in the team; the other slots stay as they
            // are.
            if (member == oldPlayerId) member = newPlayerId;
        }
        Entry replacement;
        replacement.kind = EntryKind::Team;
        replacement.players = members;
        replacement.id = EntryId(entryKey(MatchSide(members)));
        // The same line-up gives the same key, so a team already stored, for instance through
        // another discipline, is reused and not added twice.
        if (!persistence_.reader.entryOrNullById(replacement.id)) persistence_.writer.addEntry(replacement);
        persistence_.writer.replaceEntryInDiscipline(disciplineId, team.id, replacement.id);
        // The old team goes only if nothing else holds it. Its removal also checks its players, so
        // the replaced player may disappear here already.
        removeIfOrphaned(team.id);
    }
}

Promise<void> TournamentManager::replaceEntryInDiscipline(const DisciplineId& disciplineId, const EntryId& oldEntryId,
                                                          const Entry& newEntry) {
    return run("REPLACE_ENTRY_IN_DISCIPLINE", false, [this, disciplineId, oldEntryId, newEntry] {
        // The new entry has to exist before assignments and teams are pointed at its id; one
        // already stored is used as it stands.
        if (!persistence_.reader.entryOrNullById(newEntry.id)) persistence_.writer.addEntry(newEntry);
        persistence_.writer.replaceEntryInDiscipline(disciplineId, oldEntryId, newEntry.id);
        replaceDerivedTeams(disciplineId, oldEntryId, newEntry.id);
        // If removing a team has already taken the old player along, the entry is not found and
        // this call does nothing.
        removeIfOrphaned(oldEntryId);
    });
}

Promise<void> TournamentManager::moveEntryToDiscipline(const EntryId& entryId, const DisciplineId& disciplineId) {
    return run("MOVE_ENTRY_TO_DISCIPLINE", false, [this, entryId, disciplineId] {
        const std::vector<EntryAssignment> direct = persistence_.reader.directAssignmentsByEntryId(tournamentId, entryId);
        if (direct.empty()) throw LifecycleError("Entry is not assigned to any discipline");
        // The caller names only the target, so with two or more assignments it would be unclear
        // which one to move.
        if (direct.size() > 1) throw LifecycleError("Entry is assigned to multiple disciplines");
        const EntryAssignment& from = direct.front();
        const Stage stage = persistence_.reader.stageById(from.stageId);
        // The move stays within one stage, which can serve several disciplines. With a stage
        // shared by D1 and D2, an entry in group G under D1 moves to D2 and keeps both stage and
        // G; D3 as target throws.
        if (std::find(stage.disciplineIds.begin(), stage.disciplineIds.end(), disciplineId) == stage.disciplineIds.end())
            throw LifecycleError("New discipline is not part of the current stage");
        persistence_.writer.moveEntryToDiscipline(entryId, from.disciplineId, from.stageId, disciplineId, from.stageId,
                                                  from.groupId);
    });
}

Promise<void> TournamentManager::updateEntryBuckets(const EntryId& entryId, const DisciplineId& disciplineId,
                                                    const std::vector<BucketAssignment>& bucketAssignments) {
    return run("UPDATE_ENTRY_BUCKETS", false, [this, entryId, disciplineId, bucketAssignments] {
        // Looked up for its stage id as well, which the caller does not supply but the writer
        // needs.
        const std::optional<EntryAssignment> assignment =
            persistence_.reader.directAssignmentByEntryIdAndDiscipline(tournamentId, entryId, disciplineId);
        if (!assignment) throw LifecycleError("Entry is not assigned to this discipline");
        persistence_.writer.updateEntryBuckets(entryId, disciplineId, assignment->stageId, bucketAssignments);
    });
}

Promise<void> TournamentManager::updatePreRegistrationBuckets(const EntryId& entryId, const DisciplineId& disciplineId,
                                                              const std::vector<BucketAssignment>& bucketAssignments) {
    return run("UPDATE_PRE_REGISTRATION_BUCKETS", false, [this, entryId, disciplineId, bucketAssignments] {
        std::vector<PreRegistration> found = persistence_.reader.preRegistrationsByDisciplineAndEntryId(disciplineId, entryId);
        if (found.empty()) throw LifecycleError("Entry is not pre-registered to this discipline");
        // Uses the id of the record found and not the argument, so the write goes to the entry the
        // pre-registration is stored under. If several were found, the first one is updated.
        persistence_.writer.updatePreRegistrationBuckets(found.front().entryId, disciplineId, bucketAssignments);
    });
}

Promise<void> TournamentManager::removePreRegistration(const EntryId& entryId, const DisciplineId& disciplineId) {
    return run("REMOVE_PRE_REGISTRATION", false, [this, entryId, disciplineId] {
        const std::vector<PreRegistration> found =
            persistence_.reader.preRegistrationsByDisciplineAndEntryId(disciplineId, entryId);
        // Removing something that is not there counts as done, whereas
        // updatePreRegistrationBuckets throws in the same situation.
        if (found.empty()) return;
        std::vector<EntryId> entryIds;
        for (const PreRegistration& preRegistration : found) entryIds.push_back(preRegistration.entryId);
        persistence_.writer.removePreRegistration(entryIds, disciplineId);
        // Runs after all the records are gone, so that one pre-registration in the list cannot
        // keep the players of another alive.
        for (const EntryId& id : entryIds) removeIfOrphaned(id);
    });
}

Promise<void> TournamentManager::removeEntryFromTournament(const EntryId& entryId) {
    return run("REMOVE_ENTRY_FROM_TOURNAMENT", false, [this, entryId] {
        std::vector<DisciplineId> disciplineIds;
        // A player can turn up in several assignments of one discipline; collecting each
        // discipline once avoids scanning it again.
        for (const EntryAssignment& assignment : persistence_.reader.disciplineAssignmentsByPlayerId(tournamentId, entryId)) {
            if (std::find(disciplineIds.begin(), disciplineIds.end(), assignment.disciplineId) == disciplineIds.end())
                disciplineIds.push_back(assignment.disciplineId);
        }
        for (const DisciplineId& disciplineId : disciplineIds) {
            for (const EntryAssignment& assignment : persistence_.reader.assignmentsByDiscipline(disciplineId, true)) {
                // Matches the entry's own assignment as well as that of a team it plays in, so
                // when A leaves, team A/B is unassigned as a whole.
                const bool holds = assignment.entryId == entryId ||
                                   std::find(assignment.playerIds.begin(), assignment.playerIds.end(), entryId) !=
                                       assignment.playerIds.end();
                if (holds) persistence_.writer.unassignEntries({assignment.entryId}, disciplineId);
            }
        }
        removeIfOrphaned(entryId);
    });
}

Promise<void> TournamentManager::removeAllPreRegistrationsForEntry(const EntryId& entryId) {
    return run("REMOVE_ALL_PRE_REGISTRATIONS_FOR_ENTRY", false, [this, entryId] {
        for (const PreRegistration& preRegistration : persistence_.reader.preRegistrationsByPlayerId(tournamentId, entryId)) {
            persistence_.writer.removePreRegistration({preRegistration.entryId}, preRegistration.disciplineId);
            // The record can belong to a team that holds the player. The entry itself waits for
            // the check after the loop, when these pre-registrations no longer hold it.
            if (preRegistration.entryId != entryId) removeIfOrphaned(preRegistration.entryId);
        }
        removeIfOrphaned(entryId);
    });
}

Promise<void> TournamentManager::assignEntriesToGroup(const std::vector<EntryId>& entryIds, const StageId& stageId,
                                                      const std::optional<GroupId>& groupId) {
    return run("ASSIGN_ENTRIES_TO_GROUP", false, [this, entryIds, stageId, groupId] {
        // An empty selection writes nothing; otherwise all the ids go to the same stage and the
        // same group.
        if (!entryIds.empty()) persistence_.writer.updateEntryAssignments(entryIds, stageId, groupId, false);
    });
}

Promise<void> TournamentManager::markDisciplinesAsPaid(const EntryId& entryId, const std::vector<PaymentFlag>& payments) {
    return run("MARK_DISCIPLINES_PAID", false, [this, entryId, payments] {
        persistence_.writer.markDisciplinesAsPaid(tournamentId, entryId, payments);
    });
}

}  // namespace qor
