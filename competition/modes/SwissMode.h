#pragma once

#include <string_view>

#include "competition/modes/TournamentMode.h"
#include "competition/swiss/SwissStyle.h"
#include "engine/modes/ModeConfigs.h"
#include "engine/modes/ModeIds.h"

namespace qor {

// Swiss system: each round pairs entries of similar standing who have not met.
class SwissMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = modeIds::kSwiss;
    static constexpr swiss::SwissStyle defaultStyle = swiss::SwissStyle::Monrad;

    SwissMode() : TournamentMode(kId, "swiss system", modeConfig(kId)) {}

    // Until the second round is completely drawn.
    bool lateCheckInEnabled(const std::vector<EntryId>& entryIds, const Schedule& rounds,
                            const StageOptions& options) const override;

    // Only the first round changes.
    Schedule lateCheckIn(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                         const std::vector<EntryId>& newEntryIds, const StageOptions& options,
                         const Winners& winners) const override;

    // Matches of the next round ahead of time, with the stage option preDrawMatches.
    Promise<std::optional<PreDrawProposal>> preDrawMatches(const DrawContext& context,
                                                           const std::vector<EntryId>& entryIds, const Schedule& rounds,
                                                           const Winners& winners, EntryType entryType,
                                                           const StageOptions& options) const override;

    std::optional<int> partialRoundIndex(const std::vector<EntryId>& entryIds, const Schedule& rounds) const override;

    // One round for the entries not yet placed in a partly drawn round.
    Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                               const Winners& winners, const StageOptions& options, EntryType entryType,
                               const BucketMeta& bucketMeta) const override;
};

}  // namespace qor
