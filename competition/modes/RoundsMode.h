#pragma once

#include <string_view>
#include <vector>

#include "competition/modes/ModeConfig.h"
#include "competition/modes/TournamentMode.h"

namespace qor {

// Round robin drawn one round at a time, in seeding order.
class RoundsMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = "rounds";
    static const ModeConfig& config();

    RoundsMode() : TournamentMode(kId, "round robin", config()) {}

    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
