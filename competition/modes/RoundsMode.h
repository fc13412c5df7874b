/*
 * Declares a mode that overrides only the draw of the next round, which depends on the order of
 * the entries and the number of rounds already stored.
 */
#pragma once

#include <string_view>
#include <vector>

#include "competition/modes/TournamentMode.h"
#include "engine/modes/ModeConfigs.h"
#include "engine/modes/ModeIds.h"

namespace qor {

// Round robin drawn one round at a time, in seeding order.
class RoundsMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = modeIds::kRounds;

    // The round robin mode passes the same display name, so only the id tells the two apart.
    RoundsMode() : TournamentMode(kId, "round robin", modeConfig(kId)) {}

    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
