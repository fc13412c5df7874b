/*
 * Draws a single round from the entries, the weights derived from their bucket metadata and the
 * number of stored rounds. Winners and random bytes play no part, so earlier results do not change
 * the pairing.
 */
#include "competition/modes/SnakeDrawMode.h"

#include "competition/snakedraw/BucketWeights.h"
#include "competition/snakedraw/SnakeDrawService.h"

namespace qor {

Promise<Schedule> SnakeDrawMode::newRound(const DrawContext& context, const std::vector<EntryId>& entryIds,
                                          const Schedule& rounds, const Winners&, const StageOptions&, EntryType,
                                          const BucketMeta& bucketMeta) const {
    return Promise<Schedule>::create(
        context.scheduler, [&entryIds, &rounds, &bucketMeta](const Resolver<Schedule>& drawn) {
            // The stored round count is the new round's index: 0 for the first draw.
            ModeRound round =
                SnakeDrawService::calculateRound(entryIds, snakeDrawWeights(entryIds, bucketMeta), rounds.size());
            drawn.resolve(round.empty() ? Schedule{} : Schedule{std::move(round)});
        });
}

}  // namespace qor
