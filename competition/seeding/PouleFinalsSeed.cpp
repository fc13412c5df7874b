/*
 * Seeds a finals stage from finished poules. Each poule is first checked and sorted into a list of
 * sides by place. If PouleLayout has a finals order for these lists, that table becomes the seed;
 * otherwise the two wanted places are cut from each list and seeded with the groups kept apart.
 */
#include "competition/seeding/PouleFinalsSeed.h"

#include <algorithm>
#include <cstddef>

#include "competition/elimination/EliminationSeeder.h"
#include "competition/seeding/SeedingErrors.h"

namespace qor {
namespace {

constexpr int kLastPoulePlace = 4;
constexpr std::size_t kPlacesPerFinals = 2;

// A missing or non-numeric result gives 0, which lies outside 1 to 4 and so never counts as a
// final place.
int placeOf(const StandingsRow& row) {
    const auto result = row.source.find("result");
    return result != row.source.end() && result->is_number() ? static_cast<int>(result->get<double>()) : 0;
}

// The poule's entries by place, place 1 first.
std::vector<MatchSide> placesOf(const std::vector<StandingsRow>& poule) {
    // Every row must be decided, even one whose place is not wanted: an open fourth place also
    // stops the finals for places 1-2.
    for (const StandingsRow& row : poule) {
        if (!hasFinalPoulePlace(row)) throw PouleNotFinishedError("entry " + row.entryId.str() + " has no final place");
    }
    std::vector<StandingsRow> byPlace = poule;
    std::stable_sort(byPlace.begin(), byPlace.end(),
                     [](const StandingsRow& a, const StandingsRow& b) { return placeOf(a) < placeOf(b); });
    std::vector<MatchSide> places;
    for (const StandingsRow& row : byPlace) places.emplace_back(row.entryId);
    return places;
}

}  // namespace

bool hasFinalPoulePlace(const StandingsRow& row) {
    const auto finalResult = row.source.find("finalResult");
    // The type is tested before the value is read, so a finalResult that is not a boolean counts
    // as not final.
    const bool isFinal = finalResult != row.source.end() && finalResult->is_boolean() && finalResult->get<bool>();
    const int place = placeOf(row);
    return isFinal && place >= 1 && place <= kLastPoulePlace;
}

Seed pouleFinalsSeed(const RankedGroups& poules, PouleFinals finals) {
    std::vector<std::vector<MatchSide>> placesPerPoule;
    for (const auto& poule : poules) placesPerPoule.push_back(placesOf(poule));
    if (const auto order = PouleLayout::createFinalsOrder(placesPerPoule, finals)) {
        return EliminationSeeder::createFromTable(*order);
    }
    const std::size_t first = finals == PouleFinals::Principale ? 0 : kPlacesPerFinals;
    std::vector<std::vector<MatchSide>> separated;
    for (const auto& places : placesPerPoule) {
        // Both bounds are capped at the poule's size: for places 3-4 a poule of three gives its
        // third alone, and a poule of two gives an empty group that still keeps its position.
        const std::size_t begin = std::min(first, places.size());
        const std::size_t end = std::min(first + kPlacesPerFinals, places.size());
        separated.emplace_back(places.begin() + static_cast<std::ptrdiff_t>(begin),
                               places.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return EliminationSeeder::createFromGroups(separated);
}

}  // namespace qor
