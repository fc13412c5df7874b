/*
 * Converts one match of an older document into a hashed match node, and keeps its state and table
 * ids beside the node for the code that builds groups and courts. Both sides are read first, then
 * the tables, since the state depends on which sides exist and whether tables are assigned. The
 * state in turn decides whether the result is that of a bye or is read from the scores.
 */
#include "boundary/importing/LegacyMatches.h"

#include <optional>

#include "boundary/export/ExportNodes.h"
#include "boundary/importing/FileLimits.h"
#include "engine/async/Clock.h"

namespace qor::importing {
namespace {

// One side of a legacy match: the participant, when there is one.
class LegacySide {
public:
    // A missing participant leaves the side without id or players, which each method below checks
    // first. Drawn applies only when players are listed, so a participant without players stands
    // under its own id even when teams are drawn.
    LegacySide(const FileNode& match, const char* team, bool drawnTeams) {
        const std::optional<FileNode> participant = match.optionalMember(team);
        if (!participant) return;
        id_ = participant->id("_id");
        for (const FileNode& player : participant->optionalList("players")) playerIds_.push_back(player.id("_id"));
        drawn_ = drawnTeams && !playerIds_.empty();
    }

    bool exists() const { return id_.has_value(); }

    // Null for a missing side, a list of player ids for a drawn team, else the participant's id.
    Json entry() const {
        if (!id_) return nullptr;
        if (drawn_) return playerIds_;
        return *id_;
    }

    // The side's entry and its members, as a match lists its entries.
    void appendEntryIds(Json& entryIds) const {
        if (!id_) return;
        // A drawn team's own id is left out and its players stand alone. Otherwise team T with
        // players A and B adds T, A, B.
        if (!drawn_) entryIds.push_back(*id_);
        for (const std::string& playerId : playerIds_) entryIds.push_back(playerId);
    }

