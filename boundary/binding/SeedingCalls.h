#pragma once

#include "boundary/binding/CallTable.h"
#include "engine/ids/RandomSource.h"
#include "engine/reader/TournamentReader.h"

namespace qor::binding {

// What the seeding questions read: the session's records and the page's random source.
struct SeedingSource {
    const TournamentReader& reader;
    RandomSource& random;
};

// The seeding service's questions by name; each names its source stage first.
const CallTable<SeedingSource>& seedingCalls();

}  // namespace qor::binding
