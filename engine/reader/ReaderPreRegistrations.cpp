/*
 * Answers questions about pre-registrations: who has registered, how many fit within the limits
 * and which registrations are already checked in. Plain lookups and counts go straight to the
 * database, while methods that return entries gather ids first and then load them in that order.
 * Counts against the limits are added up discipline by discipline. Whether a pre-registration is
 * open or completed rests on isPreRegistrationCheckedIn, which looks at the entry first and then
 * at its players.
 */
#include <algorithm>

#include "engine/reader/ListedPlayerIds.h"
#include "engine/reader/TournamentReader.h"

namespace qor {
namespace {

// Keeps the order of first appearance. The search is linear, so each call costs more as the list
// grows.
void addOnce(std::vector<EntryId>& ids, const EntryId& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

std::optional<PreRegistration> TournamentReader::preRegistrationById(const std::string& id) const {
    return db_.preRegistrations.findById(id);
}

std::vector<PreRegistration> TournamentReader::preRegistrations(const TournamentId& tournamentId) const {
    return db_.preRegistrations.findByTournament(tournamentId);
}

// Gives one id per pre-registration in the order of the query, without removing repeats.
std::vector<EntryId> TournamentReader::preRegistrationEntryIdsByDiscipline(const DisciplineId& disciplineId) const {
    std::vector<EntryId> ids;
    for (const auto& preRegistration : preRegistrationsByDiscipline(disciplineId))
        ids.push_back(preRegistration.entryId);
    return ids;
}

std::vector<Entry> TournamentReader::preRegistrationEntriesByDiscipline(const DisciplineId& disciplineId) const {
    return entriesInOrder(preRegistrationEntryIdsByDiscipline(disciplineId));
}

std::vector<Entry> TournamentReader::preRegistrationEntriesByTournament(const TournamentId& tournamentId) const {
    std::vector<EntryId> ids;
    // An entry registered for several disciplines has several pre-registrations, so its id is
    // taken only once.
    for (const auto& preRegistration : preRegistrations(tournamentId)) addOnce(ids, preRegistration.entryId);
    return entriesInOrder(ids);
}

std::vector<PreRegistration> TournamentReader::preRegistrationsByDiscipline(const DisciplineId& disciplineId) const {
    return db_.preRegistrations.findByDiscipline(disciplineId);
}

// The players are read from the loaded entries, not from the playerIds of the pre-registrations.
// Repeats are kept: a player listed by two entries appears twice.
std::vector<EntryId> TournamentReader::preRegisteredPlayersByDiscipline(const DisciplineId& disciplineId) const {
    std::vector<EntryId> playerIds;
    for (const auto& entry : preRegistrationEntriesByDiscipline(disciplineId)) {
        for (const auto& id : reader::listedPlayerIds(entry)) playerIds.push_back(id);
    }
    return playerIds;
}

std::vector<EntryId> TournamentReader::preRegisteredPlayerIdsByTournament(const TournamentId& tournamentId) const {
    std::vector<EntryId> ids = db_.preRegistrations.findPlayerIdsByTournamentId(tournamentId);
    // Ids marked as no partner are dropped here, before preRegisteredPlayerByTournament loads
    // entries for the rest.
    std::erase_if(ids, isNoPartnerId);
    return ids;
}

std::vector<Entry> TournamentReader::preRegisteredPlayerByTournament(const TournamentId& tournamentId) const {
    return playerEntriesInOrder(preRegisteredPlayerIdsByTournament(tournamentId));
}

std::vector<PreRegistration> TournamentReader::preRegistrationsByPlayerId(const TournamentId& tournamentId,
                                                                          const EntryId& playerId) const {
    return db_.preRegistrations.findByPlayerId(tournamentId, playerId);
}

std::vector<PreRegistration> TournamentReader::preRegistrationsByDisciplineAndEntryId(const DisciplineId& disciplineId,
                                                                                      const EntryId& entryId) const {
    return db_.preRegistrations.findByDisciplineAndEntryId(disciplineId, entryId);
}

std::vector<PreRegistration> TournamentReader::preRegistrationsByEntryId(const TournamentId& tournamentId,
                                                                         const EntryId& entryId) const {
    return db_.preRegistrations.findByEntryId(tournamentId, entryId);
}

std::optional<PreRegistration> TournamentReader::preRegistrationByEntryIdAndDiscipline(
    const TournamentId& tournamentId, const EntryId& entryId, const DisciplineId& disciplineId) const {
    return db_.preRegistrations.findByEntryIdAndDiscipline(tournamentId, entryId, disciplineId);
}

std::size_t TournamentReader::numberOfPreRegistrationPlayersByDiscipline(const DisciplineId& disciplineId) const {
    return db_.preRegistrations.countPlayersByDiscipline(disciplineId);
}

std::size_t TournamentReader::numberOfPreRegisteredTeamsByDiscipline(const DisciplineId& disciplineId) const {
    return db_.preRegistrations.countTeamsByDiscipline(disciplineId);
}

std::size_t TournamentReader::numberOfPreRegistrationEntriesByDiscipline(const DisciplineId& disciplineId) const {
    return db_.preRegistrations.countByDiscipline(disciplineId);
}

// Asks for one count over the whole tournament, without the limits and waiting lists that
// numberOfPreRegisteredPlayers works out per discipline.
std::size_t TournamentReader::simpleNumberOfPreRegisteredPlayers(const TournamentId& tournamentId) const {
    return db_.preRegistrations.countPlayersByTournamentId(tournamentId);
}

PreRegistrationCount TournamentReader::numberOfPreRegisteredPlayers(const TournamentId& tournamentId) const {
    return countAgainstLimits(tournamentId, false);
}

PreRegistrationCount TournamentReader::numberOfPreRegisteredTeams(const TournamentId& tournamentId) const {
    return countAgainstLimits(tournamentId, true);
}

// Adds up the disciplines, so someone registered for two of them is counted in both. The flag
// chooses whether teams or players are counted; the limit comes from the same field either way.
PreRegistrationCount TournamentReader::countAgainstLimits(const TournamentId& tournamentId, bool teams) const {
    PreRegistrationCount count;
    for (const auto& discipline : disciplinesByTournament(tournamentId)) {
        const std::size_t registered = teams ? numberOfPreRegisteredTeamsByDiscipline(discipline.id)
                                             : numberOfPreRegistrationPlayersByDiscipline(discipline.id);
        // A limit of 0 is no limit, as an unset one.
        const int limit = discipline.preRegistrationLimit.value_or(0);
        // Without a limit there are as many places as registrations, so nothing goes to the
        // waiting list. With a limit of 8 and 11 registered, num grows by 8 and waitingList by 3;
        // with 5 registered, by 5 and 0. Taking the minimum keeps the unsigned subtraction from
        // wrapping.
        const std::size_t places = limit > 0 ? static_cast<std::size_t>(limit) : registered;
        count.num += std::min(registered, places);
        count.waitingList += registered - std::min(registered, places);
    }
    count.total = count.num + count.waitingList;
    return count;
}

// Starts from the tournament's players, adds the entries of their checked-in pre-registrations and
// takes a player out on meeting an open one. A player without pre-registrations stays in.
std::vector<EntryId> TournamentReader::entryIdsWithCompletedPreRegistrations(const TournamentId& tournamentId) const {
    const std::vector<EntryId> checkedInMembers = playerIdsByTournament(tournamentId);
    std::vector<EntryId> completed = checkedInMembers;
    // Walks the untouched copy, because completed grows and shrinks inside the loop, which would
    // invalidate iterators into it.
    for (const auto& memberId : checkedInMembers) {
        for (const auto& preRegistration : preRegistrationsByPlayerId(tournamentId, memberId)) {
            if (isPreRegistrationCheckedIn(preRegistration)) {
                addOnce(completed, preRegistration.entryId);
            } else {
                std::erase(completed, memberId);
            }
        }
    }
    return completed;
}

// The player is a member of each of its pre-registrations, so a player with an
// assignment in the discipline makes the pre-registration count as checked in.
std::vector<PreRegistration> TournamentReader::openPreRegistrationsByPlayerId(const TournamentId& tournamentId,
                                                                              const EntryId& playerId) const {
    std::vector<PreRegistration> open = preRegistrationsByPlayerId(tournamentId, playerId);
    std::erase_if(open, [this](const PreRegistration& each) { return isPreRegistrationCheckedIn(each); });
    return open;
}

// If the entry itself is not checked in, one member checked in for the same discipline is enough,
// so a pair counts even while the partner is still absent. With no playerIds the entry alone
// decides.
bool TournamentReader::isPreRegistrationCheckedIn(const PreRegistration& preRegistration) const {
    const TournamentId& tournamentId = preRegistration.tournamentId;
    const DisciplineId& disciplineId = preRegistration.disciplineId;
    if (isEntryCheckedIn(tournamentId, preRegistration.entryId, disciplineId)) return true;
    return std::any_of(
        preRegistration.playerIds.begin(), preRegistration.playerIds.end(),
        [&](const EntryId& memberId) { return isPlayerCheckedIn(tournamentId, memberId, disciplineId); });
}

}  // namespace qor
