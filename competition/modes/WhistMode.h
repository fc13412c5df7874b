#pragma once

#include <string_view>
#include <vector>

#include "competition/modes/TournamentMode.h"
#include "engine/modes/ModeConfigs.h"
#include "engine/modes/ModeIds.h"

namespace qor {

// Whist: changing doubles by a fixed schedule, every two players partners once and opponents twice.
class WhistMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = modeIds::kWhist;

    WhistMode() : TournamentMode(kId, "whist", modeConfig(kId)) {}

    bool isCheckInValid(EntryType entryType, const std::vector<EntryId>& entryIds) const override;

    // The whole schedule on every draw: the stored rounds play no part, so a
    // second draw repeats it.
    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
