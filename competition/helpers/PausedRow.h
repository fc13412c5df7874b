#pragma once

#include "engine/records/StandingsRow.h"

namespace qor {

// Whether the row's entry is paused in its group; the flag is one of the
// standings' own fields, kept in the row's source.
bool isPausedRow(const StandingsRow& row);

}  // namespace qor
