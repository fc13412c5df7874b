#pragma once

#include <vector>

#include "competition/modes/Schedule.h"
#include "competition/swiss/SearchStats.h"
#include "competition/swiss/SwissStyle.h"

namespace qor::swiss {

struct SwissDraw {
    SwissStyle style = SwissStyle::Monrad;
    // The whole group in standings order, when more than the entries to place.
    std::vector<EntryId> allEntries;
    bool lookAhead = true;
};

// Half the list against the other: monrad 1-2, 3-4 ...; dutch top half against
// bottom half; an odd last entry rests.
ModeRound firstRound(const std::vector<EntryId>& entries, SwissStyle style);

// One round for the entries (standings order) after the given rounds; empty
// when no round without rematches exists. The search steps it took are added
// to `stats` when given.
ModeRound calculateSwissSystem(const std::vector<EntryId>& entries, const Schedule& rounds, const Winners& winners,
                               const SwissDraw& draw, SearchStats* stats = nullptr);

// Throws SwissMatchingError unless every entry is placed exactly once.
void isCompleteRound(const ModeRound& round, const std::vector<EntryId>& entries);

// Matches before the bye, then by the better standings place of their entries.
void sortMatchesByStandings(ModeRound& round, const std::vector<EntryId>& entries);

}  // namespace qor::swiss
