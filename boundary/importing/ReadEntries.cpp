/*
 * Reads the entry nodes of an export tree into planned entries in two passes. The first builds a
 * record for each node, with members chosen by the entry's type; the second checks that team
 * members refer to entries of the same file. The check has to wait for all entries, since a team
 * may be listed before its players.
 */
#include "boundary/importing/ReadEntries.h"

#include <set>
#include <string>

#include "boundary/importing/TournamentFileError.h"

namespace qor::importing {
namespace {

// An entry without names gives an empty list, which callers have to allow for.
std::vector<std::string> nameTexts(const FileNode& node) {
    std::vector<std::string> texts;
    for (const FileNode& text : node.optionalList("name")) texts.push_back(text.text());
    return texts;
}

std::string joined(const std::vector<std::string>& texts, const std::string& separator) {
    std::string result;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (index > 0) result += separator;
        result += texts[index];
    }
    return result;
}

// "Anna Maria Berg" becomes first name "Anna Maria" and last name "Berg". A text without a blank
// goes entirely into the first name, and the last name stays empty.
Json playerMembers(const std::string& fullName) {
    const std::size_t blank = fullName.rfind(' ');
    const bool split = blank != std::string::npos;
    return {{"firstName", split ? fullName.substr(0, blank) : fullName},
            {"lastName", split ? fullName.substr(blank + 1) : ""},
            {"categories", Json::array()},
            {"reference", Json::array()}};
}

Json teamPlayers(const FileNode& node, const std::string& id) {
    // Checked before the list is read, so that a missing member gives this message and not a
    // general one.
    if (!node.has("players"))
        throw TournamentFileError("Team entry " + id + " has no players; export version too old for import");
    Json players = Json::array();
    for (const FileNode& player : node.list("players")) players.push_back(player.id());
    return players;
}

Entry entryRecord(const FileNode& node) {
    const std::string id = node.id("_id");
    // The type is kept as a node besides its text, so that an unknown type can be reported on that
    // member.
    const FileNode type = node.member("type");
    const std::string kind = type.text();
    const std::vector<std::string> names = nameTexts(node);
    // Players use only the first name text; further ones are ignored.
    const std::string firstText = names.empty() ? "" : names.front();
    Json record = {{"_id", id}, {"type", kind}};
    if (kind == "player") {
        record.update(playerMembers(firstText));
    } else if (kind == "player_name") {
        record["name"] = firstText;
    } else if (kind == "team_name") {
        record["name"] = joined(names, " / ");
        record["reference"] = Json::array();
    } else if (kind == "team") {
        record["players"] = teamPlayers(node, id);
    } else {
        type.fail("must be one of player, player_name, team_name, team");
    }
    if (node.flag("paused", false)) record["paused"] = true;
    return recordAt<Entry>(node, record);
}

// A team's members must be entries of the file.
void requireMembers(const std::vector<FileNode>& nodes, const std::vector<PlannedEntry>& entries) {
    std::set<EntryId> ids;
    for (const PlannedEntry& planned : entries) ids.insert(planned.entry.id);
    // Relies on entries and nodes running in parallel: entry i was built from node i and its
    // players in the same order, so the two indexes lead back to the id at fault.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::vector<EntrySlot>& players = entries[index].entry.players.value_or(std::vector<EntrySlot>{});
        for (std::size_t member = 0; member < players.size(); ++member) {
            if (!ids.contains(*players[member]))
                nodes[index].list("players")[member].fail("names no entry of the file");
        }
    }
}

}  // namespace

std::vector<PlannedEntry> readEntries(const FileNode& root) {
    const std::vector<FileNode> nodes = root.list("entries");
    std::vector<PlannedEntry> entries;
    for (const FileNode& node : nodes) {
        node.requireRecord();
        // The paused flag goes into the record and also into the planned entry, while the removed
        // flag is kept only in the planned entry.
        entries.push_back({entryRecord(node), node.flag("paused", false), node.flag("removed", false)});
    }
    requireMembers(nodes, entries);
    return entries;
}

}  // namespace qor::importing
