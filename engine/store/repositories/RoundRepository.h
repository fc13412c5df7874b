#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/log/Logger.h"
#include "engine/records/Round.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/IdRepository.h"

namespace qor {

class RoundRepository : public store::IdRepository<Round, RoundId> {
public:
    RoundRepository(store::DocumentStore& store, bool streamsEnabled);

    // The number of rounds of the group: the order of the next one.
    int getCurrentOrder(const GroupId& groupId) const;
    // By index.
    std::vector<Round> findByGroup(const GroupId& groupId) const;
    std::vector<Round> findAll(const TournamentId& tournamentId) const;
    // The round of highest index, then highest order.
    std::optional<Round> findLastByGroup(const GroupId& groupId) const;
    // By order descending, then group order descending.
    std::vector<Round> findByStage(const StageId& stageId) const;
    // Position k holds the ids of the stage's rounds of index k, each list in
    // the order of findByStage; the outer list reversed when asked.
    std::vector<std::vector<RoundId>> findGroupedIdsByStage(const StageId& stageId, bool reverse = false) const;
    // By index, reversed when asked.
    std::vector<RoundId> findIdsByGroup(const GroupId& groupId, bool reverse = false) const;
    void removeByGroupId(const GroupId& groupId);
    void remove(const RoundId& id);

protected:
    std::string notFoundText(const RoundId& id) const override;

private:
    std::shared_ptr<Logger> log_;
};

}  // namespace qor
