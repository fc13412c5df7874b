/*
 * Builds stage options by copying renamed members from the older options and adding draw settings
 * that do not come from them. Tables pair each old name with a new one and a kind, and one shared
 * routine checks and copies by them, for the options themselves and for each match configuration.
 * Absent members are left out of the result, not filled with a default here.
 */
#include "boundary/importing/LegacyOptions.h"

#include <cstddef>
#include <limits>
#include <optional>

#include "engine/records/StageOptions.h"

namespace qor::importing {
namespace {

// Tells checkedValue which check a member must pass before it is copied.
enum class OptionKind { Number, WholeNumber, Flag, Text };

struct OptionRename {
    const char* from;
    const char* to;
    OptionKind kind;
};

// A plain option is carried over by adding a row here. A row without a matching member in the
// document has no effect.
constexpr OptionRename kLeadingOptions[] = {
    {"pointsWin", "pointsForWin", OptionKind::Number},
    {"pointsDraw", "pointsForDraw", OptionKind::Number},
    {"tablesPerPlay", "courtsPerMatch", OptionKind::WholeNumber},
    {"maxLostGames", "maxLostMatches", OptionKind::WholeNumber},
    {"byeRating", "byeRating", OptionKind::Flag},
    {"useCloseGameRating", "useCloseMatchRating", OptionKind::Flag},
    {"closeGameDifference", "closeMatchDifference", OptionKind::WholeNumber},
    {"closeGamePointsWin", "closeMatchPointsWin", OptionKind::Number},
    {"closeGamePointsLoose", "closeMatchPointsLoose", OptionKind::Number},
    {"numPlayersPerTeam", "numPlayersPerTeam", OptionKind::WholeNumber},
    {"hasDisciplines", "hasMatchConfiguration", OptionKind::Flag},
    {"eliminationThirdPlace", "eliminationThirdPlace", OptionKind::Flag},
    {"preventByes", "preventByes", OptionKind::Flag},
};

// Applied to each item of the options' disciplines list.
constexpr OptionRename kMatchConfigurationMembers[] = {
    {"name", "name", OptionKind::Text},
    {"numPoints", "numPoints", OptionKind::WholeNumber},
    {"draw", "draw", OptionKind::Flag},
    {"numSets", "numSets", OptionKind::WholeNumber},
    {"fastInput", "quickEntry", OptionKind::Flag},
    {"twoAhead", "twoAhead", OptionKind::Flag},
};

Json checkedValue(const FileNode& value, OptionKind kind) {
    switch (kind) {
        case OptionKind::Number:
            // Number accepts fractions and keeps the JSON value as read, so 0.5 points for a draw
            // stays 0.5.
            if (!value.json().is_number()) value.fail("must be a number");
            return value.json();
        case OptionKind::WholeNumber:
            // The bounds are those of int, so 3000000000 lies outside them although it is a whole
            // number.
            return value.wholeNumber(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        case OptionKind::Flag:
            return value.flag();
        case OptionKind::Text:
            return value.text();
    }
    // Not reached by the four kinds above; a kind added without its own case would be copied
    // unchecked.
    return value.json();
}

// N is deduced from the table, so the loop covers a table of any length without a separate count.
template <std::size_t N>
void copyRenamed(const FileNode& from, const OptionRename (&renames)[N], Json& to) {
    for (const OptionRename& rename : renames) {
        if (const std::optional<FileNode> value = from.optionalMember(rename.from))
            to[rename.to] = checkedValue(*value, rename.kind);
    }
}

Json matchConfigurations(const FileNode& options) {
    Json configurations = Json::array();
    for (const FileNode& discipline : options.list("disciplines")) {
        Json configuration = Json::object();
        copyRenamed(discipline, kMatchConfigurationMembers, configuration);
        // The renamed members pass through a MatchConfiguration record and back, so the list holds
        // the record's own JSON form and not the bare copy.
        configurations.push_back(recordAt<MatchConfiguration>(discipline, configuration).toJson());
    }
    return configurations;
}

}  // namespace

// Without options the result is just the three draw settings.
Json convertedStageOptions(const std::optional<FileNode>& options, const std::string& documentMode) {
    Json converted = Json::object();
    if (options) copyRenamed(*options, kLeadingOptions, converted);
    converted["preDrawMatches"] = false;
    // Needs the mode as the document writes it. After stageModeOf, "dutch_system" would read
    // "swiss" and the pairing would become "monrad".
    converted["pairingStyle"] = documentMode == "dutch_system" ? "dutch" : "monrad";
    converted["randomizeEntries"] = true;
    if (!options) return converted;
    if (const std::optional<FileNode> rounds = options->optionalMember("numRoundsPlanned"))
        converted["numRoundsPlanned"] = checkedValue(*rounds, OptionKind::WholeNumber);
    // Depends on the list being present, not on the hasDisciplines flag, which is copied
    // separately.
    if (options->has("disciplines")) converted["matchConfigurations"] = matchConfigurations(*options);
    return converted;
}

}  // namespace qor::importing
