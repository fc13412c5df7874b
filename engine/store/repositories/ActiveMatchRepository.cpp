/*
 * Stores which match occupies which court, with courtId as the unique key. Lookups are queries on
 * the stored JSON that the base class decodes, while removals and entry replacement go through its
 * removeFound and changeFound, which announce the records they touch. The entryIds member is a
 * list, and a query on it matches when the list holds the id.
 */
#include "engine/store/repositories/ActiveMatchRepository.h"

#include <algorithm>

#include "engine/store/repositories/StoredEntries.h"

namespace qor {
namespace {

// Takes the stored JSON, so it can serve as a query filter before a record is decoded.
bool isAnnounced(const Json& activeMatch) {
    return isFlagSet(activeMatch, "announced");
}

// Without this step, an empty id passed in would match a record whose entryIds holds an empty id,
// and the entry checks would report a match for nobody.
std::vector<Json> nonEmptyIds(const std::vector<EntryId>& ids) {
    std::vector<Json> values;
    for (const auto& id : ids)
        if (!id.empty()) values.emplace_back(id.str());
    return values;
}

}  // namespace

ActiveMatchRepository::ActiveMatchRepository(store::DocumentStore& store, bool streamsEnabled)
    : RecordRepository(store, "active-matches", "courtId", {"tournamentId"}, streamsEnabled) {}

// saveAll finds the record to merge over by court, not by match. Saving a match for an occupied
// court therefore writes over the record there, and saving it for a different, free court inserts
// a further record.
store::Query ActiveMatchRepository::sameRecord(const ActiveMatch& activeMatch) const {
    return query().whereEquals("courtId", activeMatch.courtId.str());
}

std::optional<ActiveMatch> ActiveMatchRepository::updateByMatchId(const MatchId& matchId, const Json& partial) {
    const auto found = query().whereEquals("matchId", matchId.str()).limit(1).documents();
    // A match that is on no court is no error: nothing is written or announced.
    if (found.empty()) return std::nullopt;
    // If the merged value does not read as an ActiveMatch, this throws and the announcement below
    // is not reached.
    ActiveMatch updated = store::mergeRecord<ActiveMatch>(records_, found.front()->recordNumber, partial);
    announce(changes, updated);
    return updated;
}

void ActiveMatchRepository::removeByCourtIds(const std::vector<CourtId>& courtIds) {
    removeFound(query().whereIn("courtId", store::idValues(courtIds)));
}

void ActiveMatchRepository::removeByStageIds(const std::vector<StageId>& stageIds) {
    removeFound(query().whereIn("stageId", store::idValues(stageIds)));
}

void ActiveMatchRepository::removeByMatchIs(const std::vector<MatchId>& matchIds) {
    removeFound(query().whereIn("matchId", store::idValues(matchIds)));
}

void ActiveMatchRepository::removeByGroupId(const GroupId& groupId) {
    removeFound(query().whereEquals("groupId", groupId.str()));
}

std::optional<ActiveMatch> ActiveMatchRepository::findByCourtId(const TournamentId& tournamentId,
                                                                const CourtId& courtId) const {
    return firstOf(query().whereEquals("tournamentId", tournamentId.str()).whereEquals("courtId", courtId.str()));
}

// Negates the test that isSomeEntryPlaying uses, so a record that counts as announced there is
// left out here.
std::vector<ActiveMatch> ActiveMatchRepository::findUnannounced(const TournamentId& tournamentId) const {
    return recordsOf(query()
                         .whereEquals("tournamentId", tournamentId.str())
                         .where([](const Json& activeMatch) { return !isAnnounced(activeMatch); })
                         .orderBy({{"courtId"}}));
}

std::vector<ActiveMatch> ActiveMatchRepository::findAll(const TournamentId& tournamentId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()));
}

std::vector<ActiveMatch> ActiveMatchRepository::findByMatchId(const MatchId& matchId) const {
    return recordsOf(query().whereEquals("matchId", matchId.str()));
}

std::vector<ActiveMatch> ActiveMatchRepository::findByEntryId(const EntryId& entryId) const {
    return recordsOf(query().whereEquals("entryIds", entryId.str()));
}

std::vector<ActiveMatch> ActiveMatchRepository::findByEntryAndStage(const EntryId& entryId,
                                                                    const StageId& stageId) const {
    return recordsOf(query().whereEquals("entryIds", entryId.str()).whereEquals("stageId", stageId.str()));
}

store::Query ActiveMatchRepository::holdingAnyOf(const std::vector<EntryId>& entryIds) const {
    return query().whereIn("entryIds", nonEmptyIds(entryIds));
}

bool ActiveMatchRepository::hasSomeEntryAnActiveMatch(const std::vector<EntryId>& entryIds) const {
    // One hit settles the answer, so no record is decoded into an ActiveMatch.
    return holdingAnyOf(entryIds).first().has_value();
}

bool ActiveMatchRepository::isSomeEntryPlaying(const std::vector<EntryId>& entryIds) const {
    return holdingAnyOf(entryIds).where(isAnnounced).first().has_value();
}

void ActiveMatchRepository::replaceEntryInDiscipline(const EntryId& oldEntryId, const std::vector<StageId>& stageIds,
                                                     const EntryId& newEntryId) {
    // changeFound collects the record numbers before the first change. That matters here because
    // each change takes the old id out of the list the query tests.
    changeFound(query().whereIn("stageId", store::idValues(stageIds)).whereEquals("entryIds", oldEntryId.str()),
                [&oldEntryId, &newEntryId](Json& activeMatch) {
                    // The query matched on entryIds, so the member exists and this access does not
                    // create it.
                    auto& entryIds = activeMatch["entryIds"];
                    // Replacing in place keeps the position: with A giving way to C, [A, B]
                    // becomes [C, B].
                    std::replace(entryIds.begin(), entryIds.end(), Json(oldEntryId.str()), Json(newEntryId.str()));
                });
}

}  // namespace qor
