/*
 * Translates the fixed vocabulary of an older document through constant tables and a few rules.
 * Keys match exactly, including case. Name types, modes and renderers are closed sets whose lookup
 * throws on an unknown value, while an unknown column yields none and an unknown level name passes
 * through. The name type is the one result that feeds another mapping, as its drawnTeams flag
 * chooses the mode of an elimination tree.
 */
#include "boundary/importing/LegacyMappings.h"

#include <array>
#include <string_view>
#include <utility>

#include "boundary/importing/TournamentFileError.h"
#include "engine/json/JsonText.h"

namespace qor::importing {
namespace {

using Rename = std::pair<std::string_view, std::string_view>;

// One row per name type; kindWithoutPlayers applies to participants that list no players, as those
// with players become teams whatever the row says.
struct NameTypeMapping {
    std::string_view key;
    EntryType entryType;
    EntryKind kindWithoutPlayers;
};

// The array size must equal the number of rows, here and in the tables below. A larger size
// compiles but leaves rows with an empty key, which an empty text in the document would then
// match.
constexpr std::array<NameTypeMapping, 5> kNameTypes{{
    {"single", EntryType::Single, EntryKind::PlayerName},
    {"team", EntryType::TeamName, EntryKind::TeamName},
    {"dyp", EntryType::Dyp, EntryKind::Team},
    {"byp", EntryType::Byp, EntryKind::Team},
    {"monster_dyp", EntryType::MonsterDyp, EntryKind::PlayerName},
}};

// Must equal a key in kNameTypes; nameTypeOf compares against it to set drawnTeams.
constexpr std::string_view kDrawnTeamsNameType = "monster_dyp";

// Several document modes may share one stage mode: "dutch_system" becomes "swiss" just as "swiss"
// does. What sets them apart survives in the pairing style, which convertedStageOptions takes from
// the document's own mode.
constexpr std::array<Rename, 14> kModes{{
    {"swiss", "swiss"},
    {"dutch_system", "swiss"},
    {"monster_dyp", "monster_dyp"},
    {"jobkickoff", "monster_dyp"},
    {"last_man_standing", "last_one_standing"},
    {"lord_have_mercy", "lord_have_mercy"},
    {"direct_playoffs", "direct_playoffs"},
    {"poules", "poules"},
    {"round_robin", "round_robin"},
    {"rounds", "rounds"},
    {"elimination", "elimination"},
    {"double_elimination", "double_elimination"},
    {"whist", "whist"},
    {"snake_draw", "snake_draw"},
}};

// A column missing from this table is dropped from the standings without an error, so a new one
// has to be added here to be kept.
constexpr std::array<Rename, 20> kColumns{{
    {"lives", "lives"},
    {"cppg", "correctedPointsPerMatch"},
    {"ppg", "pointsPerMatch"},
    {"points", "points"},
    {"bh1", "bh1"},
    {"bh2", "bh2"},
    {"sb", "sb"},
    {"draw", "matchesDraw"},
    {"lost", "matchesLost"},
    {"won", "matchesWon"},
    {"dis_diff", "encounterDiff"},
    {"dis_won", "encounterWon"},
    {"dis_lost", "encounterLost"},
    {"sets_diff", "setsDiff"},
    {"sets_won", "setsWon"},
    {"sets_lost", "setsLost"},
    {"goals_diff", "goalsDiff"},
    {"goals_in", "goalsIn"},
    {"goals", "goals"},
    {"games", "matches"},
}};

constexpr std::array<std::string_view, 6> kRenderers{"float", "corrected", "name", "lms-lives", "int", "place"};

// A value as the messages show it: a text as it is, anything else as its JSON text.
std::string shown(const Json& value) {
    return value.is_string() ? value.get<std::string>() : toJsonText(value);
}

// The mapped value of a text key, none for any other value.
std::optional<std::string_view> renamed(const Json& value, const auto& table) {
    if (!value.is_string()) return std::nullopt;
    const std::string key = value.get<std::string>();
    for (const Rename& rename : table) {
        // The view refers to a string literal in the table, so it outlives this call and the local
        // key.
        if (rename.first == key) return rename.second;
    }
    return std::nullopt;
}

}  // namespace

// A value that is not a text skips the search and ends in the same error as an unknown text. The
// returned braces fill NameType by position, so they must follow its field order.
NameType nameTypeOf(const FileNode& nameType) {
    if (nameType.json().is_string()) {
        const std::string key = nameType.json().get<std::string>();
        for (const NameTypeMapping& mapping : kNameTypes) {
            if (mapping.key == key)
                return {key, mapping.entryType, mapping.kindWithoutPlayers, mapping.key == kDrawnTeamsNameType};
        }
    }
    throw TournamentFileError("Unknown name type: " + shown(nameType.json()));
}

std::string stageModeOf(const FileNode& mode) {
    const std::optional<std::string_view> stageMode = renamed(mode.json(), kModes);
    if (!stageMode) throw TournamentFileError("Unknown mode: " + shown(mode.json()));
    return std::string(*stageMode);
}

// Double is tested first, so a double tree of drawn teams is still "double_elimination".
std::string treeModeOf(bool isDouble, const NameType& nameType) {
    if (isDouble) return "double_elimination";
    return nameType.drawnTeams ? "lord_have_mercy" : "elimination";
}

std::optional<std::string> columnIdOf(const std::string& columnId) {
    // Wrapped in Json because renamed takes a document value; "games" gives "matches".
    const std::optional<std::string_view> column = renamed(Json(columnId), kColumns);
    if (!column) return std::nullopt;
    return std::string(*column);
}

// The known names are checked but not translated, so the result is the document's own text.
std::string rendererOf(const std::optional<FileNode>& renderer) {
    if (!renderer) return "int";
    if (renderer->json().is_string()) {
        const std::string name = renderer->json().get<std::string>();
        for (const std::string_view known : kRenderers) {
            if (known == name) return name;
        }
    }
    throw TournamentFileError("Unknown renderer: " + shown(renderer->json()));
}

// Any other name comes back as it is, known or not.
std::string levelNameOf(const std::string& levelName) {
    return levelName == "THIRD" ? "THIRD_PLACE" : levelName;
}

}  // namespace qor::importing
