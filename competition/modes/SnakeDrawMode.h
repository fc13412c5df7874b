#pragma once

#include <string_view>
#include <vector>

#include "competition/modes/ModeConfig.h"
#include "competition/modes/TournamentMode.h"

namespace qor {

// Snake draw: bucket one plays bucket two, the second bucket rotating each round.
class SnakeDrawMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = "snake_draw";
    static constexpr std::string_view kBucketCategoryId = "snake_draw_bucket";
    static constexpr std::string_view kFirstBucketId = "sdb_1";
    static constexpr std::string_view kSecondBucketId = "sdb_2";
    static const ModeConfig& config();

    SnakeDrawMode() : TournamentMode(kId, "snake draw", config()) {}

    // One round; the entries' buckets decide which side of the snake they play on.
    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
