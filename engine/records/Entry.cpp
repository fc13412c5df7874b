/*
 * Reads and writes entries, and answers what depends on their kind: which ids play, which entry
 * types they fit and how they are displayed. Reading goes through the field table first and then
 * checks the members that only some kinds need. Display names of teams are built by looking up
 * each member, so those calls need an `EntryLookup`.
 */
#include "engine/records/Entry.h"

#include <tuple>

#include "engine/records/JsonFields.h"
#include "engine/records/UnreachableCaseError.h"

namespace qor {
namespace {

constexpr const char* kEntryRecord = "Entry";
constexpr const char* kNoPartnerName = "N.N.";

constexpr auto kReferenceFields =
    std::make_tuple(field("_id", &EntryReference::id), field("database", &EntryReference::database));

// `name` and `players` are optional here because not every kind has them; `Entry::fromJson` adds
// the rule for each kind after the table has been read.
constexpr auto kEntryFields = std::make_tuple(
    field("_id", &Entry::id), field("type", &Entry::kind), field("firstName", &Entry::firstName),
    field("lastName", &Entry::lastName), field("name", &Entry::name), field("categories", &Entry::categories),
    field("reference", &Entry::reference), field("players", &Entry::players), field("paused", &Entry::paused),
    field("color", &Entry::color), field("colorPublic", &Entry::colorPublic), field("colorGlow", &Entry::colorGlow));

// The space is added only between two non-empty parts, so a first name "Ana" without a last name
// gives "Ana", not "Ana ".
std::string playerName(const Entry& entry) {
    const std::string first = entry.firstName.value_or("");
    const std::string last = entry.lastName.value_or("");
    if (first.empty() || last.empty()) return first + last;
    return first + " " + last;
}

// Members are players, typed names or the placeholder partner; a team found
// among them is not a member and is left out.
std::string teamName(const Entry& team, const EntryLookup& lookup) {
    std::string name;
    bool first = true;
    for (const EntrySlot& slot : team.players.value_or(std::vector<EntrySlot>{})) {
        if (!isFilled(slot)) continue;
        std::string memberName;
        // Tested before the lookup, so the placeholder id needs no entry of its own to be shown.
        if (isNoPartnerId(*slot)) {
            memberName = kNoPartnerName;
        } else {
            const std::optional<Entry> member = lookup.entryOrNullById(*slot);
            // Skipping teams also keeps the recursion through `entryDisplayName` one level deep,
            // even for a team that lists itself. A member that is not found is left out without an
            // error.
            if (!member || member->kind == EntryKind::Team) continue;
            memberName = entryDisplayName(*member, lookup);
        }
        // The flag, not an empty `name`, decides on the separator, so a member whose display name
        // is empty still holds its place: "" and "Bo" give " / Bo".
        if (!first) name += " / ";
        name += memberName;
        first = false;
    }
    return name;
}

}  // namespace

EntryReference EntryReference::fromJson(const Json& json) {
    return readRecord<EntryReference>(json, "EntryReference", kReferenceFields);
}

Json EntryReference::toJson() const {
    return writeRecord(*this, kReferenceFields);
}

Entry Entry::fromJson(const Json& json) {
    Entry entry = readRecord<Entry>(json, kEntryRecord, kEntryFields);
    const bool named = entry.kind == EntryKind::PlayerName || entry.kind == EntryKind::TeamName;
    // Only an absent or null name is refused; an empty text passes.
    if (named && !entry.name) FieldReader(json, kEntryRecord).fail("name", "is missing");
    // An empty list passes, so a team without members can be read.
    if (entry.kind == EntryKind::Team && !entry.players) FieldReader(json, kEntryRecord).fail("players", "is missing");
    return entry;
}

Json Entry::toJson() const {
    return writeRecord(*this, kEntryFields);
}

bool isNoPartnerId(const EntryId& id) {
    return id.str() == NO_PARTNER_ID;
}

bool isNamedEntry(const Entry& entry) {
    return entry.kind == EntryKind::Player || entry.kind == EntryKind::PlayerName || entry.kind == EntryKind::TeamName;
}

// A team whose places are all empty gives an empty list, not the team's own id. The placeholder
// partner's id counts as filled and is included.
std::vector<EntryId> playerIdsOf(const Entry& entry) {
    if (entry.kind == EntryKind::Team) return filledIds(entry.players.value_or(std::vector<EntrySlot>{}));
    return {entry.id};
}

// An entry of kind `NoPartner` fits no entry type.
bool fitsEntryType(const Entry& entry, EntryType entryType) {
    switch (entryType) {
        case EntryType::Single:
        case EntryType::Dyp:
        case EntryType::MonsterDyp:
            return entry.kind == EntryKind::Player || entry.kind == EntryKind::PlayerName;
        case EntryType::Byp:
            return entry.kind == EntryKind::Team;
        case EntryType::TeamName:
            return entry.kind == EntryKind::TeamName;
    }
    throw UnreachableCaseError(Json(static_cast<int>(entryType)));
}

bool fitsEntryType(const Entry& entry, const std::string& entryType) {
    // The text must match exactly: "dyp" is accepted, "Dyp" throws.
    const std::optional<EntryType> parsed = parseEnum<EntryType>(entryType);
    if (!parsed) throw UnreachableCaseError(Json(entryType));
    return fitsEntryType(entry, *parsed);
}

std::string entryDisplayName(const Entry& entry, const EntryLookup& lookup) {
    switch (entry.kind) {
        case EntryKind::Player:
            return playerName(entry);
        case EntryKind::PlayerName:
        case EntryKind::TeamName:
            return entry.name.value_or("");
        case EntryKind::NoPartner:
            return kNoPartnerName;
        case EntryKind::Team:
            return teamName(entry, lookup);
    }
    throw UnreachableCaseError(Json(static_cast<int>(entry.kind)));
}

std::string entryDisplayName(const std::optional<Entry>& entry, const EntryLookup& lookup) {
    return entry ? entryDisplayName(*entry, lookup) : std::string();
}

}  // namespace qor
