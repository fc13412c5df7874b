/*
 * Builds the JSON fields that the writer stores for new, redrawn and reset matches. The sides are
 * the source: the entries, the flat list of entry ids and the state are all derived from them, so
 * a change of sides must write the three together. A reset leaves the sides alone and clears what
 * was played.
 */
#include "competition/lifecycle/MatchDraft.h"

#include <algorithm>
#include <variant>

#include "engine/ids/Ids.h"
#include "engine/records/EnumTexts.h"

namespace qor {
namespace {

void addOnce(std::vector<EntryId>& ids, const EntryId& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// Goes through a Match so that the sides get the same form as in a whole match record.
Json sidesJson(const std::vector<MatchSide>& sides) {
    Match match;
    match.entries = sides;
    return match.toJson().at("entries");
}

Json idsJson(const std::vector<EntryId>& ids) {
    Json list = Json::array();
    for (const EntryId& id : ids) list.push_back(id.str());
    return list;
}

}  // namespace

// The order is that of first mention: a team T of A and B gives T, A, B, and an entry named again
// is not repeated. An id without a stored entry is still listed, just without members.
std::vector<EntryId> matchEntryIds(const TournamentReader& reader, const std::vector<MatchSide>& sides) {
    std::vector<EntryId> ids;
    const auto addEntry = [&](const EntryId& id) {
        if (id.str().empty()) return;
        addOnce(ids, id);
        const std::optional<Entry> entry = reader.entryOrNullById(id);
        if (!entry || !entry->players) return;
        for (const EntryId& member : filledIds(*entry->players)) addOnce(ids, member);
    };
    for (const MatchSide& side : sides) {
        if (const auto* id = std::get_if<EntryId>(&side)) addEntry(*id);
        if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) {
            for (const EntryId& player : filledIds(*players)) addEntry(player);
        }
    }
    return ids;
}

MatchState getMatchState(const std::vector<MatchSide>& sides, std::optional<MatchState> current) {
    // This test comes before the current state, so even a running match becomes a bye when one
    // side is left.
    if (sides.size() <= 1) return MatchState::Bye;
    if (current) return redrawnMatchState(*current, sides);
    return initialMatchState(sides);
}

Json newMatchFields(const TournamentReader& reader, RandomSource& random, const std::vector<MatchSide>& sides) {
    return {{"_id", createId(random)},
            {"entries", sidesJson(sides)},
            {"entryIds", idsJson(matchEntryIds(reader, sides))},
            {"state", toString(getMatchState(sides))},
            {"encounters", Json::array()},
            {"confirmations", Json::array()},
            {"adminConfirmation", false}};
}

Json redrawnMatchFields(const TournamentReader& reader, const std::vector<MatchSide>& sides, MatchState state) {
    return {{"entries", sidesJson(sides)},
            {"entryIds", idsJson(matchEntryIds(reader, sides))},
            {"state", toString(state)}};
}

// Null overwrites an old value, where leaving the field out of a partial update would keep it.
Json resetMatchFields(const std::vector<MatchSide>& sides) {
    return {{"encounters", Json::array()},
            {"confirmations", Json::array()},
            {"points", nullptr},
            {"winner", nullptr},
            {"startTime", nullptr},
            {"endTime", nullptr},
            {"draw", nullptr},
            {"adminConfirmation", false},
            {"state", toString(getMatchState(sides))}};
}

}  // namespace qor
