/*
 * Connects the mode interface to MonsterDypPreDraw, which does the drawing for late check-ins,
 * matches drawn ahead and regular rounds. The round state computed from the entries and stored
 * rounds tells whether a round is only partly drawn; partialRoundIndex reports it and newRound
 * continues from it. The random source of the context feeds all three kinds of draw.
 */
#include "competition/modes/MonsterDypMode.h"

#include "competition/dyp/MonsterDypPreDraw.h"

namespace qor {

bool MonsterDypMode::lateCheckInEnabled(const std::vector<EntryId>&, const Schedule&, const StageOptions&) const {
    return true;
}

Schedule MonsterDypMode::lateCheckIn(const DrawContext& context, const std::vector<EntryId>& entryIds,
                                     const Schedule& rounds, const std::vector<EntryId>& newEntryIds,
                                     const StageOptions& options, const Winners& winners) const {
    // Works at once and returns the schedule directly, without a promise, unlike the other two
    // draws.
    return MonsterDypPreDraw::fillRunningRound(context.random, entryIds, rounds, newEntryIds, winners,
                                               DypDrawOptions::from(options));
}

Promise<std::optional<PreDrawProposal>> MonsterDypMode::preDrawMatches(const DrawContext& context,
                                                                       const std::vector<EntryId>& entryIds,
                                                                       const Schedule& rounds, const Winners& winners,
                                                                       EntryType, const StageOptions& options) const {
    return Promise<std::optional<PreDrawProposal>>::create(
        context.scheduler,
        [&context, &entryIds, &rounds, &winners, &options](const Resolver<std::optional<PreDrawProposal>>& drawn) {
            // A stage that does not set the option counts as having it off, and the result is then
            // no proposal.
            if (!options.preDrawMatches.value_or(false)) {
                drawn.resolve(std::nullopt);
                return;
            }
            drawn.resolve(MonsterDypPreDraw::preDraw(context.random, entryIds, rounds, winners, options));
        });
}

std::optional<int> MonsterDypMode::partialRoundIndex(const std::vector<EntryId>& entryIds,
                                                     const Schedule& rounds) const {
    // Empty when no round is partly drawn.
    return MonsterDypPreDraw::getRoundState(entryIds, rounds).partial;
}

Promise<Schedule> MonsterDypMode::newRound(const DrawContext& context, const std::vector<EntryId>& entryIds,
                                           const Schedule& rounds, const Winners&, const StageOptions& options,
                                           EntryType, const BucketMeta&) const {
    return Promise<Schedule>::create(
        context.scheduler, [&context, &entryIds, &rounds, &options](const Resolver<Schedule>& drawn) {
            // The state is taken once, before drawing, because both the draw and the check of its
            // result must refer to the same partial round.
            const DypRoundState state = MonsterDypPreDraw::getRoundState(entryIds, rounds);
            ModeRound round =
                MonsterDypPreDraw::drawRest(context.random, entryIds, rounds, state, DypDrawOptions::from(options));
            // addsToRound runs before the round is moved from, since a condition is evaluated
            // before the chosen branch. A draw that adds nothing gives a schedule without rounds.
            drawn.resolve(MonsterDypPreDraw::addsToRound(round, state) ? Schedule{std::move(round)} : Schedule{});
        });
}

}  // namespace qor
