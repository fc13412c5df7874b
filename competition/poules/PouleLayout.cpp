/*
 * Deals ranked entries into poules, seeds each poule's first round and orders the poules' places
 * for the finals. snakePositions does the dealing on positions alone, and both the sizes and the
 * distribution of real entries come from it, so they cannot disagree. The finals order reads
 * places that are already ranked within each poule.
 */
#include "competition/poules/PouleLayout.h"

#include <array>
#include <cstdint>
#include <utility>

#include "competition/elimination/EliminationSeeder.h"
#include "competition/poules/PouleCount.h"
#include "competition/poules/PouleShapeError.h"
#include "engine/errors/CoreErrors.h"
#include "engine/names/CodePoints.h"

namespace qor {
namespace {

constexpr std::size_t kPots = 4;
constexpr std::size_t kSmallestPoule = 3;
constexpr std::size_t kLargestPoule = 4;

// Poule index and place index (0-based) of one position of the cross order.
using PoulePlace = std::pair<std::size_t, std::size_t>;

// Winners of different poules are kept apart, and a poule's two places land
// in opposite halves of the bracket.
std::optional<std::vector<PoulePlace>> crossOrder(std::size_t pouleCount) {
    // Pairing the list first against last shows the crossing: two poules give A1-B2 and B1-A2,
    // four give A1-D2, D1-A2, B1-C2 and C1-B2.
    switch (pouleCount) {
        case 2:
            return std::vector<PoulePlace>{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        case 3:
            return std::vector<PoulePlace>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};
        case 4:
            return std::vector<PoulePlace>{{0, 0}, {3, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 1}, {0, 1}, {3, 1}};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::vector<int> PouleLayout::calculatePouleSizes(std::size_t count) {
    std::vector<int> sizes;
    for (const std::vector<std::size_t>& poule : snakePositions(count)) sizes.push_back(static_cast<int>(poule.size()));
    return sizes;
}

std::vector<std::vector<std::size_t>> PouleLayout::snakePositions(std::size_t count) {
    // Checked before any arithmetic, so a count of 0 fails here and at least one poule exists
    // below.
    if (!isValidPouleCount(static_cast<std::int64_t>(count)))
        throw InvalidPoulesEntryCountError(static_cast<std::int64_t>(count));
    const std::size_t pouleCount = (count + kPots - 1) / kPots;
    std::vector<std::vector<std::size_t>> poules(pouleCount);
    for (std::size_t pot = 0; pot < kPots; ++pot) {
        for (std::size_t poule = 0; poule < pouleCount; ++poule) {
            // Even pots run forwards, odd ones backwards. Seven entries make two poules: the first
            // gets positions 0, 3 and 4, the second 1, 2, 5 and 6. Position 7, due to the first
            // poule in the last pot, does not exist and is skipped.
            const std::size_t position = pot % 2 == 0 ? pot * pouleCount + poule : (pot + 1) * pouleCount - 1 - poule;
            if (position < count) poules[poule].push_back(position);
        }
    }
    return poules;
}

std::string PouleLayout::pouleName(std::size_t index) {
    return text::encodeUtf8(std::u32string(1, static_cast<char32_t>(U'A' + index)));
}

Seed PouleLayout::createPouleSeed(const std::vector<EntryId>& entries) {
    if (entries.size() < kSmallestPoule || entries.size() > kLargestPoule) {
        throw PouleShapeError("Invalid poule size: expected 3 or 4 entries, got " + std::to_string(entries.size()));
    }
    const std::vector<MatchSide> ranked(entries.begin(), entries.end());
    // The table size is four even for three entries, which leaves the first entry with the bye.
    return EliminationSeeder::createFromTable(ranked, static_cast<int>(kLargestPoule));
}

std::optional<std::vector<MatchSide>> PouleLayout::createFinalsOrder(
    const std::vector<std::vector<MatchSide>>& placesPerPoule, PouleFinals finals) {
    const auto order = crossOrder(placesPerPoule.size());
    if (!order) return std::nullopt;
    // Offset of the two places taken: indexes 0 and 1 for Principale, 2 and 3 for Complementaire.
    const std::size_t firstPlace = finals == PouleFinals::Principale ? 0 : 2;
    std::vector<MatchSide> ranked;
    for (const auto& [poule, place] : *order) {
        const std::vector<MatchSide>& places = placesPerPoule[poule];
        // A poule of three has no fourth place, so later entries move up. With poules of 3 and 4,
        // Complementaire gives A3, B3, B4.
        if (firstPlace + place < places.size()) ranked.push_back(places[firstPlace + place]);
    }
    return ranked;
}

}  // namespace qor
