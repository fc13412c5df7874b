/*
 * Finds entries and players by discipline, stage, group or tournament, and counts them. Many lists
 * are built in two steps: ids are collected first, in the order that matters, and entriesInOrder
 * or playerEntriesInOrder then loads the records. Team entries are broken down into their members
 * where players are asked for. Where the first stage is wanted, a discipline that has no stage yet
 * falls back to all of its entries.
 */
#include <algorithm>
#include <unordered_set>

#include "engine/reader/FoundOrThrow.h"
#include "engine/reader/ListedPlayerIds.h"
#include "engine/reader/TournamentReader.h"

namespace qor {
namespace {

// A finished latest stage counts as under way too; no stage at all does not.
bool isUnderWay(const std::optional<Stage>& latestStage) {
    if (!latestStage) return false;
    const StageState state = latestStage->state;
    return state == StageState::Running || state == StageState::GroupCreation || state == StageState::Finished;
}

// Keeps the order of the assignments and any repeated ids.
std::vector<EntryId> entryIdsOf(const std::vector<EntryAssignment>& assignments) {
    std::vector<EntryId> ids;
    for (const auto& assignment : assignments) ids.push_back(assignment.entryId);
    return ids;
}

}  // namespace

Entry TournamentReader::entryById(const EntryId& id) const {
    return reader::foundOrThrow(db_.entries.findById(id), "Entry", id);
}

std::optional<Entry> TournamentReader::entryOrNullById(const EntryId& id) const {
    return db_.entries.findById(id);
}

std::vector<Entry> TournamentReader::entriesByIds(const std::vector<EntryId>& ids) const {
    return db_.entries.findByIds(ids);
}

// The result follows the order of ids. Unknown ids are dropped and repeated ones load again: c, a,
// x, a with x unknown gives c, a, a.
std::vector<Entry> TournamentReader::entriesInOrder(const std::vector<EntryId>& ids) const {
    std::vector<Entry> entries;
    for (const auto& id : ids) {
        if (auto entry = entryOrNullById(id)) entries.push_back(std::move(*entry));
    }
    return entries;
}

// Keeps players and named players only, so teams and named teams drop out. Each player appears
// once, at the place of the first mention.
std::vector<Entry> TournamentReader::playerEntriesInOrder(const std::vector<EntryId>& ids) const {
    std::vector<Entry> players;
    std::unordered_set<EntryId> taken;
    for (auto& entry : entriesInOrder(ids)) {
        const bool player = entry.kind == EntryKind::Player || entry.kind == EntryKind::PlayerName;
        // The id goes into the set before the entry is moved away.
        if (player && taken.insert(entry.id).second) players.push_back(std::move(entry));
    }
    return players;
}

std::vector<EntryId> TournamentReader::entryIdsByDiscipline(const DisciplineId& disciplineId,
                                                            bool includeDeactivated) const {
    return db_.entries.findIdsByDiscipline(disciplineId, includeDeactivated);
}

// Can be shorter than entryIdsByDiscipline, since ids without a stored entry are left out.
std::vector<Entry> TournamentReader::entriesByDiscipline(const DisciplineId& disciplineId,
                                                         bool includeDeactivated) const {
    return entriesInOrder(entryIdsByDiscipline(disciplineId, includeDeactivated));
}

std::vector<Entry> TournamentReader::entriesByDisciplines(const std::vector<DisciplineId>& disciplineIds,
                                                          bool includeDeactivated) const {
    return entriesInOrder(db_.entries.findIdsByDisciplines(disciplineIds, includeDeactivated));
}

std::vector<EntryId> TournamentReader::entryIdsByDisciplineAndStage(const DisciplineId& disciplineId,
                                                                    const StageId& stageId,
                                                                    bool includeDeactivated) const {
    return db_.entries.findIdsByDisciplineAndStage(disciplineId, stageId, includeDeactivated);
}

// Takes the front of stagesByDiscipline, so it depends on that list starting with the first stage.
std::optional<Stage> TournamentReader::firstStageOf(const DisciplineId& disciplineId) const {
    std::vector<Stage> stages = stagesByDiscipline(disciplineId);
    if (stages.empty()) return std::nullopt;
    return std::move(stages.front());
}

// Before any stage exists, the entries of the whole discipline stand in for those of the first
// stage. numberOfEntriesInFirstStage follows the same rule, so change both together.
std::vector<EntryId> TournamentReader::entriesOfFirstStage(const DisciplineId& disciplineId,
                                                           bool includeDeactivated) const {
    const std::optional<Stage> first = firstStageOf(disciplineId);
    if (!first) return entryIdsByDiscipline(disciplineId, includeDeactivated);
    return entryIdsByDisciplineAndStage(disciplineId, first->id, includeDeactivated);
}

// Lists the disciplines not yet under way with the entries of their first stage. If every
// discipline is under way, all of them are listed instead: with A running and B planned only B
// comes back, but once B runs too, both do.
std::vector<DisciplineEntryIds> TournamentReader::entriesGroupedByDisciplines(const TournamentId& tournamentId) const {
    std::vector<Discipline> disciplines = disciplinesByTournament(tournamentId);
    // A copy is filtered, because the full list is still needed for the fallback.
    std::vector<Discipline> waiting = disciplines;
    std::erase_if(waiting,
                  [this](const Discipline& each) { return isUnderWay(latestStageOrNullByDiscipline(each.id)); });
    if (waiting.empty()) waiting = std::move(disciplines);
    std::vector<DisciplineEntryIds> grouped;
    for (const auto& discipline : waiting) grouped.push_back({discipline.id, entriesOfFirstStage(discipline.id)});
    return grouped;
}

// The base of the group queries below. Entries deactivated in any of the group's disciplines are
// removed unless the caller wants them.
std::vector<EntryAssignment> TournamentReader::activeAssignmentsOfGroup(const GroupId& groupId,
                                                                        bool includeDeactivated) const {
    std::vector<EntryAssignment> assignments = db_.entries.findAssignmentsByGroup(groupId);
    if (includeDeactivated) return assignments;
    const std::optional<Group> group = groupOrNullById(groupId);
    // Without the group its disciplines are unknown, so the assignments are returned unfiltered.
    if (!group) return assignments;
    const std::vector<EntryId> deactivatedIds = deactivatedEntryIdsByDiscipline(group->disciplineIds);
    // A set, so that each assignment is tested without searching the whole list again.
    const std::unordered_set<EntryId> deactivated(deactivatedIds.begin(), deactivatedIds.end());
    std::erase_if(assignments,
                  [&deactivated](const EntryAssignment& assignment) { return deactivated.count(assignment.entryId); });
    return assignments;
}

std::vector<Entry> TournamentReader::entriesByGroup(const GroupId& groupId, bool includeDeactivated) const {
    return entriesInOrder(entryIdsByGroup(groupId, includeDeactivated));
}

// Goes through the same filter as entryAssignmentsByGroup, so for the same arguments the ids match
// those assignments in order and number.
std::vector<EntryId> TournamentReader::entryIdsByGroup(const GroupId& groupId, bool includeDeactivated) const {
    return entryIdsOf(activeAssignmentsOfGroup(groupId, includeDeactivated));
}

std::vector<EntryAssignment> TournamentReader::entryAssignmentsByGroup(const GroupId& groupId,
                                                                       bool includeDeactivated) const {
    return activeAssignmentsOfGroup(groupId, includeDeactivated);
}

std::vector<EntryId> TournamentReader::deactivatedEntryIdsByDiscipline(
    const std::vector<DisciplineId>& disciplineIds) const {
    return db_.entries.findDeactivatedEntryIdsByDiscipline(disciplineIds);
}

std::vector<EntryId> TournamentReader::pausedEntryIdsByGroup(const GroupId& groupId) const {
    return db_.entries.findPausedIdsByGroup(groupId);
}

// Reaches entries through their assignments, so an entry without one in this tournament is
// missing. An entry with several assignments is listed once, at its first.
std::vector<Entry> TournamentReader::entriesByTournament(const TournamentId& tournamentId) const {
    std::vector<EntryId> ids;
    std::unordered_set<EntryId> taken;
    for (const auto& assignment : assignments(tournamentId)) {
        if (taken.insert(assignment.entryId).second) ids.push_back(assignment.entryId);
    }
    return entriesInOrder(ids);
}

// Takes no tournament and does not look at assignments, so entries that are assigned nowhere are
// included.
std::vector<Entry> TournamentReader::allPlayersAndTeams() const {
    return db_.entries.findAll();
}

std::vector<EntryId> TournamentReader::entriesWithoutGroup(const std::vector<DisciplineId>& disciplineIds) const {
    return db_.entries.findIdsWithoutGroup(disciplineIds);
}

std::vector<Entry> TournamentReader::teamsByPlayerId(const EntryId& playerId) const {
    return db_.entries.findTeamsByPlayerId(playerId);
}

// Turns each assigned entry into the players it stands for, in assignment order. Repeats are kept:
// a player who is a member of two assigned teams appears twice. Callers who need each player once
// should use playersByDiscipline.
std::vector<EntryId> TournamentReader::playerIdsByDiscipline(const DisciplineId& disciplineId,
                                                             bool includeDeactivated) const {
    std::vector<EntryId> playerIds;
    for (const auto& assignment : assignmentsByDiscipline(disciplineId, includeDeactivated)) {
        const std::optional<Entry> entry = entryOrNullById(assignment.entryId);
        // An assignment whose entry is not stored adds no players.
        if (!entry) continue;
        for (const auto& id : reader::listedPlayerIds(*entry)) playerIds.push_back(id);
    }
    return playerIds;
}

// Joins the lists in the order of the given disciplines; someone who plays in two of them appears
// twice.
std::vector<EntryId> TournamentReader::playerIdsByDisciplines(const std::vector<DisciplineId>& disciplineIds,
                                                              bool includeDeactivated) const {
    std::vector<EntryId> playerIds;
    for (const auto& disciplineId : disciplineIds) {
        for (const auto& id : playerIdsByDiscipline(disciplineId, includeDeactivated)) playerIds.push_back(id);
    }
    return playerIds;
}

// playerEntriesInOrder removes the repeats and any ids that do not belong to a player.
std::vector<Entry> TournamentReader::playersByDiscipline(const DisciplineId& disciplineId,
                                                         bool includeDeactivated) const {
    return playerEntriesInOrder(playerIdsByDiscipline(disciplineId, includeDeactivated));
}

std::vector<Entry> TournamentReader::playersByTournament(const TournamentId& tournamentId) const {
    return playerEntriesInOrder(playerIdsByTournament(tournamentId));
}

std::vector<EntryId> TournamentReader::playerIdsByTournament(const TournamentId& tournamentId) const {
    return db_.entries.findPlayerIdsByTournamentId(tournamentId);
}

std::size_t TournamentReader::numberOfEntriesInDiscipline(const DisciplineId& disciplineId) const {
    return db_.entries.countByDiscipline(disciplineId);
}

std::size_t TournamentReader::numberOfEntriesInFirstStage(const DisciplineId& disciplineId) const {
    const std::optional<Stage> first = firstStageOf(disciplineId);
    // The same fallback as in entriesOfFirstStage: without a stage the whole discipline is
    // counted.
    if (!first) return numberOfEntriesInDiscipline(disciplineId);
    return db_.entries.countByDisciplineAndStage(disciplineId, first->id);
}

// Adds up the counts of the disciplines, so a team counted in two of them adds two to the total.
std::size_t TournamentReader::numberOfTeams(const TournamentId& tournamentId) const {
    std::size_t teams = 0;
    for (const auto& discipline : disciplinesByTournament(tournamentId))
        teams += numberOfTeamsByDiscipline(discipline.id);
    return teams;
}

std::size_t TournamentReader::numberOfTeamsByDiscipline(const DisciplineId& disciplineId) const {
    return db_.entries.countTeamsByDiscipline(disciplineId);
}

std::size_t TournamentReader::numberOfCheckedInPlayers(const TournamentId& tournamentId) const {
    return db_.entries.countCheckedInPlayers(tournamentId);
}

std::size_t TournamentReader::numberOfPlayersByDiscipline(const DisciplineId& disciplineId) const {
    return db_.entries.countPlayersByDiscipline(disciplineId);
}

// Single and MonsterDyp disciplines are counted in players; every other entry type is counted in
// teams.
std::size_t TournamentReader::numberOfEntriesByEntryType(const DisciplineId& disciplineId, EntryType entryType) const {
    const bool players = entryType == EntryType::Single || entryType == EntryType::MonsterDyp;
    return players ? numberOfPlayersByDiscipline(disciplineId) : numberOfTeamsByDiscipline(disciplineId);
}

bool TournamentReader::isEntryCheckedIn(const TournamentId& tournamentId, const EntryId& entryId,
                                        const std::optional<DisciplineId>& disciplineId) const {
    return db_.entries.hasAssignment(tournamentId, entryId, disciplineId);
}

// A player can take part through a team, as playerIdsByDiscipline shows, so this uses the store's
// player lookup and not the entry lookup of isEntryCheckedIn.
bool TournamentReader::isPlayerCheckedIn(const TournamentId& tournamentId, const EntryId& playerId,
                                         const std::optional<DisciplineId>& disciplineId) const {
    return db_.entries.hasPlayerAssignment(tournamentId, playerId, disciplineId);
}

}  // namespace qor
