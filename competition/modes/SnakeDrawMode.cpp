#include "competition/modes/SnakeDrawMode.h"

#include "competition/snakedraw/BucketWeights.h"
#include "competition/snakedraw/SnakeDrawService.h"

namespace qor {

namespace {

Json snakeDrawBucketCategory() {
    Json buckets = Json::array();
    for (const std::string_view bucketId : {SnakeDrawMode::kFirstBucketId, SnakeDrawMode::kSecondBucketId}) {
        buckets.push_back(Json{{"bucketId", bucketId}});
    }
    return Json{{"categoryId", SnakeDrawMode::kBucketCategoryId}, {"buckets", std::move(buckets)}};
}

}  // namespace

const ModeConfig& SnakeDrawMode::config() {
    static const ModeConfig kConfig{
        .supportedEntryTypes = standardEntryTypes(),
        .drawAllowed = true,
        .supportsByeRating = true,
        .supportsRandomizeEntries = true,
        .bucketCategories = {snakeDrawBucketCategory()},
    };
    return kConfig;
}

Promise<Schedule> SnakeDrawMode::newRound(const DrawContext& context, const std::vector<EntryId>& entryIds,
                                          const Schedule& rounds, const Winners&, const StageOptions&, EntryType,
                                          const BucketMeta& bucketMeta) const {
    return Promise<Schedule>::create(
        context.scheduler, [&entryIds, &rounds, &bucketMeta](const Resolver<Schedule>& drawn) {
            ModeRound round =
                SnakeDrawService::calculateRound(entryIds, snakeDrawWeights(entryIds, bucketMeta), rounds.size());
            drawn.resolve(round.empty() ? Schedule{} : Schedule{std::move(round)});
        });
}

}  // namespace qor
