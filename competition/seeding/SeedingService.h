#pragma once

#include <vector>

#include "competition/seeding/CrossGroupRanking.h"
#include "competition/seeding/GroupSeed.h"
#include "competition/seeding/SeedRequest.h"
#include "competition/seeding/SeedResult.h"
#include "competition/seeding/SeedSides.h"
#include "competition/standings/StandingsColumnInfo.h"
#include "engine/ids/IdKinds.h"
#include "engine/ids/RandomSource.h"
#include "engine/reader/TournamentReader.h"

namespace qor {

// Builds the first round of a new stage, or of a bracket group, from the
// standings of a source stage. It only reads; the random source decides the
// partners of teams drawn at random.
class SeedingService {
public:
    SeedingService(const TournamentReader& reader, RandomSource& random, StageId sourceStageId);

    // The seed for one stage: the source rows (place range, teams) placed by
    // the request's entry seeding mode. Fails with SeedingNotSupportedError
    // for teams with a cross-group or poule finals seeding,
    // PouleNotFinishedError for poule finals of undecided poules, and
    // UnreachableCaseError for an unknown entry seeding mode.
    SeedResult getSeed(const SeedRequest& request) const;

    // The source rows dealt into poules A, B, C ... by the snake, each poule
    // with its standard seed, in mode poules with the request's options.
    std::vector<GroupSeed> getPouleSeeds(const SeedRequest& request) const;

    // Every poule of the source stage (or of the filter) has rows, and each holds a final place.
    bool poulesFinished(const StageStandingsFilter& source) const;

private:
    // Step by step: the stage's rows by group, then the place range.
    RankedGroups selectedRows(const SeedRequest& request) const;
    std::vector<StandingsColumnInfo> sortColumns() const;
    Seed placedSeed(const SeedRequest& request, const RankedGroups& rows, const SeedSides& sides,
                    std::vector<EntryId>& leftOut) const;

    const TournamentReader& reader_;
    RandomSource& random_;
    StageId sourceStageId_;
};

}  // namespace qor
