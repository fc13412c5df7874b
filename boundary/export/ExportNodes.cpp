/*
 * Builds the JSON pieces the tournament export is assembled from: a copy of chosen members, a node
 * with its hash, and the node of one entry. The kind of an entry decides both the names it shows
 * and whether it lists players. A team is followed through the lookup to its members, one level
 * deep. The hash is added last, once the node has its final content.
 */
#include "boundary/export/ExportNodes.h"

#include <string>
#include <utility>

#include "engine/hash/HashUtil.h"

namespace qor::exporting {
namespace {

std::string fullName(const Entry& player) {
    return player.firstName.value_or("") + " " + player.lastName.value_or("");
}

// A team lists its members by name; the no-partner placeholder has none.
Json memberNames(const Entry& team, const EntryLookup& lookup) {
    Json names = Json::array();
    for (const EntryId& memberId : filledIds(team.players.value_or(std::vector<EntrySlot>{}))) {
        const std::optional<Entry> member = lookup.entryOrNullById(memberId);
        // An id the lookup does not know is skipped, so a team can show fewer names here than
        // entryNode writes ids under "players".
        if (!member || member->kind == EntryKind::NoPartner) continue;
        names.push_back(member->kind == EntryKind::Player ? fullName(*member) : member->name.value_or(""));
    }
    return names;
}

Json entryNames(const Entry& entry, const EntryLookup& lookup) {
    switch (entry.kind) {
        case EntryKind::Player:
            return Json::array({fullName(entry)});
        case EntryKind::PlayerName:
        case EntryKind::TeamName:
            return Json::array({entry.name.value_or("")});
        case EntryKind::Team:
            return memberNames(entry, lookup);
        case EntryKind::NoPartner:
            return Json::array();
    }
    // Reached only by a kind outside the cases above; it gives no names.
    return Json::array();
}

}  // namespace

Json copyMembers(const Json& record, std::initializer_list<const char*> members) {
    Json copy = Json::object();
    for (const char* member : members) {
        const auto found = record.find(member);
        // A member stored as null is still copied; only an absent one is left out.
        if (found != record.end()) copy[member] = *found;
    }
    return copy;
}

Json hashed(Json node) {
    HashUtil::assignHash(node);
    return node;
}

Json entryNode(const Entry& entry, const EntryLookup& lookup) {
    // The no-partner placeholder goes out as "player_name" with an empty list of names.
    Json node = {{"_id", entry.id.str()},
                 {"type", entry.kind == EntryKind::NoPartner ? "player_name" : toString(entry.kind)},
                 {"name", entryNames(entry, lookup)},
                 {"paused", entry.paused.value_or(false)},
                 {"removed", false},
                 {"markedForRemoval", false},
                 {"guest", false}};
    if (entry.kind == EntryKind::Team) {
        Json players = Json::array();
        for (const EntryId& id : filledIds(entry.players.value_or(std::vector<EntrySlot>{})))
            players.push_back(id.str());
        node["players"] = std::move(players);
    }
    return hashed(std::move(node));
}

}  // namespace qor::exporting
