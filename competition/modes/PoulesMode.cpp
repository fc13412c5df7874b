/*
 * Checks the number of entries, titles the rounds and computes the poule bracket. The first
 * schedule comes from the seed; each later one is rebuilt from the seed found in the stored rounds
 * and the winners so far, so it is not just one further round.
 */
#include "competition/modes/PoulesMode.h"

#include <cstdint>

#include "competition/poules/PouleBracket.h"
#include "competition/poules/PouleCount.h"

namespace qor {

std::optional<RoundTitle> PoulesMode::generateRoundName(int roundIndex, int roundCount) const {
    // With 4 rounds, index 3 is the barrage and index 0 is titled with number 1, since titles
    // count from one.
    if (roundIndex == roundCount - 1) return RoundTitle{RoundName::Barrage, std::nullopt};
    return RoundTitle{RoundName::PouleRound, Json{{"index", roundIndex + 1}}};
}

bool PoulesMode::isCheckInValid(EntryType, const std::vector<EntryId>& entryIds) const {
    return isValidPouleCount(static_cast<std::int64_t>(entryIds.size()));
}

Schedule PoulesMode::initializeFromSeed(const Seed& seed, const StageOptions&) const {
    return PouleBracket::updateBracket(seed);
}

Promise<Schedule> PoulesMode::newRound(const DrawContext& context, const std::vector<EntryId>&, const Schedule& rounds,
                                       const Winners& winners, const StageOptions&, EntryType,
                                       const BucketMeta&) const {
    return Promise<Schedule>::create(context.scheduler, [&rounds, &winners](const Resolver<Schedule>& drawn) {
        // No stored rounds means no seed, so nothing can be rebuilt.
        if (rounds.empty()) return drawn.resolve(Schedule{});
        drawn.resolve(PouleBracket::updateBracket(PouleBracket::getSeedFromRounds(rounds), winners));
    });
}

}  // namespace qor
