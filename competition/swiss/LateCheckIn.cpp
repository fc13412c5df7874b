/*
 * Fits late entries into the first round of a copy of the schedule, leaving later rounds
 * unchanged.
 */
#include "competition/swiss/LateCheckIn.h"

namespace qor::swiss {

Schedule placeLateEntries(const Schedule& rounds, const std::vector<EntryId>& newEntryIds) {
    Schedule placed = rounds;
    // An empty schedule gets a first round to fill.
    if (placed.empty()) placed.emplace_back();
    ModeRound& first = placed.front();
    std::size_t next = 0;
    for (ModeMatch& match : first) {
        if (next == newEntryIds.size()) break;
        if (match.size() == 1) match.push_back(MatchSide{newEntryIds[next++]});
    }
    // With two byes and five newcomers, the first two fill the byes, the next two meet and the
    // fifth rests.
    for (; next + 1 < newEntryIds.size(); next += 2) {
        first.push_back(ModeMatch{MatchSide{newEntryIds[next]}, MatchSide{newEntryIds[next + 1]}});
    }
    if (next < newEntryIds.size()) first.push_back(ModeMatch{MatchSide{newEntryIds[next]}});
    return placed;
}

}  // namespace qor::swiss
