#include "competition/modes/SwissMode.h"

#include <unordered_set>

#include "competition/swiss/LateCheckIn.h"
#include "competition/swiss/RoundProgress.h"
#include "competition/swiss/SwissSystem.h"

namespace qor {
namespace {

std::vector<EntryId> entriesNotIn(const std::vector<EntryId>& entryIds, const ModeRound& round) {
    std::unordered_set<EntryId> placed;
    for (const ModeMatch& match : round) {
        for (const MatchSide& side : match) {
            if (const auto* entry = std::get_if<EntryId>(&side)) placed.insert(*entry);
        }
    }
    std::vector<EntryId> free;
    for (const EntryId& entry : entryIds) {
        if (!placed.contains(entry)) free.push_back(entry);
    }
    return free;
}

// The last planned round needs no further round to stay possible.
bool isLastPlannedRound(int roundIndex, const StageOptions& options) {
    return options.numRoundsPlanned && roundIndex >= *options.numRoundsPlanned - 1;
}

}  // namespace

const ModeConfig& SwissMode::config() {
    static const ModeConfig kConfig{
        .supportedEntryTypes = standardEntryTypes(),
        .drawAllowed = true,
        .removeLastRoundAllowed = true,
        .supportsByeRating = true,
        .supportsRandomizeEntries = true,
        .reverseRoundOrder = true,
        .supportsLateCheckIn = true,
        .supportsPreDraw = true,
        .userDefinedPreDraw = true,
        .supportsPairingStyle = true,
    };
    return kConfig;
}

bool SwissMode::lateCheckInEnabled(const std::vector<EntryId>& entryIds, const Schedule& rounds,
                                   const StageOptions&) const {
    const swiss::RoundProgress progress = swiss::getLastAndCurrentRound(entryIds.size(), rounds);
    return progress.last <= 0 && progress.current <= 1;
}

Schedule SwissMode::lateCheckIn(const DrawContext&, const std::vector<EntryId>&, const Schedule& rounds,
                                const std::vector<EntryId>& newEntryIds, const StageOptions&, const Winners&) const {
    return swiss::placeLateEntries(rounds, newEntryIds);
}

std::optional<int> SwissMode::partialRoundIndex(const std::vector<EntryId>& entryIds, const Schedule& rounds) const {
    const swiss::RoundProgress progress = swiss::getLastAndCurrentRound(entryIds.size(), rounds);
    if (progress.current < 0) return std::nullopt;
    return progress.current;
}

Promise<Schedule> SwissMode::newRound(const DrawContext& context, const std::vector<EntryId>& entryIds,
                                      const Schedule& rounds, const Winners& winners, const StageOptions& options,
                                      EntryType, const BucketMeta&) const {
    return Promise<Schedule>::create(
        context.scheduler, [&entryIds, &rounds, &winners, &options](const Resolver<Schedule>& drawn) {
            const swiss::RoundProgress progress = swiss::getLastAndCurrentRound(entryIds.size(), rounds);
            const std::vector<EntryId> toPlace =
                progress.current >= 0 ? entriesNotIn(entryIds, rounds[progress.current]) : entryIds;
            const swiss::SwissDraw draw{swiss::resolveStyle(options), entryIds,
                                        !isLastPlannedRound(progress.drawingIndex(), options)};
            ModeRound round = swiss::calculateSwissSystem(toPlace, rounds, winners, draw);
            drawn.resolve(round.empty() ? Schedule{} : Schedule{std::move(round)});
        });
}

}  // namespace qor
