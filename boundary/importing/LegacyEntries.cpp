/*
 * Flattens the participants of the qualifying groups into hashed entry nodes and, separately, into
 * a list of their ids. Both results walk the same joined participant list, so they follow the same
 * group and list order. Players come from inside their participant and get nodes of their own,
 * which the participant's node then refers to by id.
 */
#include "boundary/importing/LegacyEntries.h"

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "boundary/export/ExportNodes.h"

namespace qor::importing {
namespace {

// People without a name are skipped, so the list can be shorter than the people given, and empty
// when none has one.
Json namesOf(const std::vector<FileNode>& people) {
    Json names = Json::array();
    for (const FileNode& person : people) {
        if (const std::optional<std::string> name = person.optionalText("name")) names.push_back(*name);
    }
    return names;
}

// The flags an entry node carries, read as an older document writes them.
void addFlags(const FileNode& person, Json& node) {
    node["paused"] = person.flag("deactivated", false);
    node["removed"] = person.flag("removed", false);
    node["markedForRemoval"] = person.flag("markedForRemoval", false);
    node["guest"] = person.flag("guest", false);
    if (const std::optional<std::string> avatar = person.optionalText("avatar")) node["avatar"] = *avatar;
}

// The name member is a list for every entry type, so a single player's name is wrapped in a list
// of one.
Json playerNode(const FileNode& player) {
    player.requireRecord();
    Json node = {{"_id", player.id("_id")}, {"type", "player_name"}, {"name", namesOf({player})}};
    addFlags(player, node);
    return exporting::hashed(std::move(node));
}

// Having players decides the type, the names and the players member together. Under "single", a
// participant with two players becomes a Team with their names, and one without players keeps its
// own name and the kind PlayerName.
Json participantNode(const FileNode& participant, const std::vector<FileNode>& players, const NameType& nameType) {
    const EntryKind kind = players.empty() ? nameType.kindWithoutPlayers : EntryKind::Team;
    Json node = {{"_id", participant.id("_id")},
                 {"type", toString(kind)},
                 {"name", players.empty() ? namesOf({participant}) : namesOf(players)}};
    addFlags(participant, node);
    // Left out, not written as an empty list, when the participant has no players.
    if (!players.empty()) {
        Json ids = Json::array();
        for (const FileNode& player : players) ids.push_back(player.id("_id"));
        node["players"] = std::move(ids);
    }
    return exporting::hashed(std::move(node));
}

// Each participant is checked to be a record here, so the callers can read its members directly.
// One that stands in several groups comes back once per group.
std::vector<FileNode> participantsOf(const std::vector<FileNode>& groups) {
    std::vector<FileNode> participants;
    for (const FileNode& group : groups) {
        for (const FileNode& participant : group.optionalList("participants")) {
            participant.requireRecord();
            participants.push_back(participant);
        }
    }
    return participants;
}

}  // namespace

Json convertedEntries(const std::vector<FileNode>& groups, const NameType& nameType) {
    Json entries = Json::array();
    for (const FileNode& participant : participantsOf(groups)) {
        const std::vector<FileNode> players = participant.optionalList("players");
        // Players go in before their participant, so the ids in its players member name nodes
        // already in the list. This order also checks each player as a record before
        // participantNode reads its id.
        for (const FileNode& player : players) entries.push_back(playerNode(player));
        entries.push_back(participantNode(participant, players, nameType));
    }
    return entries;
}

Json participantIds(const std::vector<FileNode>& groups) {
    Json ids = Json::array();
    // Needed because the joined list keeps repeats; insert reports whether the id is new, so the
    // first place wins.
    std::set<std::string> seen;
    for (const FileNode& participant : participantsOf(groups)) {
        const std::string id = participant.id("_id");
        if (seen.insert(id).second) ids.push_back(id);
    }
    return ids;
}

}  // namespace qor::importing
