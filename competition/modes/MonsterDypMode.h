#pragma once

#include <string_view>

#include "competition/modes/TournamentMode.h"
#include "engine/modes/ModeConfigs.h"
#include "engine/modes/ModeIds.h"

namespace qor {

// Drawn partners: individual players form new teams every round.
class MonsterDypMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = modeIds::kMonsterDyp;

    MonsterDypMode() : TournamentMode(kId, "monster dyp", modeConfig(kId)) {}

    // Players may join at any time.
    bool lateCheckInEnabled(const std::vector<EntryId>& entryIds, const Schedule& rounds,
                            const StageOptions& options) const override;

    // Joining players play in the running round where enough players are free.
    Schedule lateCheckIn(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                         const std::vector<EntryId>& newEntryIds, const StageOptions& options,
                         const Winners& winners) const override;

    // Only with the stage option preDrawMatches.
    Promise<std::optional<PreDrawProposal>> preDrawMatches(const DrawContext& context,
                                                           const std::vector<EntryId>& entryIds,
                                                           const Schedule& rounds, const Winners& winners,
                                                           EntryType entryType,
                                                           const StageOptions& options) const override;

    std::optional<int> partialRoundIndex(const std::vector<EntryId>& entryIds, const Schedule& rounds) const override;

    // The players missing from a partly drawn round, else a whole new round.
    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
