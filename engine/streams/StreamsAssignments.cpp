/*
 * Builds streams of answers about entry assignments: which entries and players belong to a
 * tournament, discipline, stage or group. A stream is declared from checked ids, the
 * assignmentChanges source, often narrowed by a filter, and a read that produces the answer. The
 * filter only decides whether a change matters; the value delivered comes from the read, not from
 * the changed assignment. Filters and reads hold their own copies of the ids because they outlive
 * the call. Reads that capture this also need the TournamentStreams object to live as long as they
 * can run.
 */
#include <set>

#include "engine/streams/DeclaredStream.h"
#include "engine/streams/RequireId.h"
#include "engine/streams/StreamFilters.h"
#include "engine/streams/TournamentStreams.h"

namespace qor {

using streams::declare;
using streams::holds;
using streams::on;
using streams::requireId;

namespace {

// Compares only the assignment's own entry id. A player who appears merely in the playerIds of a
// team's assignment does not match.
auto ofEntry(const EntryId& entryId) {
    return [entryId](const EntryAssignment& assignment) { return assignment.entryId == entryId; };
}

// The pre-registration streams have a helper with the same name and parameter. The unnamed
// namespaces keep the two apart as long as they are compiled as separate source files.
auto ofDiscipline(const DisciplineId& disciplineId) {
    return [disciplineId](const EntryAssignment& assignment) { return assignment.disciplineId == disciplineId; };
}

// Matches by membership, not by entry id. For player P2, a team assignment with playerIds [P1, P2]
// passes although its entryId is the team's, provided the tournament is the same.
auto withMember(const TournamentId& tournamentId, const EntryId& playerId) {
    return [tournamentId, playerId](const EntryAssignment& assignment) {
        return assignment.tournamentId == tournamentId && holds(assignment.playerIds, playerId);
    };
}

}  // namespace

// The filter looks at the entry alone, so a change to the same entry in another tournament passes
// too. The tournament id takes effect only in the read.
Stream<std::vector<EntryAssignment>> TournamentStreams::directAssignmentsByEntryId(const TournamentId& tournamentId,
                                                                                   const EntryId& entryId) const {
    requireId(tournamentId, "Tournament id");
    requireId(entryId, "Entry id");
    return declare(context_, {{on(db_.entries.assignmentChanges, ofEntry(entryId))}},
                   [this, tournamentId, entryId] { return reader_.directAssignmentsByEntryId(tournamentId, entryId); });
}

// An entry can have assignments in several disciplines, so the filter demands both ids; a change
// in another discipline does not pass. The optional result lets the stream deliver "no such
// assignment" as a value.
Stream<std::optional<EntryAssignment>> TournamentStreams::directAssignmentByEntryIdAndDiscipline(
    const TournamentId& tournamentId, const EntryId& entryId, const DisciplineId& disciplineId) const {
    requireId(tournamentId, "Tournament id");
    requireId(entryId, "Entry id");
    requireId(disciplineId, "Discipline id");
    return declare(context_,
                   {{on(db_.entries.assignmentChanges,
                        [entryId, disciplineId](const EntryAssignment& assignment) {
                            return assignment.entryId == entryId && assignment.disciplineId == disciplineId;
                        })}},
                   [this, tournamentId, entryId, disciplineId] {
                       return reader_.directAssignmentByEntryIdAndDiscipline(tournamentId, entryId, disciplineId);
                   });
}

// The entry ids themselves are not checked with requireId, only the tournament id is. The read
// gets the list as it was passed in, including its order and duplicates.
Stream<std::vector<EntryAssignment>> TournamentStreams::assignmentsByEntryId(
    const TournamentId& tournamentId, const std::vector<EntryId>& entryIds) const {
    requireId(tournamentId, "Tournament id");
    return declare(
        context_,
        {{on(db_.entries.assignmentChanges,
             [wanted = std::set<EntryId>(entryIds.begin(), entryIds.end())](const EntryAssignment& assignment) {
                 // An assignment counts if it belongs to a wanted entry or has a wanted player
                 // among its members. The set is built once, when the filter is created, so a
                 // change costs a lookup instead of a scan of the list. With wanted {P1, T2}, an
                 // assignment of T5 with players [P1, P3] passes through its members.
                 return wanted.count(assignment.entryId) > 0 || streams::holdsAny(assignment.playerIds, wanted);
             })}},
        [this, tournamentId, entryIds] { return reader_.assignmentsByEntryIds(tournamentId, entryIds); });
}

// answerFor hands the reader and the id to the read, so this lambda captures nothing and does not
// depend on this.
Stream<std::vector<EntryAssignment>> TournamentStreams::assignmentsByDiscipline(
    const DisciplineId& disciplineId) const {
    return answerFor(
        {on(db_.entries.assignmentChanges, ofDiscipline(disciplineId))}, disciplineId, "Discipline id",
        [](const TournamentReader& reader, const DisciplineId& id) { return reader.assignmentsByDiscipline(id); });
}

Stream<std::vector<EntryAssignment>> TournamentStreams::assignmentsByPlayerId(const TournamentId& tournamentId,
                                                                              const EntryId& playerId) const {
    requireId(tournamentId, "Tournament id");
    requireId(playerId, "Player id");
    return declare(context_, {{on(db_.entries.assignmentChanges, withMember(tournamentId, playerId))}},
                   [this, tournamentId, playerId] { return reader_.assignmentsByPlayerId(tournamentId, playerId); });
}

// Uses the same filter as assignmentsByPlayerId and differs only in the read, so a change to
// withMember affects both streams.
Stream<std::vector<EntryAssignment>> TournamentStreams::disciplineAssignmentsByPlayerId(
    const TournamentId& tournamentId, const EntryId& playerId) const {
    requireId(tournamentId, "Tournament id");
    requireId(playerId, "Player id");
    return declare(
        context_, {{on(db_.entries.assignmentChanges, withMember(tournamentId, playerId))}},
        [this, tournamentId, playerId] { return reader_.disciplineAssignmentsByPlayerId(tournamentId, playerId); });
}

// Only the entry's own assignments trigger a new answer; being a member of another entry does not
// count for the filter.
Stream<bool> TournamentStreams::isEntryCheckedIn(const TournamentId& tournamentId, const EntryId& entryId) const {
    requireId(tournamentId, "Tournament id");
    requireId(entryId, "Entry id");
    return declare(context_,
                   {{on(db_.entries.assignmentChanges,
                        [tournamentId, entryId](const EntryAssignment& assignment) {
                            return assignment.tournamentId == tournamentId && assignment.entryId == entryId;
                        })}},
                   [this, tournamentId, entryId] { return reader_.isEntryCheckedIn(tournamentId, entryId); });
}

// Without a filter, a change in another tournament triggers a read as well; the tournament id
// narrows the answer only inside the reader.
Stream<std::vector<EntryId>> TournamentStreams::allCheckedInPlayers(const TournamentId& tournamentId) const {
    return answerFor({on(db_.entries.assignmentChanges)}, tournamentId, "Tournament id",
                     &TournamentReader::playerIdsByTournament);
}

Stream<std::size_t> TournamentStreams::checkedInPlayerCount(const TournamentId& tournamentId) const {
    return answerFor({on(db_.entries.assignmentChanges)}, tournamentId, "Tournament id",
                     &TournamentReader::numberOfCheckedInPlayers);
}

// The filter does not look at includeDeactivated. A change that deactivates an assignment
// therefore passes too, and the read decides whether the entry stays in the list.
Stream<std::vector<EntryId>> TournamentStreams::entriesByDiscipline(const DisciplineId& disciplineId,
                                                                    bool includeDeactivated) const {
    requireId(disciplineId, "Discipline id");
    return declare(context_, {{on(db_.entries.assignmentChanges, ofDiscipline(disciplineId))}},
                   [this, disciplineId, includeDeactivated] {
                       return reader_.entryIdsByDiscipline(disciplineId, includeDeactivated);
                   });
}

// Asks the entries store directly instead of going through reader_, unlike the neighbouring entry
// lists.
Stream<std::vector<EntryId>> TournamentStreams::entriesByStage(const StageId& stageId, bool includeDeactivated) const {
    requireId(stageId, "Stage id");
    return declare(
        context_,
        {{on(db_.entries.assignmentChanges,
             [stageId](const EntryAssignment& assignment) { return assignment.stageId == stageId; })}},
        [this, stageId, includeDeactivated] { return db_.entries.findIdsByStage(stageId, includeDeactivated); });
}

// Both ids must match: for discipline D1 and stage S1, a change to an assignment in D1 and S2 is
// ignored.
Stream<std::vector<EntryId>> TournamentStreams::entriesDisciplineAndStage(const DisciplineId& disciplineId,
                                                                          const StageId& stageId,
                                                                          bool includeDeactivated) const {
    requireId(disciplineId, "Discipline id");
    requireId(stageId, "Stage id");
    return declare(context_,
                   {{on(db_.entries.assignmentChanges,
                        [disciplineId, stageId](const EntryAssignment& assignment) {
                            return assignment.disciplineId == disciplineId && assignment.stageId == stageId;
                        })}},
                   [this, disciplineId, stageId, includeDeactivated] {
                       return reader_.entryIdsByDisciplineAndStage(disciplineId, stageId, includeDeactivated);
                   });
}

// Picks one of two other streams. The choice is made once, during this call, so the returned
// stream keeps following the stage, or the whole discipline, that was selected then.
Stream<std::vector<EntryId>> TournamentStreams::entriesOfFirstStage(const DisciplineId& disciplineId,
                                                                    bool includeDeactivated) const {
    requireId(disciplineId, "Discipline id");
    const auto stages = reader_.stagesByDiscipline(disciplineId);
    // front() on an empty vector is undefined, so this must come first. Without stages the whole
    // discipline is followed; with stages [S1, S2] the stream follows S1.
    if (stages.empty()) return entriesByDiscipline(disciplineId, includeDeactivated);
    return entriesDisciplineAndStage(disciplineId, stages.front().id, includeDeactivated);
}

Stream<std::vector<DisciplineEntryIds>> TournamentStreams::entriesGroupedByDisciplines(
    const TournamentId& tournamentId) const {
    return answerFor({on(db_.entries.assignmentChanges)}, tournamentId, "Tournament id",
                     &TournamentReader::entriesGroupedByDisciplines);
}

// Listens without the ofDiscipline filter, so changes in other disciplines cause a read too; the
// discipline id still limits what is counted.
Stream<std::size_t> TournamentStreams::entryCountByDiscipline(const DisciplineId& disciplineId) const {
    return answerFor({on(db_.entries.assignmentChanges)}, disciplineId, "Discipline id",
                     &TournamentReader::numberOfEntriesInDiscipline);
}

// Hands only the discipline id to the read, so no stage is fixed at the call as it is in
// entriesOfFirstStage.
Stream<std::size_t> TournamentStreams::entryCountInFirstStage(const DisciplineId& disciplineId) const {
    return answerFor({on(db_.entries.assignmentChanges)}, disciplineId, "Discipline id",
                     &TournamentReader::numberOfEntriesInFirstStage);
}

Stream<std::vector<EntryId>> TournamentStreams::entriesWithoutGroup(const DisciplineId& disciplineId) const {
    requireId(disciplineId, "Discipline id");
    // An assignment that gets a group passes too: its previous value is announced as well.
    return declare(context_,
                   {{on(db_.entries.assignmentChanges,
                        [disciplineId](const EntryAssignment& assignment) {
                            // When an entry moves from no group into G, the old value has no group
                            // and passes, while the new value carries G and does not. The one pass
                            // is enough to have the list read again.
                            return assignment.disciplineId == disciplineId && !assignment.groupId;
                        })}},
                   [this, disciplineId] { return reader_.entriesWithoutGroup({disciplineId}); });
}

// An assignment without a group does not equal a real group id and is ignored. An entry that
// leaves the group is still noticed, because the previous value, which carries the group, is
// announced as well.
Stream<std::vector<EntryId>> TournamentStreams::entriesByGroupId(const GroupId& groupId) const {
    requireId(groupId, "Group id");
    return declare(context_,
                   {{on(db_.entries.assignmentChanges,
                        [groupId](const EntryAssignment& assignment) { return assignment.groupId == groupId; })}},
                   [this, groupId] { return reader_.entryIdsByGroup(groupId, true); });
}

}  // namespace qor
