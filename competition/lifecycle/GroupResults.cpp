// Results, encounter proposals, resets and pauses of one group's matches.
#include <algorithm>

#include "competition/lifecycle/GroupManager.h"
#include "competition/lifecycle/LifecycleError.h"
#include "competition/lifecycle/MatchDraft.h"
#include "competition/results/EncounterConfirmation.h"
#include "competition/results/MatchPoints.h"
#include "competition/results/ResultValidation.h"
#include "engine/async/Clock.h"

namespace qor {
namespace {

// The size alone is not enough: a bracket match can have two sides while one still waits for its
// entry, and such a match cannot take a valid result.
bool isTwoSided(const Match& match) {
    return match.entries.size() == 2 && std::all_of(match.entries.begin(), match.entries.end(), isCompleteSide);
}

// Goes through a blank Match so that the field has the same JSON form as in a fully serialized
// match.
Json encountersJson(const std::vector<EncounterResult>& encounters) {
    Match match;
    match.encounters = encounters;
    return match.toJson().at("encounters");
}

Json confirmationsJson(const std::vector<std::vector<EntryId>>& confirmations) {
    Match match;
    match.confirmations = confirmations;
    return match.toJson().at("confirmations");
}

Json courtsJson(const std::optional<std::vector<CourtId>>& courts) {
    Match match;
    match.courts = courts;
    const Json json = match.toJson();
    const auto found = json.find("courts");
    // A key left out by toJson becomes an explicit null, so the update always carries a courts
    // field.
    return found == json.end() ? Json(nullptr) : *found;
}

// -1 when every side has the same points, else the side with the most.
int winnerOf(const std::array<int, 2>& points) {
    // Points of 4 and 4 give -1, 2 and 5 give 1.
    if (points[0] == points[1]) return -1;
    return points[0] > points[1] ? 0 : 1;
}

}  // namespace

// Stores the typed encounters whether or not they are valid, but only a valid result decides the
// match. Valid means not live, two complete sides, computable points and a pass from
// isValidResult; points of 3 and 3 also need a mode that allows draws.
Match GroupManager::storeResult(const GroupSetting& group, const Match& match, const ResultInput& result) {
    const bool drawAllowed = group.mode->getConfig().drawAllowed;
    const std::optional<std::array<int, 2>> points = matchPoints(result.encounters);
    // A level result decides nothing where the mode has no draws.
    const bool valid = !result.isLive && isTwoSided(match) && points &&
                       isValidResult(result.encounters, !drawAllowed, group.options) &&
                       (drawAllowed || winnerOf(*points) != -1);
    // An admin confirmation is kept only together with a valid result.
    Json fields = {{"encounters", encountersJson(result.encounters)},
                   {"adminConfirmation", valid && result.adminConfirmation},
                   {"isLiveResult", result.isLive},
                   {"confirmations", confirmationsJson(result.confirmations)},
                   {"courts", courtsJson(result.courts)}};
    // A live result shows its points without deciding the match; an invalid final one does not
    // write its points.
    if (valid || result.isLive) fields["points"] = points ? Json{(*points)[0], (*points)[1]} : Json(nullptr);
    if (valid) {
        const int winner = winnerOf(*points);
        fields["state"] = toString(MatchState::Played);
        fields["endTime"] = toIsoString(context_.clock.nowMs());
        // A draw is stored as winner -1 with draw true; points of 5 and 3 give winner 0 and draw
        // false.
        fields["winner"] = winner;
        fields["draw"] = winner == -1;
    } else if (!result.isLive && match.winner) {
        // An invalid correction takes the decision back.
        fields.update({{"winner", nullptr}, {"draw", nullptr}, {"points", nullptr}, {"endTime", nullptr}});
        // Only a played match falls back to the state derived from its sides; a match in another
        // state keeps it.
        if (match.state == MatchState::Played) fields["state"] = toString(getMatchState(match.entries));
    }
    return context_.writer.updateMatch(match.id, fields);
}

Promise<Match> GroupManager::afterResult(const GroupSetting& group, const Match& stored, bool redraw) {
    Scheduler& scheduler = context_.draw.scheduler;
    // Results decide who fills later matches only in modes with fixedRoundLength, so the others
    // return the stored match at once.
    if (!redraw || !group.mode->getConfig().fixedRoundLength) return Promise<Match>::resolved(scheduler, stored);
    const MatchId matchId = stored.id;
    // The redraw can rewrite matches, so this one is read again by id instead of returning the
    // older copy.
    return redrawBracket().then([self = *this, matchId]() { return self.requireMatch(matchId); });
}

Promise<Match> GroupManager::saveMatchResult(const MatchId& matchId, const ResultInput& result) {
    const GroupSetting group = setting();
    // Only planned and ready groups are refused; a result can still be corrected after the group
    // has finished.
    if (group.group.state == GroupState::Planned || group.group.state == GroupState::Ready)
        throw LifecycleError("Cannot save result: group is not running");
    const Match stored = storeResult(group, requireMatch(matchId), result);
    // A live result is not final yet, so it triggers no redraw.
    return afterResult(group, stored, !result.isLive);
}

// The index k is zero-based. A proposal equal to the stored encounter counts as a confirmation by
// entryId; a different one replaces that encounter and starts its confirmations anew.
Promise<Match> GroupManager::proposeEncounterResult(const EntryId& entryId, const MatchId& matchId,
                                                    const std::optional<std::vector<CourtId>>& courts, std::size_t k,
                                                    const EncounterResult& encounter) {
    const GroupSetting group = setting();
    Match match = requireMatch(matchId);
    std::vector<std::vector<EntryId>> confirmations = match.confirmations;
    // Grows the list to reach k: with 1 list and k = 2 it becomes 3 long, and the slot in between
    // stays empty.
    if (confirmations.size() <= k) confirmations.resize(k + 1);
    if (k < match.encounters.size() && sameEncounter(match.encounters[k], encounter)) {
        std::vector<EntryId>& confirmed = confirmations[k];
        // Each entry is listed once per encounter, so confirming again writes nothing. No
        // encounter changes on this path, so the result is not stored again and no bracket is
        // redrawn.
        if (std::find(confirmed.begin(), confirmed.end(), entryId) == confirmed.end()) {
            confirmed.push_back(entryId);
            match = context_.writer.updateMatch(matchId, {{"confirmations", confirmationsJson(confirmations)}});
        }
        return Promise<Match>::resolved(context_.draw.scheduler, match);
    }
    // Earlier confirmations belonged to a different score, so only the proposer remains; other
    // encounters keep theirs.
    confirmations[k] = {entryId};
    std::vector<EncounterResult> encounters = match.encounters;
    if (encounters.size() <= k) encounters.resize(k + 1);
    encounters[k] = encounter;
    // Nothing has been written on this path so far, so a refusal leaves the match as it was.
    if (group.group.state == GroupState::Planned || group.group.state == GroupState::Ready)
        throw LifecycleError("Cannot save result: group is not running");
    ResultInput result{encounters, false, false, courts, confirmations};
    const Match stored = storeResult(group, match, result);
    return afterResult(group, stored, true);
}

Promise<Match> GroupManager::resetMatch(const MatchId& matchId) {
    const GroupSetting group = setting();
    const Match match = requireMatch(matchId);
    const Match stored = context_.writer.updateMatch(matchId, resetMatchFields(match.entries));
    // Taking a result away affects later bracket matches just as entering one does, so a redraw is
    // requested.
    return afterResult(group, stored, true);
}

Match GroupManager::pauseMatch(const MatchId& matchId) {
    const Match match = requireMatch(matchId);
    const MatchState state = match.state;
    // In other states, such as played or already paused, the match is returned unchanged.
    if (state != MatchState::Open && state != MatchState::Planned && state != MatchState::Running) return match;
    Json fields = {{"state", toString(MatchState::Paused)}};
    // A resumed match comes back as open, not running, so its old start time is dropped.
    if (state == MatchState::Running) fields["startTime"] = nullptr;
    return context_.writer.updateMatch(matchId, fields);
}

Match GroupManager::resumeMatch(const MatchId& matchId) {
    const Match match = requireMatch(matchId);
    if (match.state != MatchState::Paused) return match;
    // The state before the pause is not remembered: a planned or running match also returns as
    // open.
    return context_.writer.updateMatch(matchId, {{"state", toString(MatchState::Open)}});
}

}  // namespace qor