    // Who confirms for the side.
    void appendConfirming(Json& ids) const {
        if (!id_) return;
        // A fixed team confirms as one, under its own id; a drawn team confirms through each of
        // its players.
        if (!drawn_) {
            ids.push_back(*id_);
            return;
        }
        for (const std::string& playerId : playerIds_) ids.push_back(playerId);
    }

private:
    std::optional<std::string> id_;
    std::vector<std::string> playerIds_;
    bool drawn_ = false;
};

// [left, right], each a whole number; for set scores a missing one may be null.
Json scorePair(const FileNode& node, bool allowMissing) {
    const std::vector<FileNode> values = node.items();
    if (values.size() != 2) node.fail("must be a list of two scores");
    Json pair = Json::array();
    for (const FileNode& value : values) {
        // A null keeps its place in the pair, so [5, null] still tells which side scored 5.
        if (allowMissing && value.json().is_null())
            pair.push_back(nullptr);
        else
            pair.push_back(value.wholeInt(0));
    }
    return pair;
}

// The order of the tests ranks the states, as several conditions can hold at once. A valid match
// still assigned to tables is Played, not Running, and one with the deactivated flag that has
// tables is Running, not Paused. A valid match with one side is a Bye even without a bye flag.
MatchState stateOf(const FileNode& match, const LegacySide& left, const LegacySide& right, bool hasTables) {
    const bool valid = match.flag("valid", false);
    const int sides = (left.exists() ? 1 : 0) + (right.exists() ? 1 : 0);
    if (match.flag("team1bye", false) || match.flag("team2bye", false) || (valid && sides == 1)) return MatchState::Bye;
    if (match.flag("skipped", false)) return MatchState::Skipped;
    if (valid) return MatchState::Played;
    if (hasTables) return MatchState::Running;
    if (match.flag("deactivated", false)) return MatchState::Paused;
    if (sides < 2) return MatchState::Incomplete;
    return MatchState::Open;
}

// Times are whole milliseconds within 0 and kMaxTimeMs; an absent one gives none, and the node
// then lacks the member.
std::optional<std::string> isoTime(const FileNode& match, const char* member) {
    const std::optional<FileNode> time = match.optionalMember(member);
    if (!time) return std::nullopt;
    return toIsoString(time->wholeNumber(0, kMaxTimeMs));
}

// An unset optional means the member is left out of the node. Winner is an index into the match's
// entries, 0 for left and 1 for right.
struct MatchResult {
    Json encounters = Json::array();
    std::optional<int> winner{};
    std::optional<bool> draw{};
    std::optional<Json> points{};
    Json confirmations = Json::array();
};

// Draw and points stay unset, and encounters and confirmations stay empty lists.
MatchResult byeResult(const LegacySide& left) {
    return {.winner = left.exists() ? 0 : 1};
}

// Set scores and confirmations come per match configuration.
MatchResult playedResult(const FileNode& match, const LegacySide& left, const LegacySide& right) {
    MatchResult result;
    if (const std::optional<FileNode> points = match.optionalMember("result"))
        result.points = scorePair(*points, false);
    for (const FileNode& configuration : match.optionalList("disciplines")) {
        Json sets = Json::array();
        for (const FileNode& set : configuration.optionalList("sets"))
            sets.push_back(scorePair(set.member("scores"), true));
        // Encounters and confirmations each get one item per configuration, even an empty one, so
        // the same index in both means the same configuration.
        result.encounters.push_back(std::move(sets));
        Json confirming = Json::array();
        if (configuration.flag("team1Confirmed", false)) left.appendConfirming(confirming);
        if (configuration.flag("team2Confirmed", false)) right.appendConfirming(confirming);
        result.confirmations.push_back(std::move(confirming));
    }
    // Points of a match that is not yet valid are kept but decide nothing. When valid, [3, 1]
    // gives winner 0 and draw false, and [2, 2] gives draw true and no winner; when not valid, [3,
    // 1] gives draw false and no winner.
    const bool valid = match.flag("valid", false);
    const bool level = result.points && (*result.points)[0] == (*result.points)[1];
    result.draw = valid && level;
    if (valid && result.points && !level) result.winner = (*result.points)[0] > (*result.points)[1] ? 0 : 1;
    return result;
}

}  // namespace

ConvertedMatch convertMatch(const FileNode& match, const NameType& nameType) {
    match.requireRecord();
    const LegacySide left(match, "team1", nameType.drawnTeams);
    const LegacySide right(match, "team2", nameType.drawnTeams);
    ConvertedMatch converted;
    for (const FileNode& table : match.optionalList("tables")) converted.tableIds.push_back(table.id("_id"));
    converted.state = stateOf(match, left, right, !converted.tableIds.empty());

    Json entryIds = Json::array();
    left.appendEntryIds(entryIds);
    right.appendEntryIds(entryIds);
    const MatchResult result = converted.state == MatchState::Bye ? byeResult(left) : playedResult(match, left, right);
    // Entries has two places, with null for a missing side, which the winner index relies on. The
    // explicit Json::array matters for drawn teams: two lists of two player ids in plain braces
    // have the same shape as the key and value pairs that build an object.
    Json node = {{"_id", match.id("_id")},
                 {"entries", Json::array({left.entry(), right.entry()})},
                 {"entryIds", std::move(entryIds)},
                 {"state", toString(converted.state)},
                 {"encounters", result.encounters}};
    if (const std::optional<std::string> startTime = isoTime(match, "timeStart")) node["startTime"] = *startTime;
    if (const std::optional<std::string> endTime = isoTime(match, "timeEnd")) node["endTime"] = *endTime;
    if (result.winner) node["winner"] = *result.winner;
    if (result.draw) node["draw"] = *result.draw;
    if (result.points) node["points"] = *result.points;
    node["adminConfirmation"] = true;
    node["confirmations"] = result.confirmations;
    // Hashed last, once every member is in place; a member added later would not be part of what
    // was hashed.
    converted.node = exporting::hashed(std::move(node));
    return converted;
}

}  // namespace qor::importing
