#pragma once

#include <optional>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/ActiveMatch.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/Query.h"
#include "engine/store/RecordRepository.h"

namespace qor {

// The matches placed on courts, at most one per court (the court is the key).
class ActiveMatchRepository : public store::RecordRepository<ActiveMatch> {
public:
    ActiveMatchRepository(store::DocumentStore& store, bool streamsEnabled);

    using RecordRepository::addAll;

    // Merges partial over the first record of the match, if there is one.
    std::optional<ActiveMatch> updateByMatchId(const MatchId& matchId, const Json& partial);
    void removeByCourtIds(const std::vector<CourtId>& courtIds);
    void removeByStageIds(const std::vector<StageId>& stageIds);
    void removeByMatchIs(const std::vector<MatchId>& matchIds);
    void removeByGroupId(const GroupId& groupId);

    std::optional<ActiveMatch> findByCourtId(const TournamentId& tournamentId, const CourtId& courtId) const;
    // Not yet announced, by court id.
    std::vector<ActiveMatch> findUnannounced(const TournamentId& tournamentId) const;
    std::vector<ActiveMatch> findAll(const TournamentId& tournamentId) const;
    std::vector<ActiveMatch> findByMatchId(const MatchId& matchId) const;
    std::vector<ActiveMatch> findByEntryId(const EntryId& entryId) const;
    std::vector<ActiveMatch> findByEntryAndStage(const EntryId& entryId, const StageId& stageId) const;
    // Whether any non-empty id is in an active match.
    bool hasSomeEntryAnActiveMatch(const std::vector<EntryId>& entryIds) const;
    // The same, counting announced matches only.
    bool isSomeEntryPlaying(const std::vector<EntryId>& entryIds) const;
    // In the stages' records that hold the old entry, the new one takes its place.
    void replaceEntryInDiscipline(const EntryId& oldEntryId, const std::vector<StageId>& stageIds,
                                  const EntryId& newEntryId);

protected:
    store::Query sameRecord(const ActiveMatch& activeMatch) const override;

private:
    store::Query holdingAnyOf(const std::vector<EntryId>& entryIds) const;
};

}  // namespace qor
