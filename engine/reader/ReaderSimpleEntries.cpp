/*
 * Turns stored entries into their display form: an id, a name and the members behind it. Both
 * queries end in convertEntryToSimple, which picks the name by the kind of entry and calls itself
 * for the members of a team.
 */
#include "engine/reader/TournamentReader.h"

namespace qor {
namespace {

constexpr const char* kNoPartnerName = "N.N.";

SimpleEntry alone(const Entry& entry, const std::string& name) {
    return SimpleEntry{entry.id, name, {SimpleEntryMember{entry.id, name}}};
}

}  // namespace

// Every entry of the store: a store holds one tournament.
std::vector<SimpleEntry> TournamentReader::simpleEntriesByTournament(const TournamentId&) const {
    std::vector<SimpleEntry> simple;
    for (const auto& entry : allPlayersAndTeams()) simple.push_back(convertEntryToSimple(entry));
    return simple;
}

std::optional<SimpleEntry> TournamentReader::simpleEntryById(const EntryId& id) const {
    if (id.empty()) return std::nullopt;
    const std::optional<Entry> entry = entryOrNullById(id);
    if (!entry) return std::nullopt;
    return convertEntryToSimple(*entry);
}

SimpleEntry TournamentReader::convertPlayerToSimple(const Entry& player) const {
    return alone(player, player.firstName.value_or("") + " " + player.lastName.value_or(""));
}

// A team lists the players it is made of; the placeholder partner is none of them.
SimpleEntry TournamentReader::convertEntryToSimple(const Entry& entry) const {
    switch (entry.kind) {
        case EntryKind::Player:
            return convertPlayerToSimple(entry);
        case EntryKind::NoPartner:
            return alone(entry, kNoPartnerName);
        case EntryKind::PlayerName:
        case EntryKind::TeamName:
            return alone(entry, entry.name.value_or(""));
        case EntryKind::Team:
            break;
    }
    // The team's name is built from its members alone; a name stored on the team entry is not
    // read.
    SimpleEntry team{entry.id, "", {}};
    for (const auto& memberId : filledIds(entry.players.value_or(std::vector<EntrySlot>{}))) {
        const std::optional<Entry> member = entryOrNullById(memberId);
        // Only players and typed names pass, so the recursive call goes one level deep and returns
        // exactly one member, which makes front() valid.
        if (!member || (member->kind != EntryKind::Player && member->kind != EntryKind::PlayerName)) continue;
        SimpleEntryMember simple = convertEntryToSimple(*member).entries.front();
        // Testing the collected members instead of the loop position avoids a leading separator
        // when the first slot was skipped.
        if (!team.entries.empty()) team.name += " / ";
        team.name += simple.name;
        team.entries.push_back(std::move(simple));
    }
    return team;
}

}  // namespace qor
