#include "competition/modes/RoundsMode.h"

#include "competition/roundrobin/RoundRobinRounds.h"

namespace qor {

// The next round of the rotation over the entries in seeding order; it runs
// on past the first cycle with the sides swapped.
Promise<Schedule> RoundsMode::newRound(const DrawContext& context, const std::vector<EntryId>& entryIds,
                                       const Schedule& rounds, const Winners&, const StageOptions&, EntryType,
                                       const BucketMeta&) const {
    return Promise<Schedule>::create(context.scheduler, [&entryIds, &rounds](const Resolver<Schedule>& drawn) {
        if (entryIds.empty()) return drawn.resolve(Schedule{});
        drawn.resolve(Schedule{RoundRobinRounds::calculateRound(entryIds, rounds.size())});
    });
}

}  // namespace qor
