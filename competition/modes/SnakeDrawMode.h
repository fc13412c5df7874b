#pragma once

#include <string_view>
#include <vector>

#include "competition/modes/TournamentMode.h"
#include "engine/modes/ModeConfigs.h"
#include "engine/modes/ModeIds.h"

namespace qor {

// Snake draw: bucket one plays bucket two, the second bucket rotating each round.
class SnakeDrawMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = modeIds::kSnakeDraw;

    SnakeDrawMode() : TournamentMode(kId, "snake draw", modeConfig(kId)) {}

    // One round; the entries' buckets decide which side of the snake they play on.
    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
