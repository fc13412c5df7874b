#pragma once

#include "boundary/binding/CallTable.h"
#include "engine/reader/TournamentReader.h"

namespace qor::binding {

// Every question of the reader by its name.
const CallTable<const TournamentReader>& readerCalls();

}  // namespace qor::binding
