/*
 * Reads the lives from the row's source; a missing or non-numeric value gives none, which callers
 * can tell from zero.
 */
#include "competition/lastonestanding/RowLives.h"

namespace qor {

std::optional<int> livesOf(const StandingsRow& row) {
    const auto lives = row.source.find("lives");
    if (lives == row.source.end() || !lives->is_number()) return std::nullopt;
    return lives->get<int>();
}

}  // namespace qor
