/*
 * Turns standings rows, entries and match sides into the registrations, player records and names
 * of the sport model. meldungen hands each standings entry to appendMeldungen, which decides by
 * entry kind whether one or several registrations result. Teams are resolved to their members
 * through the reader, and sorting by id keeps a pair's names in one order in registrations and
 * matches.
 */
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/json/JsonText.h"
#include "engine/names/SplitPersonName.h"
#include "engine/sportxml/SportXMLExporter.h"

namespace qor {
namespace {

constexpr char kNoPartnerName[] = "N.N.";
constexpr std::string_view kNameSeparator = " / ";

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += kNameSeparator;
        text += parts[i];
    }
    return text;
}

// In these two entry types each member of a team gets a registration of its own; in the others the
// team is registered as one.
bool splitsTeams(EntryType entryType) {
    return entryType == EntryType::Single || entryType == EntryType::MonsterDyp;
}

// A rank that is absent or not a number gives no value, and the platz attribute is then not
// written.
SportText platzOf(const StandingsRow& row) {
    const auto rank = row.source.find("rank");
    if (rank == row.source.end() || !rank->is_number()) return std::nullopt;
    return numberToJsText(rank->get<double>());
}

std::vector<EntryId> sortedById(std::vector<EntryId> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

std::string SportXMLExporter::getPlayerName(const std::optional<Entry>& entry) const {
    if (!entry) return "";
    switch (entry->kind) {
        case EntryKind::Player:
            // The comma stays when a part is missing: a first name Ann alone gives ", Ann".
            return entry->lastName.value_or("") + ", " + entry->firstName.value_or("");
        case EntryKind::PlayerName: {
            const std::string typed = entry->name.value_or("");
            const PersonName split = splitPersonName(typed);
            if (split.firstName.empty() || split.lastName.empty()) return typed;
            return split.lastName + ", " + split.firstName;
        }
        case EntryKind::NoPartner:
            return kNoPartnerName;
        default:
            return entry->name.value_or("");
    }
}

std::vector<SportMeldung> SportXMLExporter::meldungen(const Group& group, EntryType entryType) const {
    std::vector<SportMeldung> meldungen;
    for (const StandingsRow& row :
         reader_.standingsByGroup(group.id, {.includeDeactivated = true, .includePaused = true})) {
        appendMeldungen(meldungen, reader_.entryById(row.entryId), platzOf(row), entryType);
    }
    return meldungen;
}

void SportXMLExporter::appendMeldungen(std::vector<SportMeldung>& out, const Entry& entry, const SportText& platz,
                                       EntryType entryType) const {
    switch (entry.kind) {
        case EntryKind::Team: {
            const std::vector<std::optional<Entry>> members = membersOf(entry);
            if (splitsTeams(entryType)) {
                // Each member repeats the team's place: a pair ranked 3 gives two registrations,
                // both with rank 3.
                for (const auto& member : members) out.push_back({getPlayerName(member), platz, {spielerOf(member)}});
                return;
            }
            // The names are joined into one, as in "Abel, Ann / Berg, Bo", and each member follows
            // as a spieler.
            SportMeldung meldung{memberNames(members), platz, {}};
            for (const auto& member : members) meldung.spieler.push_back(spielerOf(member));
            out.push_back(std::move(meldung));
            return;
        }
        case EntryKind::Player:
        case EntryKind::PlayerName:
            out.push_back({getPlayerName(entry), platz, {spielerOf(entry)}});
            return;
        case EntryKind::NoPartner:
            out.push_back({kNoPartnerName, platz, {}});
            return;
        default:
            // The name is passed on as it is, so an entry without one has no name attribute
            // instead of an empty one.
            out.push_back({entry.name, platz, {}});
            return;
    }
}

SportSpieler SportXMLExporter::spielerOf(const std::optional<Entry>& entry) const {
    // Starts with empty texts, not absent values, so that unknown attributes are still written. A
    // Player's own missing first or last name replaces the empty text and drops that attribute.
    SportSpieler spieler{getPlayerName(entry), "", "", "", ""};
    if (!entry) return spieler;
    if (entry->kind == EntryKind::PlayerName) {
        const PersonName split = splitPersonName(entry->name.value_or(""));
        spieler.nachname = split.lastName;
        spieler.vorname = split.firstName;
    } else if (entry->kind == EntryKind::Player) {
        spieler.nachname = entry->lastName;
        spieler.vorname = entry->firstName;
        spieler.verein = playerDetail(*entry, &SportPlayerDetails::verein);
        spieler.spielerpass = playerDetail(*entry, &SportPlayerDetails::spielerpass);
    }
    return spieler;
}

// Each detail comes from the first reference that knows it, so a club found under one database and a licence
// number under another are both kept.
std::string SportXMLExporter::playerDetail(const Entry& player, std::string SportPlayerDetails::*member) const {
    if (!player.reference) return "";
    for (const EntryReference& reference : *player.reference) {
        const auto details = playerDetails_.find(reference.id);
        // An empty detail counts as unknown, and the search goes on with the next reference.
        if (details != playerDetails_.end() && !(details->second.*member).empty()) return details->second.*member;
    }
    return "";
}

std::vector<std::optional<Entry>> SportXMLExporter::membersOf(const Entry& team) const {
    std::vector<std::optional<Entry>> members;
    // An id without a stored entry keeps its place as an empty member, so the member count stays
    // that of the filled places.
    for (const EntryId& id : sortedById(filledIds(team.players.value_or(std::vector<EntrySlot>{}))))
        members.push_back(reader_.entryOrNullById(id));
    return members;
}

std::string SportXMLExporter::memberNames(const std::vector<std::optional<Entry>>& members) const {
    std::vector<std::string> names;
    for (const auto& member : members) names.push_back(getPlayerName(member));
    return joined(names);
}

// An empty id, or a side that is neither an id nor a list, leaves ids empty and gives an empty
// name.
std::string SportXMLExporter::sideName(const MatchSide& side) const {
    std::vector<EntryId> ids;
    if (const auto* id = std::get_if<EntryId>(&side)) {
        if (!id->str().empty()) ids.push_back(*id);
    } else if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) {
        ids = filledIds(*players);
    }
    std::vector<std::string> names;
    for (const EntryId& id : sortedById(std::move(ids))) {
        // Ids without a stored entry are skipped here, so they add no separator.
        if (const std::optional<Entry> entry = reader_.entryOrNullById(id)) names.push_back(entryName(*entry));
    }
    return joined(names);
}

std::string SportXMLExporter::entryName(const Entry& entry) const {
    // A team is named by its members rather than by its own name, which matches its joint
    // registration.
    if (entry.kind == EntryKind::Team) return memberNames(membersOf(entry));
    return getPlayerName(entry);
}

}  // namespace qor
