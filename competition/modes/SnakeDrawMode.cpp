#include "competition/modes/SnakeDrawMode.h"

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

}  // namespace qor
