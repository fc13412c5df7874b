#pragma once

#include <optional>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/records/Reannouncement.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/Query.h"
#include "engine/store/RecordRepository.h"

namespace qor {

// Repeated calls of an entry to its match; one record per match and entry.
class ReannouncementRepository : public store::RecordRepository<Reannouncement> {
public:
    ReannouncementRepository(store::DocumentStore& store, bool streamsEnabled);

    using RecordRepository::addAll;

    std::optional<Reannouncement> findOne(const MatchId& matchId, const EntryId& entryId) const;
    // Only those still active.
    std::vector<Reannouncement> findAll(const TournamentId& tournamentId) const;
    std::vector<Reannouncement> findByMatchId(const MatchId& matchId) const;
    // The old entry's records in the stages take the new entry id.
    void replaceEntryInDiscipline(const EntryId& oldEntryId, const std::vector<StageId>& stageIds,
                                  const EntryId& newEntryId);
    void removeByGroupId(const GroupId& groupId);

protected:
    store::Query sameRecord(const Reannouncement& reannouncement) const override;

private:
    store::Query ofMatchAndEntry(const MatchId& matchId, const EntryId& entryId) const;
};

}  // namespace qor
