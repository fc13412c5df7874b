/*
 * Converts a match between its JSON record and the struct, and derives a match's state from the
 * sides drawn into it. One field table drives both reading and writing. The state functions build
 * on each other: a redraw falls back to the rule for a new match, which tests each side for
 * completeness.
 */
#include "engine/records/Match.h"

#include <algorithm>
#include <tuple>

#include "engine/records/JsonFields.h"
#include "engine/records/MatchSideJson.h"

namespace qor {

namespace {

// MatchSideJson.h must stay included above, because it holds the specialization that converts the
// elements of entries.
constexpr auto kMatchFields = std::make_tuple(
    field("_id", &Match::id), field("tournamentId", &Match::tournamentId), field("stageId", &Match::stageId),
    field("groupId", &Match::groupId), field("roundId", &Match::roundId), field("roundOrder", &Match::roundOrder),
    field("order", &Match::order), field("entries", &Match::entries), field("entryIds", &Match::entryIds),
    field("state", &Match::state), field("encounters", &Match::encounters), field("points", &Match::points),
    field("winner", &Match::winner), field("draw", &Match::draw), field("startTime", &Match::startTime),
    field("endTime", &Match::endTime), field("confirmations", &Match::confirmations),
    field("adminConfirmation", &Match::adminConfirmation), field("isLiveResult", &Match::isLiveResult),
    field("courts", &Match::courts));

}  // namespace

bool isCompleteSide(const MatchSide& side) {
    if (const auto* id = std::get_if<EntryId>(&side)) return !id->empty();
    if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) {
        // all_of is true for an empty list, so the empty() test is what makes a team without
        // players incomplete.
        return !players->empty() && std::all_of(players->begin(), players->end(), isFilled);
    }
    return false;
}

MatchState initialMatchState(const std::vector<MatchSide>& entries) {
    // Counting comes first, so one side alone is a bye even if it is empty: {null} gives Bye, {e1,
    // null} gives Incomplete.
    if (entries.size() <= 1) return MatchState::Bye;
    if (!std::all_of(entries.begin(), entries.end(), isCompleteSide)) return MatchState::Incomplete;
    return MatchState::Open;
}

MatchState redrawnMatchState(MatchState current, const std::vector<MatchSide>& entries) {
    if (current == MatchState::Planned || current == MatchState::Running || current == MatchState::Played) {
        return current;
    }
    // Paused and Skipped are not kept: a paused match redrawn with two complete sides becomes
    // Open.
    return initialMatchState(entries);
}

Match Match::fromJson(const Json& json) {
    return readRecord<Match>(json, "Match", kMatchFields);
}

Json Match::toJson() const {
    return writeRecord(*this, kMatchFields);
}

}  // namespace qor
