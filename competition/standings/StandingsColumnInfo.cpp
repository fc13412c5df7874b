/*
 * Defines the fixed catalogue of standings columns and converts a single column to and from JSON.
 * The catalogue says what a column is: its id, its renderer and its direction. Sort, visible and
 * main stay false here, and the column selection sets them on copies. Both JSON directions spell
 * out the same member names, so a renamed member has to change in both.
 */
#include "competition/standings/StandingsColumnInfo.h"

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// Leaves sort, visible and main at their false defaults, so a catalogue entry carries no stage's
// choice.
StandingsColumnInfo column(const char* id, ColumnRenderer renderer, bool reversed = false) {
    return StandingsColumnInfo{.id = id, .renderer = renderer, .reversed = reversed};
}

}  // namespace

Json StandingsColumnInfo::toJson() const {
    return {
        {"_id", id},   {"renderer", toString(renderer)}, {"reversed", reversed}, {"sort", sort}, {"visible", visible},
        {"main", main}};
}

// Only `main` has a fallback: JSON without it reads as a column that is not the main one.
StandingsColumnInfo StandingsColumnInfo::fromJson(const Json& json) {
    const FieldReader reader(json, "StandingsColumnInfo");
    return StandingsColumnInfo{.id = reader.get<std::string>("_id"),
                               .renderer = reader.get<ColumnRenderer>("renderer"),
                               .reversed = reader.get<bool>("reversed"),
                               .sort = reader.get<bool>("sort"),
                               .visible = reader.get<bool>("visible"),
                               .main = reader.getOptional<bool>("main").value_or(false)};
}

const std::vector<StandingsColumnInfo>& standingsColumnCatalogue() {
    using enum ColumnRenderer;
    // Built on the first call and then shared. Each id must equal the row member it shows, because
    // the sort looks values up by it. Reversed puts rank 1 before rank 2, while 10 points come
    // before 7.
    static const std::vector<StandingsColumnInfo> catalogue{
        column("rank", Place, true),
        column("result", Place, true),
        column("prelimResult", Place, true),
        column("lives", LmsLives),
        column("lastRound", Int),
        column("correctedPointsPerMatch", Corrected),
        column("pointsPerMatch", Float),
        column("points", Int),
        column("bh1", Int),
        column("bh2", Int),
        column("averageBh1", Float),
        column("averageBh2", Float),
        column("sb", Int),
        column("goalsDiff", Int),
        column("goalsIn", Int),
        column("goals", Int),
        column("setsDiff", Int),
        column("setsWon", Int),
        column("setsLost", Int),
        column("matches", Int),
        column("matchesDiff", Int),
        column("matchesDraw", Int),
        column("matchesLost", Int),
        column("matchesWon", Int),
        column("encounterDiff", Int),
        column("encounterDraw", Int),
        column("encounterWon", Int),
        column("encounterLost", Int),
        column("name", Name, true),
    };
    return catalogue;
}

}  // namespace qor
