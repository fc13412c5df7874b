/*
 * Reads the flag from the row's source; a missing or non-boolean value counts as not paused.
 */
#include "competition/helpers/PausedRow.h"

namespace qor {

bool isPausedRow(const StandingsRow& row) {
    const auto paused = row.source.find("paused");
    return paused != row.source.end() && paused->is_boolean() && paused->get<bool>();
}

}  // namespace qor
