#pragma once

#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/Group.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/IdRepository.h"

namespace qor {

// Groups keep their order dense inside their stage: 0, 1, 2 ...
class GroupRepository : public store::IdRepository<Group, GroupId> {
public:
    GroupRepository(store::DocumentStore& store, bool streamsEnabled);

    // The number of groups of the stage: the order of the next one.
    int getCurrentOrder(const StageId& stageId) const;
    // By order.
    std::vector<Group> findAll(const TournamentId& tournamentId) const;
    std::vector<Group> findByStage(const StageId& stageId) const;
    // The stored ones among ids, by group order.
    std::vector<GroupId> sortIdsByOrder(const std::vector<GroupId>& ids) const;
    // Fails with "Group not found"; renumbers the stage's remaining groups.
    void remove(const GroupId& id);
    // Renumbers the stage's groups 0, 1, 2 ... in their order, announcing each.
    void updateOrder(const StageId& stageId);

protected:
    std::string notFoundText(const GroupId& id) const override;
};

}  // namespace qor
