/*
 * Joins one mode id and its configuration to the overrides a bracket draw needs: round titles, a
 * first schedule made from a seed, and a later schedule made from the stored rounds and their
 * winners.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "competition/modes/TournamentMode.h"
#include "engine/modes/ModeConfigs.h"
#include "engine/modes/ModeIds.h"

namespace qor {

// Double elimination: a winner and a loser bracket and a final between their winners.
class DoubleEliminationMode final : public TournamentMode {
public:
    // Public because the mode registry reads it at compile time for its table.
    static constexpr std::string_view kId = modeIds::kDoubleElimination;

    DoubleEliminationMode() : TournamentMode(kId, "double elimination", modeConfig(kId)) {}

    std::optional<RoundTitle> generateRoundName(int roundIndex, int roundCount) const override;
    Schedule initializeFromSeed(const Seed& seed, const StageOptions& options) const override;
    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
