/*
 * Builds the bracket with LordHaveMercyService, at first from the seed alone and later from the
 * seed and the winners so far. The seed is recovered with the reader of plain elimination, so the
 * stored first round must keep a layout which that reader understands.
 */
#include "competition/modes/LordHaveMercyMode.h"

#include "competition/elimination/EliminationBracket.h"
#include "competition/elimination/LordHaveMercyService.h"

namespace qor {

Schedule LordHaveMercyMode::initializeFromSeed(const Seed& seed, const StageOptions&) const {
    return LordHaveMercyService::updateBracket(seed);
}

Promise<Schedule> LordHaveMercyMode::newRound(const DrawContext& context, const std::vector<EntryId>&,
                                              const Schedule& rounds, const Winners& winners, const StageOptions&,
                                              EntryType, const BucketMeta&) const {
    return Promise<Schedule>::create(context.scheduler, [&rounds, &winners](const Resolver<Schedule>& drawn) {
        // Returning here also keeps the promise from being resolved a second time below.
        if (rounds.empty()) return drawn.resolve(Schedule{});
        drawn.resolve(LordHaveMercyService::updateBracket(EliminationBracket::getSeedFromBracket(rounds), winners));
    });
}

}  // namespace qor
