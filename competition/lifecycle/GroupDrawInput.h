#pragma once

#include <vector>

#include "competition/lifecycle/GroupSetting.h"
#include "competition/modes/Schedule.h"
#include "competition/standings/GroupRounds.h"
#include "engine/reader/TournamentReader.h"
#include "engine/records/Match.h"
#include "engine/records/Round.h"
#include "engine/records/StandingsRow.h"

namespace qor {

// What a mode draws from: the entries that take part (standings order, or
// start index where the mode needs the seeding order), their buckets, and the
// stored rounds as sides with their winners.
struct GroupDrawInput {
    std::vector<StandingsRow> rows;
    std::vector<EntryId> entryIds;
    BucketMeta bucketMeta;
    standings::GroupRounds stored;  // by index
    Schedule rounds;
    Winners winners;
};

// The stored rounds of the group, by index.
standings::GroupRounds readStoredRounds(const TournamentReader& reader, const GroupId& groupId);

// Reads the standings as stored: recalculate them first.
GroupDrawInput readDrawInput(const TournamentReader& reader, const GroupSetting& setting);

}  // namespace qor
