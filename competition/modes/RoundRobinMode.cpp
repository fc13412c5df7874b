#include "competition/modes/RoundRobinMode.h"

#include <algorithm>

#include "competition/roundrobin/RoundRobinRounds.h"

namespace qor {

// Ordered by id so that the same entries always give the same cycle. The
// cycle goes on from the stored rounds: every second cycle swaps the sides.
Promise<Schedule> RoundRobinMode::newRound(const DrawContext& context, const std::vector<EntryId>& entryIds,
                                           const Schedule& rounds, const Winners&, const StageOptions&, EntryType,
                                           const BucketMeta&) const {
    return Promise<Schedule>::create(context.scheduler, [&entryIds, &rounds](const Resolver<Schedule>& drawn) {
        std::vector<EntryId> byId = entryIds;
        std::sort(byId.begin(), byId.end());
        drawn.resolve(RoundRobinRounds::calculateFull(byId, rounds.size()));
    });
}

}  // namespace qor
