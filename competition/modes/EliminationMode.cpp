/*
 * Titles the rounds of a single elimination bracket and computes its schedule. A fresh bracket
 * needs only the seed; later draws read the seed back from the stored rounds and build the bracket
 * again with the winners so far.
 */
#include "competition/modes/EliminationMode.h"

#include "competition/elimination/BracketSizes.h"
#include "competition/elimination/EliminationBracket.h"

namespace qor {

std::optional<RoundTitle> EliminationMode::generateRoundName(int roundIndex, int roundCount) const {
    // With roundCount 4, index 2 is the third-place match; 0, 1 and 3 become Finals with their own
    // denominator.
    if (roundIndex == roundCount - 2) return RoundTitle{RoundName::ThirdPlace, std::nullopt};
    return RoundTitle{RoundName::Finals, Json{{"denominator", eliminationMatchCount(roundIndex, roundCount)}}};
}

Schedule EliminationMode::initializeFromSeed(const Seed& seed, const StageOptions&) const {
    return EliminationBracket::updateBracket(seed);
}

Promise<Schedule> EliminationMode::newRound(const DrawContext& context, const std::vector<EntryId>&,
                                            const Schedule& rounds, const Winners& winners, const StageOptions&,
                                            EntryType, const BucketMeta&) const {
    return Promise<Schedule>::create(context.scheduler, [&rounds, &winners](const Resolver<Schedule>& drawn) {
        // Stored rounds are the source of the seed here, so without them the result is an empty
        // schedule.
        if (rounds.empty()) return drawn.resolve(Schedule{});
        drawn.resolve(EliminationBracket::updateBracket(EliminationBracket::getSeedFromBracket(rounds), winners));
    });
}

}  // namespace qor
