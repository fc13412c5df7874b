/*
 * Keeps groups in order within their stage. A new group's order comes from counting the stage's
 * groups, which works only while orders run without gaps, so removal ends by renumbering the rest.
 */
#include "engine/store/repositories/GroupRepository.h"

namespace qor {

GroupRepository::GroupRepository(store::DocumentStore& store, bool streamsEnabled)
    : IdRepository(store, "groups", {"stageId"}, streamsEnabled) {}

int GroupRepository::getCurrentOrder(const StageId& stageId) const {
    return static_cast<int>(query().whereEquals("stageId", stageId.str()).count());
}

std::vector<Group> GroupRepository::findAll(const TournamentId& tournamentId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()).orderBy({{"order"}}));
}

std::vector<Group> GroupRepository::findByStage(const StageId& stageId) const {
    return recordsOf(query().whereEquals("stageId", stageId.str()).orderBy({{"order"}}));
}

// Order counts per stage, so ids from several stages come out interleaved.
std::vector<GroupId> GroupRepository::sortIdsByOrder(const std::vector<GroupId>& ids) const {
    return idsOf(query().whereIn("_id", store::idValues(ids)).orderBy({{"order"}}));
}

void GroupRepository::remove(const GroupId& id) {
    const Json* group = records_.findByKey(id.str());
    if (group == nullptr) throw store::NotFoundError(notFoundText(id));
    // Copied before the removal, because group points into the stored record.
    const StageId stageId(group->at("stageId").get<std::string>());
    removeId(id);
    updateOrder(stageId);
}

void GroupRepository::updateOrder(const StageId& stageId) {
    const auto groups = query().whereEquals("stageId", stageId.str()).orderBy({{"order"}}).documents();
    int order = 0;
    // Record numbers are taken before the first write. Orders 0, 2, 3 become 0, 1, 2, and a group
    // whose order stays the same is announced too.
    for (const auto number : store::recordNumbers(groups)) {
        const Json& renumbered = records_.update(number, [order](Json& group) { group["order"] = order; });
        ++order;
        announce(changes, idOf(renumbered));
    }
}

std::string GroupRepository::notFoundText(const GroupId&) const {
    return "Group not found";
}

}  // namespace qor
