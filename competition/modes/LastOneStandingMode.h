#pragma once

#include <string_view>
#include <vector>

#include "competition/modes/TournamentMode.h"
#include "engine/modes/ModeConfigs.h"
#include "engine/modes/ModeIds.h"

namespace qor {

// Last one standing: every lost match costs a life; entries without lives leave the field.
class LastOneStandingMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = modeIds::kLastOneStanding;

    LastOneStandingMode() : TournamentMode(kId, "last one standing", modeConfig(kId)) {}

    // Entries may always join; they start with the field's average lives.
    bool lateCheckInEnabled(const std::vector<EntryId>& entryIds, const Schedule& rounds,
                            const StageOptions& options) const override;
    Json createLateCheckInMeta(const std::vector<StandingsRow>& standings, const StageOptions& options) const override;

    // Rounds come by themselves: the whole next round once the last is complete.
    Promise<std::optional<PreDrawProposal>> preDrawMatches(const DrawContext& context,
                                                           const std::vector<EntryId>& entryIds, const Schedule& rounds,
                                                           const Winners& winners, EntryType entryType,
                                                           const StageOptions& options) const override;

    // Only entries that are not paused and have lives left play on.
    std::vector<StandingsRow> filterStandings(const std::vector<StandingsRow>& rows) const override;

    // One round of the entries still in the field.
    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
