/*
 * Gathers from the store what a mode needs for a draw, without writing anything. readDrawInput
 * first filters and orders the standings rows, then derives the entry ids and buckets from those
 * rows, and finally turns the stored rounds into a schedule with winners. The helpers read
 * optional fields from a row's JSON source and fall back to a default when a field is missing or
 * has another type.
 */
#include "competition/lifecycle/GroupDrawInput.h"

#include <algorithm>
#include <iterator>

#include "competition/modes/StoredSchedule.h"

namespace qor {
namespace {

bool flag(const StandingsRow& row, const char* name) {
    const auto found = row.source.find(name);
    return found != row.source.end() && found->is_boolean() && found->get<bool>();
}

int startIndex(const StandingsRow& row) {
    const auto found = row.source.find("startIndex");
    return found != row.source.end() && found->is_number_integer() ? found->get<int>() : 0;
}

// Leaves bucketAssignments unset, not empty, when the row has no such array; readDrawInput then
// keeps the entry out of bucketMeta.
EntryMeta bucketsOf(const StandingsRow& row) {
    EntryMeta meta;
    const auto found = row.source.find("bucketAssignments");
    if (found == row.source.end() || !found->is_array()) return meta;
    std::vector<BucketAssignment> buckets;
    for (const Json& bucket : *found) buckets.push_back(BucketAssignment::fromJson(bucket));
    meta.bucketAssignments = std::move(buckets);
    return meta;
}

}  // namespace

standings::GroupRounds readStoredRounds(const TournamentReader& reader, const GroupId& groupId) {
    std::vector<Round> rounds = reader.roundsByGroup(groupId);
    // GroupManager uses positions in this list as round indexes and removes the last element as
    // the latest round, so the order matters.
    std::stable_sort(rounds.begin(), rounds.end(), [](const Round& a, const Round& b) { return a.index < b.index; });
    standings::GroupRounds stored;
    for (Round& round : rounds) {
        // Has to precede the push below, which moves the round away.
        std::vector<Match> matches = reader.matchesByRound(round.id);
        stored.push_back({std::move(round), std::move(matches)});
    }
    return stored;
}

GroupDrawInput readDrawInput(const TournamentReader& reader, const GroupSetting& setting) {
    GroupDrawInput input;
    std::vector<StandingsRow> active;
    for (const StandingsRow& row : reader.standingsByGroup(setting.group.id)) {
        // Deactivated entries are dropped before the mode's own filter sees the rows.
        if (!flag(row, "deactivated")) active.push_back(row);
    }
    input.rows = setting.mode->filterStandings(active);
    if (setting.mode->getConfig().requiresSeedingOrder) {
        // Stable, so rows with equal start indexes keep their standings order; a row without one
        // sorts as 0.
        std::stable_sort(input.rows.begin(), input.rows.end(),
                         [](const StandingsRow& a, const StandingsRow& b) { return startIndex(a) < startIndex(b); });
    }
    for (const StandingsRow& row : input.rows) {
        input.entryIds.push_back(row.entryId);
        EntryMeta meta = bucketsOf(row);
        if (meta.bucketAssignments) input.bucketMeta.emplace(row.entryId, std::move(meta));
    }
    input.stored = readStoredRounds(reader, setting.group.id);
    StoredSchedule schedule = storedSchedule(input.stored);
    input.rounds = std::move(schedule.rounds);
    input.winners = std::move(schedule.winners);
    return input;
}

}  // namespace qor
