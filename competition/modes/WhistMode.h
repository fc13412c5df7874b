#pragma once

#include <string_view>
#include <vector>

#include "competition/modes/ModeConfig.h"
#include "competition/modes/TournamentMode.h"

namespace qor {

// Whist: changing doubles by a fixed schedule, every two players partners once and opponents twice.
class WhistMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = "whist";
    static const ModeConfig& config();

    WhistMode() : TournamentMode(kId, "whist", config()) {}

    bool isCheckInValid(EntryType entryType, const std::vector<EntryId>& entryIds) const override;

    // The whole schedule on every draw: the stored rounds play no part, so a
    // second draw repeats it.
    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
