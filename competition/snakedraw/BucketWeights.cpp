/*
 * Maps each entry to a weight by looking up its bucket assignments; the result has one weight per
 * entry in the same order, as SnakeDrawService::calculateRound expects.
 */
#include "competition/snakedraw/BucketWeights.h"

#include "engine/modes/ModeIds.h"

namespace qor {
namespace {

constexpr int kFirstBucketWeight = 0;
constexpr int kUnassignedWeight = 1;
constexpr int kSecondBucketWeight = 2;

int weightOf(const EntryId& entry, const BucketMeta& bucketMeta) {
    const auto meta = bucketMeta.find(entry);
    // An entry without metadata or without an assignment list stays neutral instead of failing.
    if (meta == bucketMeta.end() || !meta->second.bucketAssignments) return kUnassignedWeight;
    // The first assignment naming a known bucket of this category decides; an unknown bucket id
    // does not end the search.
    for (const BucketAssignment& assignment : *meta->second.bucketAssignments) {
        if (assignment.categoryId != snakeDrawBuckets::kCategoryId) continue;
        if (assignment.bucketId == snakeDrawBuckets::kFirstBucketId) return kFirstBucketWeight;
        if (assignment.bucketId == snakeDrawBuckets::kSecondBucketId) return kSecondBucketWeight;
    }
    return kUnassignedWeight;
}

}  // namespace

std::vector<int> snakeDrawWeights(const std::vector<EntryId>& entries, const BucketMeta& bucketMeta) {
    std::vector<int> weights;
    weights.reserve(entries.size());
    for (const EntryId& entry : entries) weights.push_back(weightOf(entry, bucketMeta));
    return weights;
}

}  // namespace qor
