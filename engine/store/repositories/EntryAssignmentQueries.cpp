// The lookups and counts of entry assignments; part of EntryRepository.
#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "engine/store/RecordAccess.h"
#include "engine/store/repositories/EntryRepository.h"
#include "engine/store/repositories/StoredEntries.h"

namespace qor {

namespace {

// The sort shared by the lookups that return entries in assignment order. A lookup without it
// makes no promise about the sequence of its result.
const std::vector<store::SortKey> kByOrder = {{"order"}};

// A missing member, a null, a value of another type and an empty string all count as no text. The
// group lookups below rely on this to tell grouped rows from ungrouped ones.
bool hasText(const Json& record, const char* member) {
    const auto value = record.find(member);
    return value != record.end() && value->is_string() && !value->get_ref<const std::string&>().empty();
}

// The texts of one member of the documents, each once, as first met; documents without it are skipped.
template <class Id>
std::vector<Id> distinctMembers(const std::vector<const store::Document*>& documents, const char* member) {
    // The vector keeps the sequence of the documents while the set answers whether a text was
    // seen. Entry ids a, b, a give a, b.
    std::vector<Id> ids;
    std::set<std::string> seen;
    for (const store::Document* document : documents) {
        // The check must come before the read below: on a const document the index operator needs
        // an existing key, and get_ref needs a string.
        if (!hasText(document->value, member)) continue;
        const auto& text = document->value[member].get_ref<const std::string&>();
        if (seen.insert(text).second) ids.emplace_back(text);
    }
    return ids;
}

// Unlike distinctMembers this keeps duplicates and gives one id for each document. The entryId
// member is required, as at() throws without it.
std::vector<EntryId> entryIdsOf(const std::vector<const store::Document*>& documents) {
    std::vector<EntryId> ids;
    ids.reserve(documents.size());
    for (const store::Document* document : documents)
        ids.emplace_back(document->value.at("entryId").get<std::string>());
    return ids;
}

std::vector<EntryAssignment> assignmentsOf(const store::Query& query) {
    return store::decodeAll<EntryAssignment>(query);
}

}  // namespace

// Rows come without a sort and with the deactivated ones included; findAssignmentsByTournament
// gives the same rows sorted by order.
std::vector<EntryAssignment> EntryRepository::findAllRelations(const TournamentId& tournamentId) const {
    return assignmentsOf(relations().whereEquals("tournamentId", tournamentId.str()));
}

// Gathers the players from the playerIds lists of the rows, not from entryId, so the members of a
// team are listed one by one. Rows with [p1, p2] and [p2, p3] give p1, p2, p3.
std::vector<EntryId> EntryRepository::findPlayerIdsByTournamentId(const TournamentId& tournamentId) const {
    std::vector<EntryId> ids;
    std::set<std::string> seen;
    for (const store::Document* document : relations().whereEquals("tournamentId", tournamentId.str()).documents()) {
        const auto playerIds = document->value.find("playerIds");
        // A row without a list of players adds nothing instead of failing the whole lookup.
        if (playerIds == document->value.end() || !playerIds->is_array()) continue;
        // insert reports whether the id is new, so a player met again in another discipline, stage
        // or team is passed over.
        for (const Json& id : *playerIds)
            if (id.is_string() && seen.insert(id.get<std::string>()).second) ids.emplace_back(id.get<std::string>());
    }
    return ids;
}

// A player assigned several times counts once, because the list behind it is already free of
// duplicates. The number covers players with an assignment in the tournament; no other state of
// the entry is read here.
std::size_t EntryRepository::countCheckedInPlayers(const TournamentId& tournamentId) const {
    return findPlayerIdsByTournamentId(tournamentId).size();
}

// An entry can have a row for each stage of the discipline, so ids are made distinct. After the
// sort an entry stands where its first row stands: rows a (1), b (2), a (3) give a, b.
std::vector<EntryId> EntryRepository::findIdsByDiscipline(const DisciplineId& disciplineId,
                                                          bool includeDeactivated) const {
    return distinctMembers<EntryId>(
        relationsOfDiscipline(disciplineId, includeDeactivated).orderBy(kByOrder).documents(), "entryId");
}

// Sorted across the disciplines together, not one after the other. An entry that takes part in two
// of them is returned once.
std::vector<EntryId> EntryRepository::findIdsByDisciplines(const std::vector<DisciplineId>& disciplineIds,
                                                           bool includeDeactivated) const {
    return distinctMembers<EntryId>(relationsWhereIn("disciplineId", store::idValues(disciplineIds), includeDeactivated)
                                        .orderBy(kByOrder)
                                        .documents(),
                                    "entryId");
}

// Needs no removal of duplicates: assign builds the row id from entry, discipline and stage, and
// so makes one row for each such triple.
std::vector<EntryId> EntryRepository::findIdsByDisciplineAndStage(const DisciplineId& disciplineId,
                                                                  const StageId& stageId,
                                                                  bool includeDeactivated) const {
    return entryIdsOf(relationsOfDiscipline(disciplineId, includeDeactivated)
                          .whereEquals("stageId", stageId.str())
                          .orderBy(kByOrder)
                          .documents());
}

// Goes through relationsWhereIn with a single value to get its filter for deactivated rows. The
// discipline is not checked, and an entry with two rows in the stage would appear twice.
std::vector<EntryId> EntryRepository::findIdsByStage(const StageId& stageId, bool includeDeactivated) const {
    return entryIdsOf(
        relationsWhereIn("stageId", {Json(stageId.str())}, includeDeactivated).orderBy(kByOrder).documents());
}

// Returns whole rows, so an entry assigned to two stages appears twice, where findIdsByDiscipline
// names it once.
std::vector<EntryAssignment> EntryRepository::findAssignmentsByDiscipline(const DisciplineId& disciplineId,
                                                                          bool includeDeactivated) const {
    return assignmentsOf(relationsOfDiscipline(disciplineId, includeDeactivated).orderBy(kByOrder));
}

// The orders of the disciplines are mixed in one sort; callers that need them apart must split the
// result by disciplineId.
std::vector<EntryAssignment> EntryRepository::findAssignmentsByDisciplines(
    const std::vector<DisciplineId>& disciplineIds, bool includeDeactivated) const {
    return assignmentsOf(
        relationsWhereIn("disciplineId", store::idValues(disciplineIds), includeDeactivated).orderBy(kByOrder));
}

std::vector<EntryAssignment> EntryRepository::findAssignmentsDisciplineAndStage(const DisciplineId& disciplineId,
                                                                                const StageId& stageId,
                                                                                bool includeDeactivated) const {
    return assignmentsOf(relationsOfDiscipline(disciplineId, includeDeactivated)
                             .whereEquals("stageId", stageId.str())
                             .orderBy(kByOrder));
}

// Adds no filter for deactivated rows, so they stay in the group's list. findIdsByGroup selects
// the same rows in the same way, which keeps the two in step.
std::vector<EntryAssignment> EntryRepository::findAssignmentsByGroup(const GroupId& groupId) const {
    return assignmentsOf(relations().whereEquals("groupId", groupId.str()).orderBy(kByOrder));
}

std::vector<EntryId> EntryRepository::findIdsByGroup(const GroupId& groupId) const {
    return entryIdsOf(relations().whereEquals("groupId", groupId.str()).orderBy(kByOrder).documents());
}

// Works on rows, not on entries: an entry with a group in one stage and none in another is still
// returned. Deactivated rows count too.
std::vector<EntryId> EntryRepository::findIdsWithoutGroup(const std::vector<DisciplineId>& disciplineIds) const {
    return distinctMembers<EntryId>(relations()
                                        .whereIn("disciplineId", store::idValues(disciplineIds))
                                        .where([](const Json& assignment) { return !hasText(assignment, "groupId"); })
                                        .orderBy(kByOrder)
                                        .documents(),
                                    "entryId");
}

// Rows without a group are skipped by distinctMembers, so an entry that is assigned but not yet
// grouped gives an empty list.
std::vector<GroupId> EntryRepository::findGroupIdsByEntryId(const EntryId& entryId) const {
    return distinctMembers<GroupId>(relations().whereEquals("entryId", entryId.str()).documents(), "groupId");
}

std::vector<StageId> EntryRepository::findStageIdsByEntryId(const EntryId& entryId) const {
    return distinctMembers<StageId>(relations().whereEquals("entryId", entryId.str()).documents(), "stageId");
}

std::vector<EntryAssignment> EntryRepository::findAssignmentsByTournament(const TournamentId& tournamentId) const {
    return assignmentsOf(relations().whereEquals("tournamentId", tournamentId.str()).orderBy(kByOrder));
}

// Direct means that the row is the entry's own: only entryId is compared. Rows of a team that has
// the entry among its playerIds are left out; allAssignmentsByEntryIds includes them.
std::vector<EntryAssignment> EntryRepository::directAssignmentsByEntryId(const TournamentId& tournamentId,
                                                                         const EntryId& entryId) const {
    return assignmentsOf(
        relations().whereEquals("tournamentId", tournamentId.str()).whereEquals("entryId", entryId.str()));
}

// The stage is not part of the search. An entry with rows in several stages gets the first one the
// unsorted query yields, so callers that need a certain stage must ask by stage.
std::optional<EntryAssignment> EntryRepository::directAssignmentByEntryIdAndDiscipline(
    const TournamentId& tournamentId, const EntryId& entryId, const DisciplineId& disciplineId) const {
    const auto found = relations()
                           .whereEquals("disciplineId", disciplineId.str())
                           .whereEquals("tournamentId", tournamentId.str())
                           .whereEquals("entryId", entryId.str())
                           .first();
    if (!found) return std::nullopt;
    return EntryAssignment::fromJson(*found);
}

// Finds the rows of the entries themselves and those of teams they play in. It runs one lookup for
// each kind and merges the two, so a row that matches both ways comes back once.
std::vector<EntryAssignment> EntryRepository::allAssignmentsByEntryIds(const TournamentId& tournamentId,
                                                                       const std::vector<EntryId>& ids) const {
    // From the entry and member indexes, not a scan: every row of a long entry list asks this for its entry.
    const std::vector<Json> wanted = store::idValues(ids);
    // Both lookups need the wanted ids, so they are passed on as a copy and not moved away by the
    // first call.
    const auto ofTournament = [&](const char* member) {
        return relations().whereEquals("tournamentId", tournamentId.str()).whereIn(member, wanted).documents();
    };
    const std::vector<const store::Document*> own = ofTournament("entryId");
    const std::vector<const store::Document*> asMember = ofTournament("playerIds");
    // set_union needs both inputs sorted by the rule it compares with, here the record number, and
    // takes equal numbers for the same row. Own rows 3, 7 and member rows 7, 9 give 3, 7, 9. A
    // sort by order in either lookup would break the merge.
    std::vector<const store::Document*> both;
    both.reserve(own.size() + asMember.size());
    // Both in record order; so is the union.
    std::set_union(
        own.begin(), own.end(), asMember.begin(), asMember.end(), std::back_inserter(both),
        [](const store::Document* a, const store::Document* b) { return a->recordNumber < b->recordNumber; });
    // The rows are decoded into records before returning, so callers hold no pointers into the
    // store.
    std::vector<EntryAssignment> found;
    found.reserve(both.size());
    for (const store::Document* document : both) found.push_back(EntryAssignment::fromJson(document->value));
    return found;
}

// The id may be the entry of the row or one of its players, so asking for a team member finds the
// team's row in that stage. No sort decides between several matches.
std::optional<EntryAssignment> EntryRepository::getAssignmentByEntryAndStageId(const EntryId& id,
                                                                               const StageId& stageId) const {
    const auto found = relations()
                           .whereEquals("stageId", stageId.str())
                           .where([&id](const Json& assignment) { return isEntryOrMember(assignment, id.str()); })
                           .first();
    if (!found) return std::nullopt;
    return EntryAssignment::fromJson(*found);
}

// Compares with the elements of playerIds, not with entryId, so the row of a team is found through
// each of its players.
std::vector<EntryAssignment> EntryRepository::getAssignmentsByPlayerId(const TournamentId& tournamentId,
                                                                       const EntryId& playerId) const {
    return assignmentsOf(
        relations().whereEquals("tournamentId", tournamentId.str()).whereEquals("playerIds", playerId.str()));
}

// Reduces the player's rows to one for each discipline, the one with the highest order. Orders d1:
// 2, d2: 5, d1: 7 give d1 with 7, then d2 with 5: a discipline keeps the place where it was first
// met.
std::vector<EntryAssignment> EntryRepository::disciplineAssignmentsByPlayerId(const TournamentId& tournamentId,
                                                                              const EntryId& playerId) const {
    std::vector<EntryAssignment> highest;
    for (EntryAssignment& assignment : getAssignmentsByPlayerId(tournamentId, playerId)) {
        const auto same = std::find_if(highest.begin(), highest.end(), [&assignment](const EntryAssignment& kept) {
            return kept.disciplineId == assignment.disciplineId;
        });
        // The comparison is strict, so of two rows with equal order the earlier one stays.
        // Replacing in place, rather than erasing and appending, keeps the sequence of
        // disciplines.
        if (same == highest.end())
            highest.push_back(std::move(assignment));
        else if (assignment.order > same->order)
            *same = std::move(assignment);
    }
    return highest;
}

// Unsorted, with deactivated rows; findAssignmentsByDiscipline is the variant with a sort and a
// choice.
std::vector<EntryAssignment> EntryRepository::allAssignmentsByDiscipline(const DisciplineId& disciplineId) const {
    return assignmentsOf(relationsOfDiscipline(disciplineId, true));
}

// Looks at the entry's own rows, so a player who is assigned just through a team gives false here
// and true in hasPlayerAssignment. Without a discipline, one in any discipline of the tournament
// is enough.
bool EntryRepository::hasAssignment(const TournamentId& tournamentId, const EntryId& entryId,
                                    const std::optional<DisciplineId>& disciplineId) const {
    auto found = relations().whereEquals("tournamentId", tournamentId.str()).whereEquals("entryId", entryId.str());
    // whereEquals narrows the query in place, so its result need not be kept.
    if (disciplineId) found.whereEquals("disciplineId", disciplineId->str());
    return found.first().has_value();
}

// The counterpart of hasAssignment for players: it searches playerIds and therefore sees team
// rows.
bool EntryRepository::hasPlayerAssignment(const TournamentId& tournamentId, const EntryId& playerId,
                                          const std::optional<DisciplineId>& disciplineId) const {
    auto found = relations().whereEquals("tournamentId", tournamentId.str()).whereEquals("playerIds", playerId.str());
    if (disciplineId) found.whereEquals("disciplineId", disciplineId->str());
    return found.first().has_value();
}

// Counts rows, deactivated ones included. An entry in two stages counts twice, so this can exceed
// the sum of teams and players counted below.
std::size_t EntryRepository::countByDiscipline(const DisciplineId& disciplineId) const {
    return relationsOfDiscipline(disciplineId, true).count();
}

std::size_t EntryRepository::countByDisciplineAndStage(const DisciplineId& disciplineId, const StageId& stageId) const {
    return relationsOfDiscipline(disciplineId, true).whereEquals("stageId", stageId.str()).count();
}

// Ids are made distinct before counting, so a team that plays in three stages of the discipline
// counts once. The split between teams and players is left to countOnlyTeams, as the rows are not
// asked for it.
std::size_t EntryRepository::countTeamsByDiscipline(const DisciplineId& disciplineId) const {
    return countOnlyTeams(distinctMembers<EntryId>(relationsOfDiscipline(disciplineId, true).documents(), "entryId"));
}

// Counts entries that are players themselves; the members of a team are not unfolded, because
// entryId is read and not playerIds.
std::size_t EntryRepository::countPlayersByDiscipline(const DisciplineId& disciplineId) const {
    return countOnlyPlayers(distinctMembers<EntryId>(relationsOfDiscipline(disciplineId, true).documents(), "entryId"));
}

// Asks for each entry on its own, since isPaused takes a list and the answer is needed per entry.
// The result keeps the group's order.
std::vector<EntryId> EntryRepository::findPausedIdsByGroup(const GroupId& groupId) const {
    std::vector<EntryId> paused;
    for (const EntryId& id : findIdsByGroup(groupId))
        if (isPaused({id})) paused.push_back(id);
    return paused;
}

// One deactivated row is enough for an entry to be listed, even if its rows in other stages or
// disciplines are active. setDeactivated marks a single row, so such a mix is normal.
std::vector<EntryId> EntryRepository::findDeactivatedEntryIdsByDiscipline(
    const std::vector<DisciplineId>& disciplineIds) const {
    return distinctMembers<EntryId>(
        relations()
            .whereIn("disciplineId", store::idValues(disciplineIds))
            .where([](const Json& assignment) { return isFlagSet(assignment, "deactivated"); })
            .documents(),
        "entryId");
}

// True when no row of the discipline names a group. That includes a discipline without
// assignments. Deactivated rows count, so one that still names a group makes this false.
bool EntryRepository::allGroupsEmpty(const DisciplineId& disciplineId) const {
    return !relationsOfDiscipline(disciplineId, true)
                .where([](const Json& assignment) { return hasText(assignment, "groupId"); })
                .first()
                .has_value();
}

}  // namespace qor
