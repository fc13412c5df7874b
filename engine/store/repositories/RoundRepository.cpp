/*
 * Finds rounds by tournament, stage or group and puts them in the order each caller needs. Queries
 * do the filtering and sorting, and the base class decodes or removes what they match; grouping by
 * index and reversing are done here on the results.
 */
#include "engine/store/repositories/RoundRepository.h"

#include <algorithm>

#include "engine/log/LoggerFactory.h"

namespace qor {

RoundRepository::RoundRepository(store::DocumentStore& store, bool streamsEnabled)
    : IdRepository(store, "rounds", {"tournamentId", "stageId", "groupId"}, streamsEnabled),
      log_(LoggerFactory::get("RoundRepo")) {}

// Orders that start at 0 make the count the next one: an empty group gives 0, and a group with
// three rounds gives 3.
int RoundRepository::getCurrentOrder(const GroupId& groupId) const {
    return static_cast<int>(query().whereEquals("groupId", groupId.str()).count());
}

std::vector<Round> RoundRepository::findByGroup(const GroupId& groupId) const {
    return recordsOf(query().whereEquals("groupId", groupId.str()).orderBy({{"index"}}));
}

std::vector<Round> RoundRepository::findAll(const TournamentId& tournamentId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()).orderBy({{"index"}}));
}

// Both keys are descending, so the first result is the last round; order decides between rounds of
// equal index.
std::optional<Round> RoundRepository::findLastByGroup(const GroupId& groupId) const {
    return firstOf(query().whereEquals("groupId", groupId.str()).orderBy({{"index", true}, {"order", true}}));
}

std::vector<Round> RoundRepository::findByStage(const StageId& stageId) const {
    return recordsOf(query().whereEquals("stageId", stageId.str()).orderBy({{"order", true}, {"groupOrder", true}}));
}

std::vector<std::vector<RoundId>> RoundRepository::findGroupedIdsByStage(const StageId& stageId, bool reverse) const {
    std::vector<std::vector<RoundId>> grouped;
    for (const Round& round : findByStage(stageId)) {
        // A negative index has no place in the list.
        if (round.index < 0) continue;
        const auto position = static_cast<std::size_t>(round.index);
        // Grows the list up to this index, which leaves empty lists for indexes without a round:
        // rounds of index 0 and 2 give three lists, the middle one empty.
        if (grouped.size() <= position) grouped.resize(position + 1);
        grouped[position].push_back(round.id);
    }
    // Reversed only after filling, since position equals index until then. The order inside each
    // list stays the same.
    if (reverse) std::reverse(grouped.begin(), grouped.end());
    return grouped;
}

std::vector<RoundId> RoundRepository::findIdsByGroup(const GroupId& groupId, bool reverse) const {
    log_->debug("findIdsByGroup", groupId);
    auto ids = idsOf(query().whereEquals("groupId", groupId.str()).orderBy({{"index"}}));
    if (reverse) std::reverse(ids.begin(), ids.end());
    return ids;
}

void RoundRepository::removeByGroupId(const GroupId& groupId) {
    removeFound(query().whereEquals("groupId", groupId.str()));
}

void RoundRepository::remove(const RoundId& id) {
    removeId(id);
}

std::string RoundRepository::notFoundText(const RoundId&) const {
    return "Round not found";
}

}  // namespace qor
