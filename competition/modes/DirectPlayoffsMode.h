/*
 * Plugs direct playoffs into the common tournament mode interface. The class holds no fields of
 * its own, so its methods work from their arguments alone.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "competition/modes/TournamentMode.h"
#include "engine/modes/ModeConfigs.h"
#include "engine/modes/ModeIds.h"

namespace qor {

// Direct playoffs: pairs 1-2, 3-4 ..., each match decides two places.
class DirectPlayoffsMode final : public TournamentMode {
public:
    // The same id goes to the base class and to the configuration lookup, which keeps the two in
    // step.
    static constexpr std::string_view kId = modeIds::kDirectPlayoffs;

    DirectPlayoffsMode() : TournamentMode(kId, "direct playoffs", modeConfig(kId)) {}

    std::optional<RoundTitle> generateRoundName(int roundIndex, int roundCount) const override;
    Schedule initializeFromSeed(const Seed& seed, const StageOptions& options) const override;
    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
