#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "competition/modes/Schedule.h"
#include "engine/ids/IdKinds.h"

namespace qor {

// Which places of every poule go on to a finals stage: 1-2 or 3-4.
enum class PouleFinals { Principale, Complementaire };

// How entries are dealt into poules of 3 or 4, and how the poules' places
// are ordered for the finals.
class PouleLayout {
public:
    PouleLayout() = delete;

    // The size of every poule snakeDistribution makes of `count` entries.
    static std::vector<int> calculatePouleSizes(std::size_t count);

    // For each poule, the positions (0-based, rank order) of its entries:
    // ceil(n / 4) poules, four pots dealt forwards and backwards in turn, so
    // the places missing at the end of the last pot leave the first poules
    // with 3 entries. Fails with InvalidPoulesEntryCountError for a count
    // that cannot form poules of 3 and 4.
    static std::vector<std::vector<std::size_t>> snakePositions(std::size_t count);

    // Entries in rank order dealt into poules.
    template <class T>
    static std::vector<std::vector<T>> snakeDistribution(const std::vector<T>& entries) {
        std::vector<std::vector<T>> poules;
        for (const std::vector<std::size_t>& positions : snakePositions(entries.size())) {
            std::vector<T>& poule = poules.emplace_back();
            for (const std::size_t position : positions) poule.push_back(entries[position]);
        }
        return poules;
    }

    // "A", "B", "C" ...: the character 65 + index.
    static std::string pouleName(std::size_t index);

    // Standard seeding of a poule's 3 or 4 entries: (1, 4) and (3, 2), or 1
    // with a bye and (3, 2).
    static Seed createPouleSeed(const std::vector<EntryId>& entries);

    // The ranked table of the finals for 2, 3 or 4 poules, taking every
    // poule's places (place 1 first) in the fixed cross order; places a
    // poule does not have are left out. None for another number of poules,
    // whose finals are seeded by group separation instead.
    static std::optional<std::vector<MatchSide>> createFinalsOrder(
        const std::vector<std::vector<MatchSide>>& placesPerPoule, PouleFinals finals);
};

}  // namespace qor
