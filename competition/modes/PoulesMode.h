#pragma once

#include <string_view>
#include <vector>

#include "competition/modes/TournamentMode.h"
#include "engine/modes/ModeConfigs.h"
#include "engine/modes/ModeIds.h"

namespace qor {

// Poules of 3 or 4 entries played as a small bracket with a barrage.
class PoulesMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = modeIds::kPoules;

    PoulesMode() : TournamentMode(kId, "poules", modeConfig(kId)) {}

    // The last round is the barrage; the others are numbered.
    std::optional<RoundTitle> generateRoundName(int roundIndex, int roundCount) const override;

    bool isCheckInValid(EntryType entryType, const std::vector<EntryId>& entryIds) const override;

    Schedule initializeFromSeed(const Seed& seed, const StageOptions& options) const override;

    // The whole bracket again from its first round and the winners so far.
    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
