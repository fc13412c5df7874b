/*
 * Draws Swiss rounds, completes partly drawn ones and proposes matches ahead of time. Nearly every
 * method first derives the round progress from the entry count and the stored rounds: last is the
 * latest completely drawn round, current a partly drawn one, and a negative index means there is
 * none. Drawing ahead reuses newRound when a whole round can be drawn, so both give the same
 * pairings.
 */
#include "competition/modes/SwissMode.h"

#include "competition/swiss/LateCheckIn.h"
#include "competition/swiss/RoundProgress.h"
#include "competition/swiss/SwissPreDraw.h"
#include "competition/swiss/SwissSystem.h"

namespace qor {
namespace {

using Proposal = std::optional<PreDrawProposal>;

// The last planned round needs no further round to stay possible.
bool isLastPlannedRound(int roundIndex, const StageOptions& options) {
    // With 5 rounds planned this holds from index 4 on, including rounds past the plan. Without a
    // plan no round is the last.
    return options.numRoundsPlanned && roundIndex >= *options.numRoundsPlanned - 1;
}

bool isBeyondPlannedRounds(int roundIndex, const StageOptions& options) {
    // With 5 rounds planned, index 4 is still allowed and 5 is the first one beyond.
    return options.numRoundsPlanned && roundIndex >= *options.numRoundsPlanned;
}

}  // namespace

bool SwissMode::lateCheckInEnabled(const std::vector<EntryId>& entryIds, const Schedule& rounds,
                                   const StageOptions&) const {
    const swiss::RoundProgress progress = swiss::getLastAndCurrentRound(entryIds.size(), rounds);
    // With last 0 and current 1 the second round is still partly drawn and entries may join; once
    // last is 1 they may not.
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
            // Only entries without a place in the current round are paired, so matches already
            // drawn in it stay as they are.
            const std::vector<EntryId> toPlace = swiss::getMissingEntriesForCurrentRound(entryIds, rounds, progress);
            // The draw still gets the full entry list besides those to place. The flag asks it to
            // keep a further round possible, which is true without a plan and false from the last
            // planned round on.
            const swiss::SwissDraw draw{swiss::resolveStyle(options), entryIds,
                                        !isLastPlannedRound(progress.drawingIndex(), options)};
            ModeRound round = swiss::calculateSwissSystem(toPlace, rounds, winners, draw);
            drawn.resolve(round.empty() ? Schedule{} : Schedule{std::move(round)});
        });
}

// A whole round once the last one is decided, else single matches for
// entries that would otherwise wait; never into a round beyond the plan.
Promise<Proposal> SwissMode::preDrawMatches(const DrawContext& context, const std::vector<EntryId>& entryIds,
                                            const Schedule& rounds, const Winners& winners, EntryType entryType,
                                            const StageOptions& options) const {
    const swiss::RoundProgress progress = swiss::getLastAndCurrentRound(entryIds.size(), rounds);
    const int roundIndex = progress.drawingIndex();
    // The check of last also keeps a negative index away from roundComplete below. Only drawing
    // ahead stops at the plan; newRound itself does not.
    if (!options.preDrawMatches.value_or(false) || progress.last < 0 || isBeyondPlannedRounds(roundIndex, options)) {
        return Promise<Proposal>::resolved(context.scheduler, Proposal{});
    }
    if (swiss::roundComplete(rounds, winners, progress.last)) {
        // The empty bucket metadata is harmless because newRound ignores that parameter.
        return newRound(context, entryIds, rounds, winners, options, entryType, {})
            .then([roundIndex](const Schedule& drawn) {
                // newRound yields one round at most, so the front is the whole draw. An empty draw
                // still becomes a proposal, with no matches. The index is captured by value
                // because this step may run after the method has returned.
                return Proposal{PreDrawProposal{drawn.empty() ? ModeRound{} : drawn.front(), roundIndex}};
            });
    }
    return Promise<Proposal>::create(
        context.scheduler, [&entryIds, &rounds, &winners, &options](const Resolver<Proposal>& drawn) {
            // The last round still has open matches here, so the pairing must work with the
            // winners known so far.
            drawn.resolve(swiss::predrawMatch(entryIds, rounds, winners, swiss::resolveStyle(options)));
        });
}

}  // namespace qor
