#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/Discipline.h"
#include "engine/records/EntrySlot.h"
#include "engine/records/EnumTexts.h"

namespace qor {

// The placeholder partner of a pre-registration that has none.
inline constexpr char NO_PARTNER_ID[] = "<qor-no-partner>";

enum class EntryKind { Player, PlayerName, TeamName, Team, NoPartner };

template <>
struct EnumTexts<EntryKind> {
    static constexpr std::array<std::pair<EntryKind, std::string_view>, 5> items{{
        {EntryKind::Player, "player"},
        {EntryKind::PlayerName, "player_name"},
        {EntryKind::TeamName, "team_name"},
        {EntryKind::Team, "team"},
        {EntryKind::NoPartner, "pre-registration-no-partner"},
    }};
};

// An entry's link to its record: `database` is "local", an organisation
// player-database name, or "vmr" for the club registration service.
struct EntryReference {
    std::string id{};
    std::string database{};
    Json source = Json::object();

    static EntryReference fromJson(const Json& json);
    Json toJson() const;
};

// A player or team of the tournament; the kind is the JSON member `type`.
// player: firstName, lastName, categories, reference; player_name: name;
// team_name: name (required), reference; team: players (required).
struct Entry {
    EntryId id{};
    EntryKind kind = EntryKind::Player;
    std::optional<std::string> firstName{};
    std::optional<std::string> lastName{};
    std::optional<std::string> name{};
    std::optional<std::vector<std::string>> categories{};
    std::optional<std::vector<EntryReference>> reference{};
    std::optional<std::vector<EntrySlot>> players{};  // member places of a team
    std::optional<bool> paused{};
    std::optional<std::string> color{};
    std::optional<bool> colorPublic{};
    std::optional<bool> colorGlow{};
    Json source = Json::object();

    static Entry fromJson(const Json& json);
    Json toJson() const;
};

// How entries are looked up by id (the tournament reader answers it).
class EntryLookup {
public:
    virtual ~EntryLookup() = default;
    virtual std::optional<Entry> entryOrNullById(const EntryId& id) const = 0;
};

bool isNoPartnerId(const EntryId& id);

// Players, typed player names and named teams.
bool isNamedEntry(const Entry& entry);

// A team's filled member places, otherwise the entry's own id.
std::vector<EntryId> playerIdsOf(const Entry& entry);

bool fitsEntryType(const Entry& entry, EntryType entryType);
// Fails with UnreachableCaseError for a text that is no entry type.
bool fitsEntryType(const Entry& entry, const std::string& entryType);

// "First Last", a name, "N.N." for the placeholder partner, a team's members
// joined by " / "; "" for no entry.
std::string entryDisplayName(const Entry& entry, const EntryLookup& lookup);
std::string entryDisplayName(const std::optional<Entry>& entry, const EntryLookup& lookup);

}  // namespace qor
