/*
 * Turns a seed or a final table into direct playoff matches and names each round after the places
 * it decides. DirectPlayoffsSeeder does the pairing; newRound only chooses between the stored
 * schedule and a rebuilt one.
 */
#include "competition/modes/DirectPlayoffsMode.h"

#include "competition/elimination/DirectPlayoffsSeeder.h"

namespace qor {

// The index starts at 0, so round 0 decides places 1 and 2, and round 2 decides places 5 and 6.
std::optional<RoundTitle> DirectPlayoffsMode::generateRoundName(int roundIndex, int) const {
    return RoundTitle{RoundName::DirectPlayoffsPlace,
                      Json{{"winner", 2 * roundIndex + 1}, {"loser", 2 * roundIndex + 2}}};
}

Schedule DirectPlayoffsMode::initializeFromSeed(const Seed& seed, const StageOptions&) const {
    return DirectPlayoffsSeeder::createMatchesFromSeed(seed);
}

// Results decide places and move nobody, so the stored rounds stand while they
// cover every pair of the table.
Promise<Schedule> DirectPlayoffsMode::newRound(const DrawContext& context, const std::vector<EntryId>& entryIds,
                                               const Schedule& rounds, const Winners&, const StageOptions&, EntryType,
                                               const BucketMeta&) const {
    const Seed pairs =
        DirectPlayoffsSeeder::createMatchesFromTable(std::vector<MatchSide>(entryIds.begin(), entryIds.end()));
    // With 3 pairs, 3 stored rounds are returned unchanged, while 2 cause the whole schedule to be
    // rebuilt.
    if (rounds.size() >= pairs.size()) return Promise<Schedule>::resolved(context.scheduler, rounds);
    return Promise<Schedule>::resolved(context.scheduler, DirectPlayoffsSeeder::createMatchesFromSeed(pairs));
}

}  // namespace qor
