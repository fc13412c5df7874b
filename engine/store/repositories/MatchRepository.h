#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/Match.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/IdRepository.h"

namespace qor {

// The matches of every round. Lists are by order unless said otherwise; the
// lists of a group's coming matches are by round order, then order.
class MatchRepository : public store::IdRepository<Match, MatchId> {
public:
    MatchRepository(store::DocumentStore& store, bool streamsEnabled);

    // The number of matches of the round: the order of the next one.
    int getCurrentOrder(const RoundId& roundId) const;
    Match add(const Match& match);
    // Fails with NotFoundError "Match <id> not found" before it changes anything.
    std::vector<Match> updateAll(const std::vector<MatchId>& ids, const Json& partial);

    std::vector<Match> findAll(const TournamentId& tournamentId) const;
    std::vector<Match> findByIds(const std::vector<MatchId>& ids) const;
    std::vector<Match> findByRound(const RoundId& roundId) const;
    std::vector<Match> findByGroup(const GroupId& groupId) const;
    std::vector<Match> findByStage(const StageId& stageId) const;
    std::vector<Match> findByStages(const std::vector<StageId>& stageIds) const;
    // The stage's matches that hold any of the entries, as a side or among entryIds.
    std::vector<Match> findByEntryAndStage(const std::vector<EntryId>& entryIds, const StageId& stageId) const;
    std::vector<MatchId> findIdsByRound(const RoundId& roundId, bool includeSkipped = true) const;
    // The latest start time of the group's matches in epoch milliseconds; 0 (the
    // epoch) when none has started.
    std::int64_t lastMatchStartDateByGroup(const GroupId& groupId) const;
    std::optional<Match> nextMatchByGroup(const GroupId& groupId, std::size_t offset = 0) const;
    // Open matches (and planned ones when asked), at most limit when limit is above 0.
    std::vector<Match> nextMatchesByGroup(const GroupId& groupId, bool includePlanned = false,
                                          std::size_t limit = 0) const;
    std::vector<Match> findOpenByGroup(const GroupId& groupId) const;
    // Open and planned.
    std::vector<Match> findUnplayedByGroup(const GroupId& groupId) const;
    std::vector<Match> findByEntry(const EntryId& entryId) const;
    std::vector<Match> getRunningAndPlannedByEntryId(const EntryId& entryId) const;
    // The round of the group's first open, planned or running match.
    std::optional<RoundId> getRunningRoundIdByGroup(const GroupId& groupId) const;
    // Planned and running matches of the stages.
    std::vector<Match> getActiveByStageIds(const std::vector<StageId>& stageIds) const;
    // Played matches, newest start time first.
    std::vector<Match> findPlayedByTournament(const TournamentId& tournamentId) const;
    // Both announce every removed id before removing.
    void removeByGroupId(const GroupId& groupId);
    void removeByIds(const std::vector<MatchId>& ids);
    // The new entry takes the old one's places in the stages' matches: in
    // entryIds, in the sides (drawn teams too) and in every list of confirmations.
    void replaceEntryInDiscipline(const std::vector<StageId>& stageIds, const EntryId& oldEntryId,
                                  const EntryId& newEntryId);

protected:
    std::string notFoundText(const MatchId& id) const override;

private:
    store::Query ofGroupInStates(const GroupId& groupId, const std::vector<MatchState>& states) const;
    void announceThenRemove(const store::Query& query);
};

}  // namespace qor
