/*
 * Declares a bracket mode that replaces only the two schedule steps: the start from a seed and the
 * later draw from stored rounds and winners. Round titles and check-in rules stay with the base
 * class.
 */
#pragma once

#include <string_view>
#include <vector>

#include "competition/modes/TournamentMode.h"
#include "engine/modes/ModeConfigs.h"
#include "engine/modes/ModeIds.h"

namespace qor {

// Single elimination of drawn doubles whose winning partners become opponents next round.
class LordHaveMercyMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = modeIds::kLordHaveMercy;

    // The id given to the base class also selects the configuration, so both describe the same
    // mode.
    LordHaveMercyMode() : TournamentMode(kId, "lord have mercy", modeConfig(kId)) {}

    Schedule initializeFromSeed(const Seed& seed, const StageOptions& options) const override;
    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
