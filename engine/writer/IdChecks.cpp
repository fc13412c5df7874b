/*
 * Checks that ids handed to writer operations name stored records. The checks for one id and for
 * lists of ids meet in requireKnown, which skips an empty id and throws for one the lookup does
 * not find; each check supplies the lookup in its own repository. The tournament check leaves the
 * throwing to the repository, and the team check also accepts players given along with the teams.
 */
#include "engine/writer/IdChecks.h"

#include <set>

#include "engine/writer/IdValidationError.h"

namespace qor::writer {
namespace {

template <class Id, class Exists>
void requireKnown(const Id& id, const char* argument, const Exists& exists) {
    if (!id.empty() && !exists(id)) throw IdValidationError::notFound(argument, id.str());
}

template <class Id, class Exists>
void requireAllKnown(const std::vector<Id>& ids, const char* argument, const Exists& exists) {
    // The first unknown id ends the check: if a is known but b and c are not, the error names b.
    for (const Id& id : ids) requireKnown(id, argument, exists);
}

}  // namespace

void IdChecks::tournament(const TournamentId& id) const {
    // The result is not needed: the lookup itself throws when the id is not the store's
    // tournament.
    if (!id.empty()) database_.tournaments.findById(id);
}

void IdChecks::discipline(const DisciplineId& id, const char* argument) const {
    // Checked as a list of one, so both forms treat empty and unknown ids alike and report the
    // caller's argument name.
    disciplines({id}, argument);
}

void IdChecks::disciplines(const std::vector<DisciplineId>& ids, const char* argument) const {
    requireAllKnown(ids, argument,
                    [this](const DisciplineId& id) { return database_.disciplines.findById(id).has_value(); });
}

void IdChecks::stage(const std::optional<StageId>& id, const char* argument) const {
    if (id)
        requireKnown(*id, argument,
                     [this](const StageId& known) { return database_.stages.findById(known).has_value(); });
}

void IdChecks::group(const std::optional<GroupId>& id, const char* argument) const {
    if (id)
        requireKnown(*id, argument,
                     [this](const GroupId& known) { return database_.groups.findById(known).has_value(); });
}

void IdChecks::round(const RoundId& id, const char* argument) const {
    requireKnown(id, argument, [this](const RoundId& known) { return database_.rounds.findById(known).has_value(); });
}

void IdChecks::match(const MatchId& id, const char* argument) const {
    matches({id}, argument);
}

void IdChecks::matches(const std::vector<MatchId>& ids, const char* argument) const {
    requireAllKnown(ids, argument, [this](const MatchId& id) { return database_.matches.findById(id).has_value(); });
}

void IdChecks::entry(const EntryId& id, const char* argument) const {
    entries({id}, argument);
}

void IdChecks::entries(const std::vector<EntryId>& ids, const char* argument) const {
    requireAllKnown(ids, argument, [this](const EntryId& id) { return database_.entries.findById(id).has_value(); });
}

void IdChecks::court(const CourtId& id, const char* argument) const {
    courts({id}, argument);
}

void IdChecks::courts(const std::vector<CourtId>& ids, const char* argument) const {
    requireAllKnown(ids, argument, [this](const CourtId& id) { return database_.courts.findById(id).has_value(); });
}

void IdChecks::teamMembers(const std::vector<Entry>& teams, const std::vector<Entry>& given) const {
    // Collected first, so teams and their players can arrive together before the store holds them.
    std::set<EntryId> givenIds;
    for (const Entry& entry : given) givenIds.insert(entry.id);
    for (const Entry& team : teams) {
        // Other kinds of entry, and teams without a player list, have no places to check.
        if (team.kind != EntryKind::Team || !team.players) continue;
        for (const EntryId& playerId : filledIds(*team.players)) {
            // The store is searched only for players not among those given; one found in neither
            // place fails with both ids.
            if (!givenIds.contains(playerId) && !database_.entries.findById(playerId))
                throw IdValidationError::missingPlayer(team.id.str(), playerId.str());
        }
    }
}

}  // namespace qor::writer
