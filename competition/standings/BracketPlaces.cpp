/*
 * Chooses the placing method by mode and writes its outcome into the rows' stats. Both elimination
 * kinds work out each row's place from its own stats plus facts about the whole bracket, whereas
 * direct playoffs and poules first build a map of places from the rounds and then look the rows up
 * by key. The stats pointers must be valid, and prelimResult has to be set beforehand for rows
 * that may hold no place.
 */
#include "competition/standings/BracketPlaces.h"

#include <set>

#include "competition/standings/BracketPlace.h"
#include "competition/standings/DirectPlayoffsPlaces.h"
#include "competition/standings/DoubleEliminationPlaces.h"
#include "competition/standings/EliminationPlaces.h"
#include "competition/standings/PoulePlaces.h"
#include "competition/standings/StatsKeys.h"

namespace qor::standings {
namespace {

void setPlace(StandingStats& stats, const BracketPlace& place) {
    stats.result = place.result;
    stats.finalResult = place.final;
}

// The keys on the side with more points in the group's last match.
std::set<std::string> lastMatchWinners(const GroupRounds& rounds) {
    if (rounds.empty() || rounds.back().matches.empty()) return {};
    const Match& last = rounds.back().matches.back();
    const std::optional<int> winner = sideWithMostPoints(last);
    // No points or equal points give no winner, so no row is then marked as one. The size test
    // guards the index below, as winner may be 1.
    if (!winner || last.entries.size() < 2) return {};
    const std::vector<std::string> keys = statsKeys(last.entries[*winner]);
    return {keys.begin(), keys.end()};
}

void placeOrPreliminary(const BracketPlaces& places, const std::vector<PlacedRow>& rows) {
    for (const PlacedRow& row : rows) {
        const auto found = places.find(row.entryId);
        // A row missing from the map falls back to its preliminary rank, marked as not final so
        // that it can still change.
        setPlace(*row.stats, found != places.end() ? found->second : BracketPlace{row.stats->prelimResult, false});
    }
}

}  // namespace

void applyBracketPlaces(std::string_view mode, const GroupRounds& rounds, const StandingsRules& rules,
                        const std::vector<PlacedRow>& rows) {
    if (mode == "elimination" || mode == "lord_have_mercy") {
        const EliminationShape shape = eliminationShape(rounds, rules);
        for (const PlacedRow& row : rows) setPlace(*row.stats, eliminationPlace(*row.stats, shape));
    } else if (mode == "double_elimination") {
        // Worked out once for all rows. A row's own stats do not say who won the last match, so
        // that is passed in separately.
        const std::set<std::string> winners = lastMatchWinners(rounds);
        const int roundCount = static_cast<int>(rounds.size());
        for (const PlacedRow& row : rows) {
            setPlace(*row.stats, doubleEliminationPlace(*row.stats, roundCount, winners.contains(row.entryId)));
        }
    } else if (mode == "direct_playoffs") {
        placeOrPreliminary(directPlayoffsPlaces(rounds), rows);
    } else if (mode == "poules") {
        placeOrPreliminary(poulePlaces(rounds), rows);
    }
}

}  // namespace qor::standings
