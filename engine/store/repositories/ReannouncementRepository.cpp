/*
 * Stores repeated calls, identified by match and entry together, and builds its queries for the
 * base class to run. The lists by tournament and by match return active records, while the single
 * lookup, the entry replacement and the removal by group also reach inactive ones.
 */
#include "engine/store/repositories/ReannouncementRepository.h"

#include "engine/store/repositories/StoredEntries.h"

namespace qor {
namespace {

bool isActive(const Json& reannouncement) {
    return isFlagSet(reannouncement, "active");
}

}  // namespace

ReannouncementRepository::ReannouncementRepository(store::DocumentStore& store, bool streamsEnabled)
    : RecordRepository(store, "reannouncements", std::nullopt, {"tournamentId"}, streamsEnabled) {}

// Shared by findOne and sameRecord, so that the lookup and the rule for what counts as the same
// record cannot drift apart.
store::Query ReannouncementRepository::ofMatchAndEntry(const MatchId& matchId, const EntryId& entryId) const {
    return query().whereEquals("matchId", matchId.str()).whereEquals("entryId", entryId.str());
}

store::Query ReannouncementRepository::sameRecord(const Reannouncement& reannouncement) const {
    return ofMatchAndEntry(reannouncement.matchId, reannouncement.entryId);
}

// Does not look at the active flag, so a caller that needs an active record has to check it.
std::optional<Reannouncement> ReannouncementRepository::findOne(const MatchId& matchId, const EntryId& entryId) const {
    return firstOf(ofMatchAndEntry(matchId, entryId));
}

std::vector<Reannouncement> ReannouncementRepository::findAll(const TournamentId& tournamentId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()).where(isActive));
}

std::vector<Reannouncement> ReannouncementRepository::findByMatchId(const MatchId& matchId) const {
    return recordsOf(query().whereEquals("matchId", matchId.str()).where(isActive));
}

// Rewrites the entry id in place, which leaves the other fields, the active flag among them, as
// they were. Records outside the given stages keep the old entry.
void ReannouncementRepository::replaceEntryInDiscipline(const EntryId& oldEntryId, const std::vector<StageId>& stageIds,
                                                        const EntryId& newEntryId) {
    changeFound(query().whereIn("stageId", store::idValues(stageIds)).whereEquals("entryId", oldEntryId.str()),
                [&newEntryId](Json& reannouncement) { reannouncement["entryId"] = newEntryId.str(); });
}

void ReannouncementRepository::removeByGroupId(const GroupId& groupId) {
    removeFound(query().whereEquals("groupId", groupId.str()));
}

}  // namespace qor
